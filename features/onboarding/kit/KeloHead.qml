import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The assistant above every step's bubble: its avatar and its name.
Row {
    spacing: 10
    bottomPadding: 10

    KeloAvatar {
        size: 32
        radius: 10
    }
    ZvLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: QuizStrings.kelo
        textStyle: QuizLooks.qText(12.5, { color: QuizLooks.white(0.6), weight: 600 })
    }
}
