import QtQuick
import Orvantis.Ui
import Orvantis.Depreciations

// A horizontal bar of a percentage (NaN as 0, clamped to 0..100) on a grey track, fully rounded; the fill is the
// amber-to-orange gradient or one colour, and grows to its value over 500 ms.
Item {
    id: root

    property real percent: 0
    property real barHeight: 6
    property bool gradient: false
    property color color: "#F59E0B"
    readonly property real value: DepreciationFormats.progressValue(percent)

    objectName: "depProgressBar"
    implicitHeight: barHeight

    Rectangle {
        anchors.fill: parent
        radius: root.barHeight
        color: ZvTheme.isDark ? ZvTheme.borderStrong : "#E5E7EB"
    }
    Rectangle {
        id: fill
        objectName: "depProgressFill"
        height: root.barHeight
        radius: root.barHeight
        width: root.width * root.value
        color: root.color
        gradient: root.gradient ? amber : null
        Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
    }
    Gradient {
        id: amber
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#FBBF24" }
        GradientStop { position: 1; color: "#F97316" }
    }
}
