import QtQuick
import Orvantis.Ui

// A rounded, softly tinted box around its content: a left-to-right gradient of softened colours, else a softened
// tint, else the theme's subtle surface; a border only when a colour is given.
Rectangle {
    id: root

    default property alias content: body.data
    property color tint: "transparent"
    property var gradientColors: []
    property color borderColor: "transparent"
    property real padding: 14

    function soften(c) {
        if (ZvTheme.isDark)
            return Qt.rgba(c.r, c.g, c.b, 0.12);
        return Qt.rgba(1 + (c.r - 1) * 0.08, 1 + (c.g - 1) * 0.08, 1 + (c.b - 1) * 0.08, 1);
    }

    implicitHeight: body.implicitHeight + padding * 2
    radius: 14
    color: gradientColors.length > 0 ? "transparent" : (tint.a > 0 ? soften(tint) : ZvTheme.surfaceAlt)
    border.width: borderColor.a > 0 ? 1 : 0
    border.color: ZvTheme.isDark ? Qt.rgba(borderColor.r, borderColor.g, borderColor.b, 0.35) : borderColor
    gradient: gradientColors.length > 0 ? panelGradient : null

    Gradient {
        id: panelGradient
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: root.gradientColors.length > 0 ? root.soften(root.gradientColors[0]) : "transparent" }
        GradientStop { position: 1; color: root.gradientColors.length > 1 ? root.soften(root.gradientColors[root.gradientColors.length - 1]) : "transparent" }
    }

    Column {
        id: body
        x: root.padding
        y: root.padding
        width: root.width - root.padding * 2
        spacing: 8
    }
}
