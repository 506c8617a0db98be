import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// What a tile without data shows in edit mode, so that it can still be moved, resized or hidden.
Rectangle {
    objectName: "dashboardTileEmpty"
    implicitHeight: 84
    radius: 14
    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F9FAFB"
    border.color: ZvTheme.border
    border.width: 1

    Row {
        anchors.centerIn: parent
        spacing: 8
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF01C); size: 13; color: ZvTheme.textFaint }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Aucune donnée pour le moment"); textStyle: ZvText.xs(ZvTheme.textFaint, 500) }
    }
}
