import QtQuick
import Orvantis.Ui
import Orvantis.Inventory

// The category of a stock row: its name in white on a pill of the category colour, or a muted "-".
Item {
    id: root

    property var category: null
    property bool compact: false
    property real maxWidth: 130

    objectName: "inventoryCategoryChip"
    implicitWidth: category ? Math.min(maxWidth, name.implicitWidth + (compact ? 12 : 20)) : dash.implicitWidth
    implicitHeight: compact ? 20 : 24

    ZvLabel {
        id: dash
        visible: !root.category
        anchors.verticalCenter: parent.verticalCenter
        text: "-"
        textStyle: ZvText.sm(ZvTheme.textMuted)
    }
    Rectangle {
        visible: !!root.category
        anchors.fill: parent
        radius: height / 2
        color: root.category ? InvFormats.hex(root.category.color) : "transparent"
        ZvLabel {
            id: name
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.maxWidth - (root.compact ? 12 : 20))
            text: root.category ? root.category.name : ""
            textFormat: Text.PlainText
            textStyle: ZvText.xs("white", 500)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
