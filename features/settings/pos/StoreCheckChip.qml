import QtQuick
import Orvantis.Ui

// A receipt flag: a bordered box with a small check box and its label. Without a change action it
// only shows the value.
Rectangle {
    id: root

    property string label
    property bool value: false
    property var onChange: null

    implicitWidth: box.implicitWidth + 20
    implicitHeight: box.implicitHeight + 16
    radius: 10
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border

    ZvCheckbox {
        id: box
        objectName: "storeCheckChipBox"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        size: 14
        label: root.label
        value: root.value
        enabled: typeof root.onChange === "function"
        onToggled: next => root.onChange(next === true)
    }
}
