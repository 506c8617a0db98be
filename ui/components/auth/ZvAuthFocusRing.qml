import QtQuick
import Orvantis.Ui

// The keyboard focus ring of the signed-out controls: a white outline 2 wide drawn 3 outside the
// control it fills, its corners the control's radius plus 3, shown while `shown` holds (the
// control has the keyboard focus).
Rectangle {
    property bool shown: false
    property real targetRadius: ZvRadius.rBase

    objectName: "authFocusRing"
    anchors.fill: parent
    anchors.margins: -3
    radius: targetRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Qt.rgba(1, 1, 1, 0.5)
    visible: shown
}
