import QtQuick
import Orvantis.Ui

// A radio button of a group whose value the page holds: selected when `value` equals groupValue;
// a tap anywhere on it raises changed(value), also when it is already selected. Texts are French.
Item {
    id: root

    property var value
    property var groupValue
    property string label
    property string description

    signal changed(var value)

    readonly property bool selected: ZvFormStyle.sameValue(value, groupValue)
    readonly property bool hasTexts: label.length > 0 || description.length > 0

    objectName: "radio"
    implicitWidth: hasTexts ? 16 + 10 + texts.implicitWidth : 16
    implicitHeight: hasTexts ? Math.max(18, texts.implicitHeight) : 16

    Accessible.role: Accessible.RadioButton
    Accessible.checked: root.selected
    Accessible.name: qsTr(root.label)

    Rectangle {
        objectName: "radioCircle"
        y: root.hasTexts ? 2 : 0
        width: 16
        height: 16
        radius: 8
        color: ZvTheme.inputBg
        border.width: root.selected ? 5.12 : 1.5
        border.color: root.selected ? "#FF4F46E5" : ZvTheme.borderStrong
        Behavior on border.width { NumberAnimation { duration: 150 } }
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }

    Column {
        id: texts
        visible: root.hasTexts
        x: 26
        ZvLabel {
            objectName: "radioLabel"
            visible: root.label.length > 0
            text: qsTr(root.label)
            textStyle: ZvText.sm(ZvTheme.textPrimary)
        }
        ZvLabel {
            visible: root.description.length > 0
            text: qsTr(root.description)
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }

    ZvHover {
        objectName: "radioHover"
        anchors.fill: parent
        onTapped: root.changed(root.value)
    }
}
