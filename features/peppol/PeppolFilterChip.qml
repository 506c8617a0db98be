import QtQuick
import Orvantis.Ui

// One active filter of the Peppol box: its text on its colours, with a close mark when it can be removed.
Rectangle {
    id: chip

    property string text
    property color fill
    property color ink
    property bool removable: true
    signal removed()

    width: chipRow.implicitWidth + 20
    height: chipRow.implicitHeight + 8
    radius: height / 2
    color: fill
    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: 6
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: chip.text; textStyle: ZvText.xs(chip.ink, 500) }
        ZvIcon {
            visible: chip.removable
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.material("close")
            size: 14
            color: chip.ink
            opacity: closeHover.hovered ? 1 : 0.7
            ZvHover { id: closeHover; anchors.fill: parent; onTapped: chip.removed() }
        }
    }
}
