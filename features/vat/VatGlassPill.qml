import QtQuick
import Orvantis.Ui

// A small pill on a period card: the label in white, then the optional icon, on white at 20 % with round ends.
Rectangle {
    id: root

    property string label
    property var icon: null

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 24
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.2)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.label; textStyle: ZvText.xs("white", Font.DemiBold) }
        ZvIcon { visible: root.icon !== null; anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 10; color: "white" }
    }
}
