import QtQuick
import Orvantis.Ui

// The register status chip: a spinner while loading, else a dot; grey while unknown, green when active, red when not.
Rectangle {
    id: root

    property string label
    property var valid: null
    property bool loading: false
    readonly property color tone: loading || valid === null || valid === undefined ? "#FF64748B" : valid ? "#FF16A34A" : "#FFDC2626"

    objectName: "enterpriseStatusPill"
    implicitWidth: row.implicitWidth + 20
    implicitHeight: 26
    radius: 13
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
    Row {
        id: row
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        ZvSpinner { visible: root.loading; anchors.verticalCenter: parent.verticalCenter; size: 10; strokeWidth: 2; color: root.tone }
        Rectangle { visible: !root.loading; anchors.verticalCenter: parent.verticalCenter; width: 7; height: 7; radius: 4; color: root.tone }
        ZvLabel { objectName: "enterpriseStatusLabel"; anchors.verticalCenter: parent.verticalCenter; text: root.label; textFormat: Text.PlainText; textStyle: ZvText.xs(root.tone, 600) }
    }
}
