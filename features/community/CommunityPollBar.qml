import QtQuick
import Orvantis.Ui

// A poll option's share: a 6 px track filled from the left over the fraction (0..1) on the indigo to violet gradient.
Rectangle {
    id: root

    property real fraction: 0

    objectName: "communityPollBar"
    height: 6
    radius: 3
    color: ZvTheme.isDark ? "#FF1E293B" : "#FFF3F4F6"

    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, root.fraction))
        height: parent.height
        radius: 3
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#FF6366F1" }
            GradientStop { position: 1; color: "#FF8B5CF6" }
        }
    }
}
