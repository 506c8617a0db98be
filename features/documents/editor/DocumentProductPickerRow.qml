import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// One row of the product picker's panel: the free line with the typed text, or a catalogue product
// with its reference, code, category and stock, its sale price and VAT rate.
Item {
    id: root

    // { kind: "free" | "product", label, query, subtitle, price, rateText }
    property var row: ({})
    property bool highlighted: false
    readonly property bool free: row.kind === "free"

    signal activated

    objectName: free ? "productPickerFreeRow" : "productPickerProductRow"
    implicitHeight: box.height + 2

    Rectangle {
        id: box
        width: parent.width
        height: root.free ? 40 : 48
        radius: 10
        color: root.highlighted || hover.hovered ? ZvTheme.hover : "transparent"

        // The picker's field keeps the focus: the arrows move the highlight and Enter takes it.
        ZvHover { id: hover; anchors.fill: parent; tabStop: false; onTapped: root.activated() }

        Rectangle {
            id: iconBox
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 8
            color: root.free ? ZvTheme.surfaceAlt : (ZvTheme.isDark ? "#334F46E5" : "#FFEEF2FF")
            ZvIcon {
                anchors.centerIn: parent
                icon: root.free ? "fa-solid fa-pen" : "fa-solid fa-box"
                size: 12
                color: root.free ? ZvTheme.textMuted : "#FF4F46E5"
            }
        }

        // Free line: "Produit libre « query »" and the Enter key cap.
        Row {
            visible: root.free
            anchors.left: iconBox.right
            anchors.leftMargin: 10
            anchors.right: kbd.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel {
                id: freeLabel
                text: root.free ? root.row.label : ""
                textStyle: ZvText.s13(ZvTheme.textPrimary, 600)
            }
            ZvLabel {
                objectName: "productPickerFreeQuery"
                width: Math.max(0, parent.width - freeLabel.width)
                elide: Text.ElideRight
                text: root.free ? "« " + root.row.query + " »" : ""
                textStyle: ZvText.s13(ZvTheme.textMuted)
            }
        }
        ZvKbd {
            id: kbd
            visible: root.free
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "↵"
        }

        // Product: name and details, price and VAT on the right.
        Column {
            visible: !root.free
            anchors.left: iconBox.right
            anchors.leftMargin: 10
            anchors.right: priceColumn.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel {
                width: parent.width
                elide: Text.ElideRight
                text: root.free ? "" : root.row.label
                textStyle: ZvText.s13(ZvTheme.textPrimary, 600)
            }
            ZvLabel {
                width: parent.width
                visible: text.length > 0
                elide: Text.ElideRight
                text: root.free ? "" : (root.row.subtitle || "")
                textStyle: ZvText.xs11(ZvTheme.textMuted)
            }
        }
        Column {
            id: priceColumn
            visible: !root.free
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel {
                anchors.right: parent.right
                text: root.free ? "" : root.row.price
                textStyle: ZvText.s13(ZvTheme.textPrimary, 700)
            }
            ZvLabel {
                anchors.right: parent.right
                text: root.free ? "" : ZvTr.fill(qsTr("HT · TVA {taxRate} %"), { taxRate: root.row.rateText })
                textStyle: ZvText.tiny(ZvTheme.textMuted)
            }
        }
    }
}
