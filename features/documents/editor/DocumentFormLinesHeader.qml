import QtQuick
import Orvantis.Ui

// The column header over the product rows of the wide layout; its widths are those of the rows'
// cells, so the columns line up.
Rectangle {
    id: root

    property bool advanced: false

    objectName: "linesHeader"
    // Two lines where a title wraps (the unit price's in some languages).
    implicitHeight: Math.max(30, unitPrice.implicitHeight + 10)
    color: ZvTheme.tableHeaderBg

    component Cell: ZvLabel {
        property bool alignRight: false
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        elide: Text.ElideRight
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        horizontalAlignment: alignRight ? Text.AlignRight : Text.AlignLeft
        font.capitalization: Font.AllUppercase
        textStyle: ZvText.tiny(ZvTheme.textMuted, 700)
    }

    Row {
        id: cells
        x: 0
        height: parent.height
        width: parent.width
        spacing: 8
        Item { width: 28; height: 1 }
        Cell {
            objectName: "linesHeaderTitle"
            width: cells.width - 28 - fixed.width - 72 - 3 * cells.spacing
            text: qsTr("Produit / Description")
        }
        Row {
            id: fixed
            height: parent.height
            spacing: 8
            Cell { width: 70; text: qsTr("Qté") }
            Cell { width: 90; visible: root.advanced; text: qsTr("Unité") }
            Cell { id: unitPrice; width: 110; text: qsTr("Prix unitaire HT") }
            Cell { width: 90; text: qsTr("TVA") }
            Cell { width: 70; visible: root.advanced; text: qsTr("Remise %") }
            Cell { width: 100; alignRight: true; text: qsTr("Total HT") }
        }
        Item { width: 72; height: 1 }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ZvTheme.border
    }
}
