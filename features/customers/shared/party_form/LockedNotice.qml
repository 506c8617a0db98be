import QtQuick
import Orvantis.Ui

// A tappable amber notice for a setting that is managed elsewhere: a lock, the text and a chevron.
// A tap anywhere on it emits clicked().
Rectangle {
    id: root

    property string text
    signal clicked()

    objectName: "lockedNotice"
    implicitWidth: 320
    implicitHeight: Math.max(46, label.implicitHeight + 20)
    radius: 12
    color: area.hovered ? "#FFFEF3C7" : "#FFFFFBEB"
    border.color: "#FFFCD34D"
    border.width: 1

    ZvIcon {
        id: lock
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        size: 14
        color: "#FFB45309"
        icon: ZvIcons.solid(0xF023)
    }
    ZvLabel {
        id: label
        anchors.left: lock.right
        anchors.leftMargin: 10
        anchors.right: chevron.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr(root.text)
        textStyle: ZvText.xs("#FF92400E", 500)
        wrapMode: Text.Wrap
    }
    ZvIcon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        size: 12
        color: "#FFB45309"
        icon: ZvIcons.solid(0xF054)
    }
    ZvHover {
        id: area
        anchors.fill: parent
        onTapped: root.clicked()
    }
}
