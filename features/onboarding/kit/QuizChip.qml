import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// A small label on a violet tint.
Rectangle {
    id: root

    property string text

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    radius: 11
    color: Qt.rgba(0.486, 0.227, 0.929, 0.12)
    border.width: 1
    border.color: Qt.rgba(0.486, 0.227, 0.929, 0.18)

    ZvLabel {
        id: label
        anchors.centerIn: parent
        text: root.text
        textStyle: QuizLooks.qText(11.5, { color: "#C4B5FD", weight: 500 })
    }
}
