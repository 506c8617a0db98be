import QtQuick
import Orvantis.Ui

// The icon action of a schedule row: a 28 px icon button whose icon takes the hover colour under the
// pointer, the label as tooltip. Web-only, it cannot be pressed, is drawn at 45 % and says why.
ZvIconButton {
    id: root

    property string label
    property color hover: "#4F46E5"
    property bool webOnly: false
    signal pressed()

    objectName: "schedAction"
    size: 28
    iconSize: 12
    iconColor: ZvTheme.textSecondary
    hoverIconColor: hover
    tooltip: webOnly ? ZvSchedule.webOnlyTooltip(label) : label
    enabled: !webOnly
    opacity: webOnly ? 0.45 : 1
    onClicked: if (!webOnly) root.pressed()
}
