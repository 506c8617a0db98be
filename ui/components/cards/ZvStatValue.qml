import QtQuick
import Orvantis.Ui

// A formatted figure ("1 234,56 €", "+3", "12 %") that counts up from 0 in its own shape over
// 900 ms (ease-out cubic) and ends on the text as given. A text that is not one figure is shown
// unchanged. Under reduced motion the text is shown at once.
ZvLabel {
    id: root

    property string valueText
    readonly property zvStatNumber number: ZvStatNumbers.tryParse(valueText)
    readonly property bool counting: number.valid && counter.running

    text: number.valid ? ZvStatNumbers.frame(valueText, counter.value) : valueText

    ZvAnimatedNumber {
        id: counter
        target: root.number.valid ? root.number.value : 0
        startValue: 0
        duration: 900
    }
}
