import QtQuick
import Orvantis.Ui

// A button of the demo banner: white, strong when primary and translucent otherwise.
Item {
    id: button

    property string label
    property var icon
    property bool primary: false

    signal clicked()

    implicitWidth: content.implicitWidth + 20
    implicitHeight: content.implicitHeight + 10

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "white"
        opacity: button.primary ? (area.containsMouse ? 1.0 : 0.92) : (area.containsMouse ? 0.22 : 0.12)
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: button.icon
            size: 11
            color: button.primary ? "#4F46E5" : "white"
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            textStyle: ZvText.xs(button.primary ? "#4338CA" : "white", 600)
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
    Accessible.role: Accessible.Button
    Accessible.name: label
}
