import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// A hidden tile in the customise panel: "Afficher" shows it again, dragging it onto the grid or
// the mini-map shows it at the drop place.
Rectangle {
    id: item

    property DashboardLayoutController controller
    property var entry
    readonly property var tileInfo: entry ? DashboardCatalog.tileInfo(entry.id) : null

    signal dragMoved(point globalPosition)

    objectName: "dashboardHiddenItem-" + (entry ? entry.id : "")
    height: 38
    radius: 10
    color: hover.hovered ? ZvTheme.hover : ZvTheme.surface
    border.color: ZvTheme.border
    border.width: 1
    opacity: drag.dragging ? 0.35 : 1

    HoverHandler { id: hover }

    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF58E); size: 10; color: ZvTheme.textFaint }
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: item.tileInfo ? item.tileInfo.icon : null; size: 12; color: ZvTheme.accent }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: item.width - 10 - 6 - 26 - 10 - 12 - 24
            text: item.tileInfo ? qsTr(item.tileInfo.sourceTitle) : ""
            textStyle: ZvText.xs(ZvTheme.textPrimary, 500)
            elide: Text.ElideRight
        }
    }
    DashboardTileDragSource {
        id: drag
        tileId: item.entry ? item.entry.id : ""
        fromHidden: true
        feedbackOpacity: 0.92
        hotSpot: Qt.point(0, 0)
        feedback: Component {
            Rectangle {
                implicitWidth: 260
                implicitHeight: 38
                radius: 10
                color: ZvTheme.surface
                border.color: ZvTheme.border
                Row {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: item.tileInfo ? item.tileInfo.icon : null; size: 12; color: ZvTheme.accent }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: item.tileInfo ? qsTr(item.tileInfo.sourceTitle) : ""; textStyle: ZvText.xs(ZvTheme.textPrimary, 500) }
                }
            }
        }
        onDragMoved: p => item.dragMoved(p)
    }
    ZvIconButton {
        objectName: "dashboardHiddenShow"
        x: item.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        size: 26
        iconSize: 11
        icon: ZvIcons.solid(0x002B)
        tooltip: qsTr("Afficher")
        onClicked: item.controller.show(item.entry.id)
    }
}
