import QtQuick
import Orvantis.Ui

// Animates a number from the start value to the target along the ease-out cubic curve; the
// content binds to value. A new target animates from the value shown at that moment. Under
// reduced motion the value is the target at once.
Item {
    id: root

    property real target: 0
    property real startValue: 0
    property int duration: 800
    readonly property real value: number.value
    readonly property real shownValue: number.shownValue
    readonly property bool running: number.running

    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    ZvAnimatedNumber {
        id: number
        target: root.target
        startValue: root.startValue
        duration: root.duration
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
