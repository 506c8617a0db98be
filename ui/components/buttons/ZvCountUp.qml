import QtQuick
import Orvantis.Ui

// A number that counts up from 0 to its value (ease-out cubic), shown through the format
// function; the last frame shows exactly the formatted value. One line with an ellipsis.
ZvLabel {
    id: root

    property real value: 0
    property var format: (v) => Math.round(v).toString()
    property int duration: 800
    readonly property real shownValue: number.shownValue
    readonly property bool running: number.running

    text: typeof format === "function" ? format(number.shownValue) : number.shownValue.toString()
    maximumLineCount: 1
    elide: Text.ElideRight

    ZvAnimatedNumber {
        id: number
        target: root.value
        startValue: 0
        duration: root.duration
    }
}
