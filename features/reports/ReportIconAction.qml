import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// A 28 px icon action with its label as tooltip; without an action it is dimmed to 45 %, does nothing and its
// tooltip adds " : Disponible uniquement sur la version web".
ZvIconButton {
    id: root

    property string label
    property var action: null
    property color hoverColor: "#4F46E5"
    readonly property bool enabledAction: typeof action === "function"

    size: 28
    iconSize: 12
    iconColor: ZvTheme.textMuted
    hoverIconColor: enabledAction ? hoverColor : ZvTheme.textMuted
    opacity: enabledAction ? 1 : 0.45
    tooltip: enabledAction ? label : label + " : " + ReportTexts.webOnly
    onClicked: {
        if (root.enabledAction)
            root.action();
    }
}
