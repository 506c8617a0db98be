import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// A box with a switch, a title and an optional subtitle; a tap anywhere, or Enter / Space with the
// focus, raises toggled() with the opposite of value.
FocusScope {
    id: root

    property bool value: false
    property string title
    property string subtitle

    signal toggled(bool value)

    implicitHeight: content.implicitHeight + 28
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value
    Accessible.name: title
    Keys.onReturnPressed: root.toggled(!root.value)
    Keys.onEnterPressed: root.toggled(!root.value)
    Keys.onSpacePressed: root.toggled(!root.value)

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: QuizLooks.white(0.03)
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus || hover.hovered ? Qt.rgba(0.486, 0.227, 0.929, 0.35) : QuizLooks.white(0.08)
    }
    Row {
        id: content
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 28
        spacing: 12

        Rectangle {
            objectName: "toggleSwitch"
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 22
            radius: 11
            color: root.value ? "#7C3AED" : QuizLooks.white(0.12)
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
            Rectangle {
                width: 16
                height: 16
                radius: 8
                y: 3
                x: root.value ? parent.width - width - 3 : 3
                color: "white"
                Behavior on x { NumberAnimation { duration: 200 } }
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 52
            spacing: 2
            ZvLabel {
                width: parent.width
                text: root.title
                textStyle: QuizLooks.qText(14, { weight: 600 })
                wrapMode: Text.Wrap
            }
            ZvLabel {
                visible: root.subtitle.length > 0
                width: parent.width
                text: root.subtitle
                textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.5) })
                wrapMode: Text.Wrap
            }
        }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        onTapped: root.toggled(!root.value)
    }
}
