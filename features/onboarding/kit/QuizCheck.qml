import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// A small round tick: filled violet with a white check when ticked, an empty faint ring otherwise.
Rectangle {
    id: root

    property bool ticked: false

    implicitWidth: 20
    implicitHeight: 20
    radius: width / 2
    color: ticked ? "#7C3AED" : "transparent"
    border.width: 1.5
    border.color: ticked ? "#7C3AED" : QuizLooks.white(0.2)
    scale: ticked ? 1 : 0.92
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 300; easing.type: Easing.OutBack } }
    Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

    ZvIcon {
        anchors.centerIn: parent
        icon: "fa-solid fa-check"
        size: 10
        color: "white"
        opacity: root.ticked ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}
