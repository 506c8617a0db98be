import QtQuick
import Orvantis.Ui

// A small tile that selects a group of rows: the icon in its colour above the centred label.
Rectangle {
    id: root

    property var icon: null
    property color tint: ZvTheme.accent
    property string label
    signal clicked()
    property color hoverBackground: ZvTheme.hover

    implicitHeight: 58
    radius: 10
    color: hover.hovered ? hoverBackground : "transparent"
    border.color: hover.hovered ? Qt.rgba(tint.r, tint.g, tint.b, 0.5) : ZvTheme.border

    Column {
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 4
        ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: root.icon; size: 15; color: root.tint }
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr(root.label)
            textStyle: ZvText.xs11(ZvTheme.textPrimary, 500)
            elide: Text.ElideRight
        }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        onTapped: root.clicked()
    }
}
