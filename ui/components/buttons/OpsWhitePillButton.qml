import QtQuick
import Orvantis.Ui

// The white pill button of banners: 40 high, white (0xFFEEF2FF while hovered), the icon in indigo
// and the label as it is given (callers translate it).
ZvHover {
    id: root

    property string label
    property var icon: ZvIcons.solid(0xf061)

    active: true
    implicitHeight: 40
    implicitWidth: row.implicitWidth + 32
    Accessible.role: Accessible.Button
    Accessible.name: label

    ZvBoxShadow {
        anchors.fill: pill
        anchors.margins: -extent
        radius: pill.radius
        color: "#0D000000"
        offsetY: 1
        blur: 2
    }
    Rectangle {
        id: pill
        objectName: "opsWhitePillBox"
        anchors.fill: parent
        radius: Math.min(ZvRadius.rFull, height / 2)
        color: root.hovered ? "#FFEEF2FF" : "#FFFFFFFF"
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }
    Row {
        id: row
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        ZvIcon {
            objectName: "opsWhitePillIcon"
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 13
            color: "#FF4F46E5"
        }
        ZvLabel {
            objectName: "opsWhitePillLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: ZvText.sm("#FF4338CA", 600)
        }
    }
}
