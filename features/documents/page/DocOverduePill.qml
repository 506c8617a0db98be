import QtQuick
import Orvantis.Ui

// The "En retard" pill: a warning triangle and the text in red on a pale red, fully rounded.
Rectangle {
    objectName: "docOverduePill"
    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 6
    radius: height / 2
    color: "#FEF2F2"
    border.width: 1
    border.color: "#FEE2E2"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF071)
            size: 10
            color: "#DC2626"
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("En retard")
            textStyle: ZvText.xs11("#DC2626", 600)
        }
    }
}
