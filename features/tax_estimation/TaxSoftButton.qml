import QtQuick
import Orvantis.Ui

// A compact tinted button: disabled (half opacity) without an action, a spinner and no taps while busy; with a
// gradient, white content on it.
Rectangle {
    id: root

    property string label
    property color tone: "#6366F1"
    property var icon: null
    property var action: null
    property string tooltip
    property var gradientColors: []
    property bool busy: false
    readonly property bool enabledNow: action !== null && !busy
    readonly property color contentColor: gradientColors.length > 0 ? "white" : tone

    objectName: "taxSoftButton"
    implicitWidth: content.implicitWidth + 24
    implicitHeight: 34
    radius: 10
    opacity: action === null ? 0.5 : 1
    color: gradientColors.length > 0 ? "transparent"
        : Qt.rgba(tone.r, tone.g, tone.b, ZvTheme.isDark ? (hover.pointerOver ? 0.28 : 0.18) : (hover.pointerOver ? 0.16 : 0.09))

    Rectangle {
        visible: root.gradientColors.length > 0
        anchors.fill: parent
        radius: root.radius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.gradientColors.length > 0 ? root.gradientColors[0] : "transparent" }
            GradientStop { position: 1; color: root.gradientColors.length > 1 ? root.gradientColors[1] : "transparent" }
        }
    }

    ZvHover { id: hover; anchors.fill: parent; focusRadius: root.radius; active: root.enabledNow; onTapped: root.action() }
    ZvTooltip { visible: root.tooltip.length > 0 && hover.pointerOver; text: root.tooltip }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6
        ZvSpinner { visible: root.busy; size: 12; color: root.contentColor; anchors.verticalCenter: parent.verticalCenter }
        ZvIcon { visible: !root.busy && root.icon !== null; icon: root.icon; size: 12; color: root.contentColor; anchors.verticalCenter: parent.verticalCenter }
        ZvLabel { text: root.label; textFormat: Text.PlainText; textStyle: ZvText.xs(root.contentColor, Font.DemiBold); anchors.verticalCenter: parent.verticalCenter }
    }
}
