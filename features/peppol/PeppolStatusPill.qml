import QtQuick
import Orvantis.Ui

// The pill of a Peppol status: its label on its colours, cross-fading when the status key changes.
Item {
    id: root

    property string key
    property string label
    property color background: "#F3F4F6"
    property color foreground: "#4B5563"
    property bool dense: false

    implicitWidth: pill.width
    implicitHeight: pill.height

    Rectangle {
        id: pill
        objectName: "peppolStatusPill"
        width: text.implicitWidth + (root.dense ? 16 : 24)
        height: text.implicitHeight + (root.dense ? 4 : 8)
        radius: height / 2
        color: root.background
        Behavior on color { ColorAnimation { duration: 250 } }
        ZvLabel {
            id: text
            anchors.centerIn: parent
            text: root.label
            elide: Text.ElideRight
            textStyle: ZvText.xs(root.foreground, 500)
        }
    }
    // A new key fades the pill in again.
    onKeyChanged: fade.restart()
    NumberAnimation { id: fade; target: pill; property: "opacity"; from: 0.3; to: 1; duration: 250; easing.type: Easing.OutCubic }
}
