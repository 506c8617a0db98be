import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The small card under the pointer while a tile is dragged: its icon and title on a violet-edged card.
Item {
    id: root

    property var tileInfo

    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 20

    ZvBoxShadow {
        anchors.fill: card
        anchors.margins: -extent
        radius: 14
        color: Qt.rgba(0x58 / 255, 0x1C / 255, 0x87 / 255, 0.25)
        blur: 24
        offsetY: 10
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 14
        color: ZvTheme.surface
        border.color: "#A78BFA"
        border.width: 1.5
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.tileInfo ? root.tileInfo.icon : null; size: 13; color: ZvTheme.accent }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.tileInfo ? qsTr(root.tileInfo.sourceTitle) : ""; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
    }
}
