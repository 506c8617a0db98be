import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// The company found by the VAT-number lookup (green), or a warning about it (amber): a tile with
// the icon or the name's initials, the name, the address and the badges.
Item {
    id: root

    property string name
    property string address
    property var badges: []
    property bool warning: false
    property var icon: null

    readonly property color tint: warning ? "#F59E0B" : "#10B981"

    implicitHeight: Math.max(info.implicitHeight, 44) + 28

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.06)
        border.width: 1
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.warning ? 0.35 : 0.25)
    }
    ZvGradientBox {
        id: tile
        objectName: "vatCardTile"
        x: 14
        y: 14
        width: 44
        height: 44
        radius: 12
        gradient: ZvGradients.linear(root.warning ? ["#F59E0B", "#D97706"] : ["#10B981", "#059669"], [], Qt.point(-1, -1), Qt.point(1, 1))
        ZvIcon {
            visible: root.icon !== null && root.icon !== ""
            anchors.centerIn: parent
            icon: root.icon
            size: 18
            color: "white"
        }
        ZvLabel {
            objectName: "vatCardInitials"
            visible: !(root.icon !== null && root.icon !== "")
            anchors.centerIn: parent
            text: QuizLooks.initials(root.name)
            textStyle: QuizLooks.qText(15, { weight: 700 })
        }
    }
    Column {
        id: info
        x: tile.x + tile.width + 12
        y: 14
        width: root.width - x - 14
        spacing: 4
        ZvLabel {
            objectName: "vatCardName"
            width: parent.width
            text: root.name
            elide: Text.ElideRight
            textStyle: QuizLooks.qText(14.5, { color: root.warning ? "#FBBF24" : "#FFFFFF", weight: 600 })
        }
        Row {
            visible: root.address.length > 0
            width: parent.width
            spacing: 6
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: "fa-solid fa-location-dot"
                size: 11
                color: QuizLooks.white(0.45)
            }
            ZvLabel {
                width: parent.width - 17
                text: root.address
                elide: Text.ElideRight
                textStyle: QuizLooks.qText(12, { color: QuizLooks.white(0.55) })
            }
        }
        Flow {
            visible: root.badges.length > 0
            width: parent.width
            spacing: 4
            Repeater {
                model: root.badges
                delegate: Rectangle {
                    required property string modelData
                    width: badge.implicitWidth + 14
                    height: 20
                    radius: 10
                    color: Qt.rgba(0.063, 0.725, 0.506, 0.15)
                    ZvLabel {
                        id: badge
                        anchors.centerIn: parent
                        text: parent.modelData
                        textStyle: QuizLooks.qText(11, { color: "#34D399", weight: 600 })
                    }
                }
            }
        }
    }
}
