import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// "OU" in a rounded pill on a thin line, between the sign-in form and the social buttons.
Item {
    id: root

    implicitHeight: 28

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.12)
    }
    Rectangle {
        objectName: "authOrPill"
        anchors.centerIn: parent
        width: word.implicitWidth + 24
        height: word.implicitHeight + 8
        radius: height / 2
        color: "#FF3B2A63"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)

        ZvLabel {
            id: word
            objectName: "authOrWord"
            anchors.centerIn: parent
            text: AuthStrings.or
            textStyle: ZvText.poppins(12, Qt.rgba(1, 1, 1, 0.6))
        }
    }
}
