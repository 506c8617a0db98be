import QtQuick
import Orvantis.Ui

// A progress bar filling the width, then the percentage: red when alerting, green when complete, the given
// colour from half way, amber below.
Item {
    id: root

    property real percent: 0
    property bool alert: false
    property color color: "#6366F1"
    property real barHeight: 6
    readonly property real clamped: ZvSchedule.progressClamp(percent)
    readonly property color fillColor: ZvSchedule.progressColor(percent, alert, color)
    readonly property string percentText: ZvSchedule.progressText(percent) + "%"

    objectName: "schedProgress"
    implicitWidth: 160
    implicitHeight: Math.max(barHeight, caption.implicitHeight)

    Rectangle {
        id: track
        objectName: "schedProgressTrack"
        anchors.left: parent.left
        anchors.right: caption.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: root.barHeight
        radius: height / 2
        color: ZvTheme.isDark ? ZvTheme.borderStrong : "#E5E7EB"
        Rectangle {
            objectName: "schedProgressFill"
            width: track.width * root.clamped / 100
            height: parent.height
            radius: parent.radius
            color: root.fillColor
            visible: width > 0
        }
    }
    ZvLabel {
        id: caption
        objectName: "schedProgressText"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.percentText
        textStyle: ZvText.xxs(ZvTheme.textSecondary, Font.DemiBold)
    }
}
