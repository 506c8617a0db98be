import QtQuick
import Orvantis.Ui

// A chip of the bank lines' "Pièce jointe" column: an icon (or an amber dot), the label, an optional chevron, and a
// caption under it; tappable when `tappable`.
Item {
    id: root

    property string label
    property var icon: null
    property color background: "#FFF5F3FF"
    property color borderColor: "#FFDDD6FE"
    property color foreground: "#FF5B21B6"
    property string caption
    property bool menu: false
    property bool dot: false
    property bool tappable: false
    property string tooltip

    signal tapped(Item anchor)

    implicitWidth: Math.max(box.width, captionLabel.visible ? captionLabel.implicitWidth : 0)
    implicitHeight: box.height + (captionLabel.visible ? captionLabel.implicitHeight + 1 : 0)

    Rectangle {
        id: box
        objectName: "pieceChip"
        width: Math.min(row.implicitWidth + 12, 220)
        height: 20
        radius: 6
        border.width: 1
        border.color: root.borderColor
        color: root.tappable && hover.hovered ? Qt.tint(root.background, Qt.rgba(root.borderColor.r, root.borderColor.g, root.borderColor.b, 0.45)) : root.background

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            x: 6
            spacing: 4
            Rectangle {
                visible: root.dot
                anchors.verticalCenter: parent.verticalCenter
                width: 6; height: 6; radius: 3
                color: "#FFF59E0B"
            }
            ZvIcon {
                visible: !root.dot && root.icon !== null
                anchors.verticalCenter: parent.verticalCenter
                icon: root.icon
                size: 9
                color: root.foreground
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 170)
                text: root.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                textStyle: ZvText.sans(root.foreground, 10, 600)
            }
            ZvIcon {
                visible: root.menu
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xF078)
                size: 7
                color: root.foreground
            }
        }
        ZvHover { id: hover; anchors.fill: parent; focusRadius: 6; active: root.tappable; onTapped: root.tapped(box) }
        ZvTooltip { text: root.tooltip }
    }
    ZvLabel {
        id: captionLabel
        anchors.top: box.bottom
        anchors.topMargin: 1
        visible: root.caption !== ""
        text: root.caption
        textFormat: Text.PlainText
        textStyle: ZvText.sans("#FF9CA3AF", 9)
    }
}
