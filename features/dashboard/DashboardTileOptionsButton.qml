import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The small round options button of a tile; a tap raises clicked().
Item {
    id: button

    readonly property bool hovered: hover.hovered

    signal clicked()

    objectName: "dashboardTileOptions"
    width: 28
    height: 28

    ZvBoxShadow {
        anchors.fill: circle
        anchors.margins: -extent
        radius: 14
        color: button.hovered ? Qt.rgba(0x8B / 255, 0x5C / 255, 0xF6 / 255, 0.12) : Qt.rgba(0, 0, 0, 0.12)
        blur: button.hovered ? 14 : 8
        offsetY: 3
    }
    Rectangle {
        id: circle
        anchors.fill: parent
        radius: 14
        color: ZvTheme.surface
        border.color: button.hovered ? "#A78BFA" : ZvTheme.border
        border.width: 1
    }
    ZvIcon {
        anchors.centerIn: parent
        icon: ZvIcons.solid(0xF142)
        size: 12
        color: button.hovered ? ZvTheme.accent : ZvTheme.textMuted
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        focusRadius: 14
        onTapped: button.clicked()
    }
}
