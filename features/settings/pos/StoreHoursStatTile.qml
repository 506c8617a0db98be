import QtQuick
import Orvantis.Ui

// A figure of the hours section: a diagonal gradient box with the icon and label in white, then the
// value in large bold white digits.
Item {
    id: root

    property var icon: null
    property string label
    property int value: 0
    property color from: "#FF6366F1"
    property color to: "#FF8B5CF6"

    implicitHeight: 84

    ZvGradientBox {
        anchors.fill: parent
        radius: 14
        gradient: ZvGradients.linear([root.from, root.to], [], Qt.point(-1, -1), Qt.point(1, 1))
    }
    Column {
        x: 12
        width: parent.width - 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Row {
            width: parent.width
            spacing: 6
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 12; color: "white" }
            ZvLabel { width: parent.width - 18; text: root.label; textStyle: ZvText.xs("white", 600); wrapMode: Text.WordWrap }
        }
        ZvLabel { objectName: "storeHoursStatValue"; text: String(root.value); textStyle: ZvText.xl("white", 700) }
    }
}
