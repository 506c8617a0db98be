import QtQuick
import Orvantis.Ui

// An active inventory filter: its icon and label on a light wash of its colour, and a close mark
// (the only part that reacts to a tap) that asks for the filter's removal.
Rectangle {
    id: root

    property string label
    property var icon: null
    property color tint: "#4F46E5"
    readonly property color ink: ZvTheme.isDark ? Qt.tint(tint, Qt.rgba(1, 1, 1, 0.45)) : tint

    signal removeRequested

    objectName: "inventoryFilterTag"
    implicitWidth: content.implicitWidth + 20
    implicitHeight: 28
    radius: 14
    color: Qt.rgba(tint.r, tint.g, tint.b, ZvTheme.isDark ? 0.18 : 0.08)

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 10
            color: root.ink
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 260)
            text: root.label
            textFormat: Text.PlainText
            textStyle: ZvText.xs(root.ink, 600)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ZvIcon {
            objectName: "inventoryFilterTagClose"
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF00D)
            size: 10
            color: root.ink
            opacity: closeHover.hovered ? 0.7 : 1
            ZvHover { id: closeHover; anchors.fill: parent; focusRadius: 5; onTapped: root.removeRequested() }
        }
    }
}
