import QtQuick
import Orvantis.Ui

// A stock level: a rounded track with a bar growing to the percent (clamped to 0..100), then the
// quantity counting up (whole numbers without decimals, else one decimal with a comma).
Row {
    id: root

    property real percent: 0
    property real quantity: 0
    property color color
    property real barWidth: 48

    readonly property real fraction: ZvDashboardLists.stockFraction(percent)

    spacing: 8

    Rectangle {
        id: track
        objectName: "stockTrack"
        anchors.verticalCenter: parent.verticalCenter
        width: root.barWidth
        height: 6
        radius: 3
        clip: true
        color: ZvTheme.isDark ? ZvTheme.hoverStrong : "#FFE5E7EB"

        ZvAnimatedValue {
            id: grow
            target: root.fraction
            duration: 900
            width: track.width
            height: track.height

            Rectangle {
                objectName: "stockFill"
                width: track.width * grow.value
                height: track.height
                radius: 3
                color: root.color.valid ? root.color : "#FF9CA3AF"
            }
        }
    }

    ZvCountUp {
        objectName: "stockQuantity"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(24, implicitWidth)
        value: root.quantity
        duration: 900
        format: (v) => ZvDashboardLists.stockQuantityText(v)
        textStyle: ZvText.xs(ZvTheme.isDark ? ZvTheme.textSecondary : "#FF4B5563", 500)
        horizontalAlignment: Text.AlignRight
    }
}
