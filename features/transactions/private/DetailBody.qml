import QtQuick
import Orvantis.Ui

// The body of "Transaction #id": the signed amount on its card (a violet gradient from 0 up, red below), the
// detail's label and value lines, the document's link when it has one, and "Fermer". The link closes with
// "document" (the caller goes to the document's page).
Item {
    id: root

    property string amountText
    property bool negative: false
    property var rows: []
    property bool hasDocument: false
    property string documentNumber

    objectName: "txDetailBody"
    implicitWidth: 480
    implicitHeight: column.implicitHeight + footer.height + 40

    Column {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 0

        Item {
            objectName: "txDetailAmountCard"
            width: parent.width
            height: amountColumn.implicitHeight + 32
            ZvGradientBox {
                anchors.fill: parent
                visible: !root.negative
                radius: ZvRadius.rXl
                gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
            }
            Rectangle {
                anchors.fill: parent
                visible: root.negative
                radius: ZvRadius.rXl
                color: "#FFFEF2F2"
            }
            Column {
                id: amountColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 4
                ZvLabel {
                    text: qsTr("MONTANT")
                    textStyle: ZvText.upper(root.negative ? "#FFEF4444" : Qt.rgba(1, 1, 1, 0.7), 10, 0.05, 700)
                }
                ZvLabel {
                    objectName: "txDetailAmount"
                    text: root.amountText
                    textStyle: ZvText.kpiValue(root.negative ? "#FFDC2626" : "white", 26)
                }
            }
        }

        Item { width: 1; height: 16 }

        Column {
            id: lines
            width: parent.width
            spacing: 12
            Repeater {
                model: root.rows
                Row {
                    id: line
                    required property var modelData
                    objectName: "txDetailRow"
                    width: lines.width
                    ZvLabel {
                        width: 140
                        text: line.modelData.label
                        textStyle: ZvText.sans(ZvTheme.textMuted, 12, 600)
                    }
                    ZvLabel {
                        objectName: "txDetailValue"
                        width: lines.width - 140
                        text: line.modelData.value
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 500)
                    }
                }
            }
        }

        Item { width: 1; height: root.hasDocument ? 8 : 0 }

        ZvLink {
            objectName: "txDetailDocumentLink"
            visible: root.hasDocument
            label: qsTr("Voir le document %1").arg(root.documentNumber).trim()
            icon: ZvIcons.solid(0xF35D)
            fontSize: 13
            bold: true
            onClicked: root.ZvOverlay.close("document")
        }
    }

    Item {
        id: footer
        y: column.y + column.implicitHeight + 20
        width: root.width
        height: 64
        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
        ZvButton {
            objectName: "txDetailClose"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            variant: ZvButtonVariant.Secondary
            label: qsTr("Fermer")
            onClicked: root.ZvOverlay.dismiss()
        }
    }
}
