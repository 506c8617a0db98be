import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The bar above a tile in edit mode: the move handle (a drag source for the tile), on the wide
// grid the shrink and grow steps around the width label, and "Masquer".
Item {
    id: bar

    property DashboardLayoutController controller
    property var entry
    property bool multiColumn: true
    readonly property var spec: entry ? DashboardCatalog.spec(entry.id) : null
    readonly property bool canShrink: entry !== undefined && entry !== null && DashboardCatalog.minSpan(entry.id) < entry.span
    readonly property bool canGrow: entry !== undefined && entry !== null && entry.span <= 11

    signal dragMoved(point globalPosition)

    objectName: "dashboardToolbar"
    implicitWidth: pill.width
    implicitHeight: pill.height

    ZvBoxShadow {
        anchors.fill: pill
        anchors.margins: -extent
        radius: pill.radius
        color: Qt.rgba(0, 0, 0, 0.06)
        blur: 6
        offsetY: 2
    }
    Rectangle {
        id: pill
        width: content.implicitWidth + 12
        height: 32
        radius: height / 2
        color: ZvTheme.surface
        border.color: ZvTheme.border
        border.width: 1
    }

    Row {
        id: content
        x: 6
        anchors.verticalCenter: pill.verticalCenter
        spacing: 0

        Item {
            id: handle
            objectName: "dashboardToolbarHandle"
            width: handleRow.implicitWidth + 12
            height: 26
            Row {
                id: handleRow
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF0B2); size: 11; color: ZvTheme.accent }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 170)
                    text: bar.spec ? qsTr(bar.spec.sourceTitle) : ""
                    textStyle: ZvText.xs(ZvTheme.textPrimary, 600)
                    elide: Text.ElideRight
                }
            }
            ZvTooltip { text: qsTr("Déplacer") }
            DashboardTileDragSource {
                tileId: bar.entry ? bar.entry.id : ""
                feedback: Component { DashboardTileDragFeedback { spec: bar.spec } }
                onDragMoved: p => bar.dragMoved(p)
            }
        }

        Item {
            visible: bar.multiColumn
            width: 9
            height: 26
            Rectangle { anchors.centerIn: parent; width: 1; height: 16; color: ZvTheme.border }
        }
        ZvIconButton {
            objectName: "dashboardShrink"
            visible: bar.multiColumn
            anchors.verticalCenter: parent.verticalCenter
            size: 26
            iconSize: 11
            icon: ZvIcons.solid(0xF068)
            tooltip: qsTr("Réduire")
            enabled: bar.canShrink
            action: () => bar.controller.stepSpan(bar.entry.id, -1)
        }
        ZvLabel {
            objectName: "dashboardSpanLabel"
            visible: bar.multiColumn
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            horizontalAlignment: Text.AlignHCenter
            text: bar.entry ? DashboardCatalog.spanLabel(bar.entry.span) : ""
            textStyle: ZvText.sans(ZvTheme.textPrimary, 11, 700)
        }
        ZvIconButton {
            objectName: "dashboardGrow"
            visible: bar.multiColumn
            anchors.verticalCenter: parent.verticalCenter
            size: 26
            iconSize: 11
            icon: ZvIcons.solid(0x002B)
            tooltip: qsTr("Agrandir")
            enabled: bar.canGrow
            action: () => bar.controller.stepSpan(bar.entry.id, 1)
        }
        Item {
            width: 9
            height: 26
            Rectangle { anchors.centerIn: parent; width: 1; height: 16; color: ZvTheme.border }
        }
        ZvIconButton {
            objectName: "dashboardToolbarHide"
            anchors.verticalCenter: parent.verticalCenter
            size: 26
            iconSize: 11
            icon: ZvIcons.regular(0xF070)
            hoverIconColor: "#EF4444"
            tooltip: qsTr("Masquer")
            action: () => bar.controller.hide(bar.entry.id)
        }
    }
}
