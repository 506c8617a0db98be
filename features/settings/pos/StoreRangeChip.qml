import QtQuick
import Orvantis.Ui

// One opening range of a day: a clock icon and "opens - closes" in a small tinted chip, sky blue
// for a morning range and violet for a later one.
Rectangle {
    id: root

    property string text
    property bool morning: false
    readonly property color tone: morning ? "#FF0EA5E9" : "#FF8B5CF6"

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 26
    radius: 13
    color: Qt.rgba(tone.r, tone.g, tone.b, ZvTheme.isDark ? 0.18 : 0.1)
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.35)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF017); size: 11; color: root.tone }
        ZvLabel { objectName: "storeRangeText"; text: root.text; textStyle: ZvText.xs(root.tone, 600) }
    }
}
