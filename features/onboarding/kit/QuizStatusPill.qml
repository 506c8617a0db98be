import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// A fully rounded status pill: kind "loading" (violet, with a spinner) or "error" (red, with the icon).
Rectangle {
    id: root

    property string text
    property string kind: "loading"
    property var icon: null

    readonly property color tint: kind === "loading" ? "#A78BFA" : "#F87171"

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 26
    radius: height / 2
    color: kind === "loading" ? Qt.rgba(0.486, 0.227, 0.929, 0.15) : Qt.rgba(0.937, 0.267, 0.267, 0.15)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        ZvSpinner {
            visible: root.kind === "loading"
            anchors.verticalCenter: parent.verticalCenter
            size: 12
            strokeWidth: 2
            color: root.tint
        }
        ZvIcon {
            visible: root.kind !== "loading" && root.icon !== null && root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 12
            color: root.tint
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textStyle: QuizLooks.qText(12, { color: root.tint, weight: 600 })
        }
    }
}
