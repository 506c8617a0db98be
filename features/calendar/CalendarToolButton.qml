import QtQuick
import Orvantis.Ui

// The calendar toolbar's small button: an icon or a label, 32 px high, a tooltip on hover; a
// disabled one is drawn at half opacity.
Rectangle {
    id: root

    property var icon: null
    property string label
    property string tooltip
    property bool highlighted: false

    signal tapped()

    implicitWidth: (label.length > 0 ? labelText.implicitWidth + 24 : 11 + 20)
    implicitHeight: 32
    radius: 9
    border.width: 1
    border.color: ZvTheme.border
    opacity: enabled ? 1 : 0.5
    color: enabled && mouse.hovered ? (ZvTheme.isDark ? "#332E1065" : "#F5F3FF") : highlighted ? ZvTheme.surfaceAlt : ZvTheme.surface

    ZvLabel {
        id: labelText
        visible: root.label.length > 0
        anchors.centerIn: parent
        text: root.label
        textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold)
    }
    ZvIcon {
        visible: root.label.length === 0
        anchors.centerIn: parent
        icon: root.icon
        size: 11
        color: ZvTheme.textPrimary
    }
    ZvHover {
        id: mouse
        anchors.fill: parent
        enabled: root.enabled
        onTapped: root.tapped()
    }
    ZvTooltip { text: root.tooltip }
}
