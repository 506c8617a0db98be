import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// The caption above a questionnaire field: capitals, small, semi-bold, dimmed, slightly spaced.
ZvLabel {
    textStyle: QuizLooks.qText(11.5, { color: QuizLooks.white(0.6), weight: 600, letterSpacing: 0.6 })
    text: text
    font.capitalization: Font.AllUppercase
    bottomPadding: 6
    elide: Text.ElideRight
}
