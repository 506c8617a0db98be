import QtQuick
import Orvantis.Ui

// One chip of the bank link card's compact form: the coloured square with the logo (or an icon),
// the title and subtitle, the balance (green from 0, red below), an optional new-lines badge.
Rectangle {
    id: root

    property color squareColor: "#5902A9"
    property var squareGradient: null
    property string logo
    property var icon: ZvIcons.solid(0xf19c)
    property string title
    property string subtitle
    property real amount: 0
    property int badge: 0
    property bool cash: false

    signal tapped()

    implicitWidth: Math.min(300, content.implicitWidth + 24)
    implicitHeight: 52
    radius: 14
    color: cash ? Qt.rgba(0.06, 0.73, 0.51, area.hovered ? 0.16 : 0.08) : (area.hovered ? Qt.rgba(0.31, 0.27, 0.9, 0.06) : "transparent")
    border.color: ZvTheme.border
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

    Row {
        id: content
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 9
            color: root.squareColor
            gradient: root.squareGradient
            ZvRemoteImage {
                id: logoImage
                anchors.centerIn: parent
                visible: root.logo.length > 0
                path: root.logo.length > 0 ? root.logo : null
                size: 20
                color: "white"
                fallback: Component { ZvIcon { icon: ZvIcons.solid(0xf19c); size: 14; color: "white" } }
            }
            ZvIcon {
                visible: root.logo.length === 0
                anchors.centerIn: parent
                icon: root.icon
                size: 14
                color: "white"
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            ZvLabel {
                width: Math.min(implicitWidth, 140)
                text: root.title
                textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 600)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            ZvLabel {
                objectName: "bankChipSubtitle"
                text: root.subtitle
                textStyle: ZvText.sans(ZvTheme.textMuted, 10)
            }
        }
        ZvLabel {
            objectName: "bankChipAmount"
            anchors.verticalCenter: parent.verticalCenter
            text: Ops.money(root.amount)
            textStyle: ZvText.sans(root.amount >= 0 ? "#059669" : "#EF4444", 13, 700)
        }
    }
    Rectangle {
        visible: root.badge > 0
        x: 10 + 32 - width / 2 - 2
        y: 2
        width: Math.max(16, badgeText.implicitWidth + 8)
        height: 16
        radius: 8
        color: "#4F46E5"
        border.color: "white"
        ZvLabel {
            id: badgeText
            anchors.centerIn: parent
            text: String(root.badge)
            textStyle: ZvText.sans("white", 9, 700)
        }
    }
    ZvHover {
        id: area
        anchors.fill: parent
        onTapped: root.tapped()
    }
}
