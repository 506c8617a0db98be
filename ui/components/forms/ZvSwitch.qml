import QtQuick
import Orvantis.Ui

// An on/off switch that keeps no value: it shows `value` and a tap raises changed(!value); when
// not enabled it is dimmed and ignores taps. With a label (and description) the texts
// stand at the left and the switch at the right, the whole row tappable. Texts are French.
Item {
    id: root

    property bool value: false
    property string label
    property string description
    property bool large: false
    property color activeColor: "#FF6366F1"

    signal changed(bool value)

    readonly property bool interactive: enabled
    readonly property bool hasTexts: label.length > 0 || description.length > 0
    readonly property zvSwitchMetrics metrics: ZvFormStyle.switchMetrics(large)

    objectName: "switch"
    // The texts' natural width (the column's own follows the width given to the switch).
    implicitWidth: hasTexts ? Math.max(labelText.implicitWidth, descriptionText.implicitWidth) + 12 + metrics.trackWidth : metrics.trackWidth
    implicitHeight: Math.max(metrics.trackHeight, hasTexts ? texts.implicitHeight : 0)
    opacity: interactive ? 1 : 0.5

    Accessible.role: Accessible.CheckBox
    Accessible.checked: root.value
    Accessible.name: qsTr(root.label)

    Column {
        id: texts
        visible: root.hasTexts
        width: Math.max(0, root.width - 12 - root.metrics.trackWidth)
        anchors.verticalCenter: parent.verticalCenter
        ZvLabel {
            id: labelText
            objectName: "switchLabel"
            visible: root.label.length > 0
            width: parent.width
            text: qsTr(root.label)
            textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
            wrapMode: Text.Wrap
        }
        ZvLabel {
            id: descriptionText
            visible: root.description.length > 0
            width: parent.width
            text: qsTr(root.description)
            textStyle: ZvText.xs(ZvTheme.textMuted)
            wrapMode: Text.Wrap
        }
    }

    Rectangle {
        id: track
        objectName: "switchTrack"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.metrics.trackWidth
        height: root.metrics.trackHeight
        radius: height / 2
        color: ZvFormStyle.switchTrack(root.value, root.activeColor, ZvTheme.isDark)
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }

        ZvBoxShadow {
            x: knob.x - extent
            y: knob.y - extent
            width: knob.width + 2 * extent
            height: knob.height + 2 * extent
            color: "#330F172A"
            offsetY: 1
            blur: 2
            radius: knob.radius
        }
        Rectangle {
            id: knob
            objectName: "switchKnob"
            x: root.value ? root.metrics.knobOnX : root.metrics.knobOffX
            y: (parent.height - height) / 2
            width: root.metrics.knob
            height: width
            radius: width / 2
            color: "#FFFFFFFF"
            Behavior on x { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        }
    }

    ZvHover {
        objectName: "switchHover"
        anchors.fill: parent
        active: root.interactive
        onTapped: root.changed(!root.value)
    }
}
