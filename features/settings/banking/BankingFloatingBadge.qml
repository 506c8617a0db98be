import QtQuick
import Orvantis.Ui

// A pill over a card's top edge: a white icon and label on a gradient of the colours.
Rectangle {
    id: root

    property string label
    property var icon: null
    property var colors: ["#FF10B981", "#FF059669"]

    implicitWidth: badgeRow.implicitWidth + 16
    implicitHeight: 20
    radius: 10
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: root.colors[0] }
        GradientStop { position: 1; color: root.colors[root.colors.length - 1] }
    }
    Row {
        id: badgeRow
        anchors.centerIn: parent
        spacing: 4
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 9; color: "white" }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.label; textStyle: ZvText.xxs("white", 600) }
    }
}
