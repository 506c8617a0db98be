import QtQuick
import Orvantis.Ui

// The document linked to an instalment: an indigo chip of at most 120 px with its label (cut with an ellipsis) and
// an unlink button that turns red on hover.
Rectangle {
    id: root

    property string label
    signal unlink

    implicitWidth: Math.min(120, docLabel.implicitWidth + 44)
    implicitHeight: 22
    radius: 6
    color: ZvTheme.isDark ? "#266366F1" : "#1A6366F1"

    ZvIcon { x: 6; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF493); size: 10; color: "#6366F1" }
    ZvLabel {
        id: docLabel
        x: 20
        width: parent.width - 44
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textFormat: Text.PlainText
        textStyle: ZvText.xxs("#4F46E5")
        elide: Text.ElideRight
    }
    ZvIconButton {
        objectName: "scLinkedDocUnlink"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        size: 20
        iconSize: 9
        icon: ZvIcons.solid(0xF00D)
        tooltip: qsTr("Délier le document")
        hoverIconColor: "#DC2626"
        onClicked: root.unlink()
    }
}
