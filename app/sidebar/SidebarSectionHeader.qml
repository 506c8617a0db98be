import QtQuick
import Orvantis.Ui
import Orvantis.App

// A section's title row: icon, upper-cased label and a chevron turned right while the section is closed.
SidebarCollapsible {
    id: root
    property string label
    property var icon: undefined
    property color color: "transparent"
    property bool hasColor: false
    property bool closed: false
    signal tapped()
    readonly property color tint: hasColor ? color : "#FFA5B4FC"

    Item {
        width: root.width
        height: 34
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            radius: 6
            color: tap.hovered ? "#0D6366F1" : "transparent"
        }
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            ZvIcon {
                visible: root.icon !== undefined
                icon: root.icon
                size: 10
                color: root.tint
                anchors.verticalCenter: parent.verticalCenter
            }
            ZvLabel {
                text: qsTr(root.label).toUpperCase()
                textStyle: ZvText.sans(root.tint, 11, 600, 0, 0.5)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        ZvIcon {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF078)
            size: 10
            color: root.tint
            rotation: root.closed ? -90 : 0
            Behavior on rotation { NumberAnimation { duration: 200 } }
        }
        ZvHover {
            id: tap
            objectName: "sectionHeaderTap"
            anchors.fill: parent
            onTapped: root.tapped()
        }
    }
}
