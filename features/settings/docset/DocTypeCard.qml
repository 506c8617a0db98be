import QtQuick
import Orvantis.Ui

// One document type of the grid: a file tile that grows under the pointer, the label on at most two
// lines and a dot at the corner (green "Actif", grey "Inactif"). The current card has an indigo border.
Rectangle {
    id: root

    property string label
    property bool current: false
    property bool active: false
    signal activated()

    objectName: "documentTypeCard"
    implicitHeight: 128
    height: implicitHeight
    radius: 16
    color: current ? (ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.16) : "#FFEEF2FF") : (hover.hovered ? ZvTheme.hover : ZvTheme.surface)
    border.width: current ? 2 : 1
    border.color: current ? "#FF6366F1" : (hover.hovered ? ZvTheme.borderStrong : ZvTheme.border)
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 180 } }
    Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 180 } }

    ZvIconBox {
        id: tile
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        size: 48
        icon: ZvIcons.solid(0xF15B)
        radius: 14
        iconColor: "#FFFFFFFF"
        gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
        scale: hover.hovered ? 1.05 : 1
        Behavior on scale { NumberAnimation { duration: 180 } }
    }
    ZvLabel {
        anchors.top: tile.bottom
        anchors.topMargin: 10
        x: 8
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        text: root.label
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        textStyle: ZvText.xs(root.current ? "#FF4F46E5" : ZvTheme.textPrimary, 600)
    }
    Rectangle {
        objectName: "documentTypeDot"
        x: parent.width - 18
        y: 10
        width: 8
        height: 8
        radius: 4
        color: root.active ? "#FF10B981" : "#FF9CA3AF"
        ZvTooltip { text: root.active ? qsTr("Actif") : qsTr("Inactif") }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onTapped: root.activated()
    }
}
