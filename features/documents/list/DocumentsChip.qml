import QtQuick
import Orvantis.Ui

// One chip of an active filter: a pill in its background colour with the label and a close icon in
// its foreground colour; the close icon takes the filter away (removed()).
Rectangle {
    id: chip

    property string label
    property color foreground: "#1D4ED8"
    property bool removable: true

    signal removed()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 28
    radius: height / 2
    color: "#DBEAFE"

    Row {
        id: row
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        ZvLabel {
            objectName: "chipLabel"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip.label
            textStyle: ZvText.xs(chip.foreground, 600)
        }
        Item {
            visible: chip.removable
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            ZvIcon {
                anchors.centerIn: parent
                icon: ZvIcons.solid(0xF00D)
                size: 11
                color: chip.foreground
                opacity: closeHover.hovered ? 1 : 0.7
            }
            ZvHover { id: closeHover; objectName: "chipRemove"; anchors.fill: parent; focusRadius: 7; onTapped: chip.removed() }
        }
    }
}
