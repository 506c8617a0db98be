import QtQuick
import Orvantis.Ui
import Orvantis.App

// A row's count: in full in a pale indigo pill on a child row, else the kit's red count bubble (99+).
Item {
    id: root
    property int count: 0
    property bool sub: false

    implicitWidth: sub ? Math.max(18, subLabel.implicitWidth + 10) : bubble.implicitWidth
    implicitHeight: 18

    Rectangle {
        visible: root.sub
        anchors.fill: parent
        radius: 9
        color: "#FFE0E7FF"
        ZvLabel {
            id: subLabel
            anchors.centerIn: parent
            text: SidebarMotion.countText(root.count, true)
            textStyle: ZvText.sans("#FF4F46E5", 11, 600)
        }
    }
    ZvCountBadge {
        id: bubble
        visible: !root.sub
        anchors.centerIn: parent
        count: root.count
        size: 18
        maximum: 99
    }
}
