import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// A selectable language: the flag of `code` and the label; violet when selected.
FocusScope {
    id: root

    property string code
    property string label
    property bool selected: false

    signal tapped()

    implicitHeight: 52
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected
    Accessible.name: label
    Keys.onReturnPressed: root.tapped()
    Keys.onEnterPressed: root.tapped()
    Keys.onSpacePressed: root.tapped()

    Rectangle {
        objectName: "langCardFrame"
        anchors.fill: parent
        radius: 14
        color: root.selected ? Qt.rgba(0.486, 0.227, 0.929, 0.10) : QuizLooks.white(0.03)
        border.width: root.activeFocus ? 2 : 1.5
        border.color: root.selected ? "#7C3AED" : (hover.hovered || root.activeFocus ? Qt.rgba(0.486, 0.227, 0.929, 0.35) : QuizLooks.white(0.08))
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
    }
    Row {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        ZvFlag {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 17
            radius: 3
            code: root.code === "en" ? "gb" : root.code
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: QuizLooks.qText(14, { weight: 600 })
        }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        onTapped: root.tapped()
    }
}
