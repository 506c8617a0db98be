import QtQuick
import Orvantis.App
import Orvantis.Ui

// The reading assistant's gradient button: violet by default, green for the import; disabled
// without an action or while busy (then it shows a spinner in place of its leading icon).
ZvButton {
    id: root

    property bool actionEnabled: true
    property bool busy: false
    property bool large: false
    property var colors: ["#8B5CF6", "#4F46E5"]

    variant: ZvButtonVariant.Gradient
    size: large ? ZvButtonSize.Lg : ZvButtonSize.Md
    gradient: ZvGradients.linear(colors, [], Qt.point(-1, 0), Qt.point(1, 0))
    loading: busy
    enabled: actionEnabled && !busy
    opacity: enabled ? 1 : 0.5
    Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
}
