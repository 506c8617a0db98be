import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// One pill of the greeting: an icon and a short text in a capsule tinted with its accent.
Rectangle {
    id: pill

    property var icon
    property string text
    property color accent: "#A78BFA"

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 32
    radius: height / 2
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.12)
    border.width: 1
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.25)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: pill.icon
            size: 12
            color: pill.accent
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            textStyle: QuizLooks.qText(12.5, { color: pill.accent, weight: 600 })
        }
    }
}
