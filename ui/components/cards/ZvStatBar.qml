import QtQuick
import Orvantis.Ui

// Animates a fraction from 0 to the value over 900 ms (ease-out cubic); the bar drawn by the
// delegate binds to fraction. Under reduced motion it is at the value at once.
Item {
    id: root

    property real value: 0
    property Component delegate
    readonly property real fraction: number.value

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    ZvAnimatedNumber {
        id: number
        target: root.value
        startValue: 0
        duration: 900
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: root.delegate
        property real fraction: root.fraction
    }
}
