import QtQuick
import Orvantis.Ui

// A button of the multi-selection menu's actions: icon and label in the foreground colour.
Rectangle {
    id: root

    property var icon: null
    property string label
    signal clicked()
    property color foreground: ZvTheme.textPrimary
    property color background: ZvTheme.surfaceAlt

    implicitHeight: 36
    radius: 10
    color: hover.hovered ? Qt.tint(background, Qt.rgba(foreground.r, foreground.g, foreground.b, 0.08)) : background

    Row {
        anchors.centerIn: parent
        spacing: 6
        width: Math.min(implicitWidth, root.width - 12)
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 12; color: root.foreground }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr(root.label)
            textStyle: ZvText.s13(root.foreground, 500)
            elide: Text.ElideRight
        }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        onTapped: root.clicked()
    }
}
