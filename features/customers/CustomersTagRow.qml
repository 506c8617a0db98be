import QtQuick
import Orvantis.Ui

// A customer's tags as small coloured pills, at most maxShown, the rest as "+N" with their names
// as tooltip.
Row {
    id: root

    property var tags: []
    property int maxShown: 2
    readonly property var hidden: tags.slice(maxShown)

    spacing: 4

    Repeater {
        model: root.tags.slice(0, root.maxShown)
        delegate: Rectangle {
            required property var modelData
            height: 20
            width: Math.min(tagName.implicitWidth + 14, 110)
            radius: 10
            color: Qt.rgba(Qt.color(modelData.color).r, Qt.color(modelData.color).g, Qt.color(modelData.color).b, 0.15)
            ZvLabel {
                id: tagName
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 96)
                text: modelData.name
                textFormat: Text.PlainText
                textStyle: ZvText.tiny(modelData.color, 600)
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        visible: root.hidden.length > 0
        height: 20
        width: more.implicitWidth + 12
        radius: 10
        color: ZvTheme.surfaceAlt
        ZvLabel { id: more; anchors.centerIn: parent; text: "+" + root.hidden.length; textStyle: ZvText.tiny(ZvTheme.textMuted, 600) }
        ZvTooltip { text: root.hidden.map((tag) => tag.name).join(", ") }
    }
}
