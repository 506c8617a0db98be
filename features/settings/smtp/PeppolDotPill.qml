import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A coloured dot and a label: indigo on pale indigo when active, grey on the muted surface otherwise.
Rectangle {
    id: root

    property bool active
    property string label
    property bool pill: false

    implicitWidth: pillRow.implicitWidth + 16
    implicitHeight: 22
    width: implicitWidth
    height: implicitHeight
    radius: pill ? height / 2 : 6
    color: active ? (ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.18) : "#FFEEF2FF") : ZvTheme.surfaceAlt
    Row {
        id: pillRow
        anchors.centerIn: parent
        spacing: 6
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: root.active ? "#FF6366F1" : "#FF9CA3AF" }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.label; textStyle: ZvText.xs(root.active ? "#FF4F46E5" : ZvTheme.textMuted, 600) }
    }
}
