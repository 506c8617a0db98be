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
    readonly property var tileInfo: entry ? DashboardCatalog.tileInfo(entry.id) : null
    readonly property bool canShrink: entry !== undefined && entry !== null && DashboardCatalog.minSpan(entry.id) < entry.span
    readonly property bool canGrow: entry !== undefined && entry !== null && entry.span <= 11
    // The bar never runs wider than its tile (four key figures side by side leave little room): the title gives way.
    property real maxWidth: Infinity
    // Below the full bar's width the title gives way first, then the width label, then the two width steps (the
    // right edge still resizes); the sum is of the parts' own widths.
    readonly property real fullChrome: 12 + 12 + grip.width + 6 + hideDivider.width + hideButton.width
        + (multiColumn ? stepDivider.width + shrinkButton.width + spanLabel.width + growButton.width : 0)
    readonly property bool showSpanLabel: multiColumn && maxWidth >= fullChrome
    readonly property bool showSteps: multiColumn && maxWidth >= fullChrome - spanLabel.width
    readonly property real chrome: fullChrome - (multiColumn && !showSpanLabel ? spanLabel.width : 0)
        - (multiColumn && !showSteps ? stepDivider.width + shrinkButton.width + growButton.width : 0)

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
            width: 12 + grip.width + (title.visible ? 6 + title.width : 0)
            height: 26
            Row {
                id: handleRow
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ZvIcon { id: grip; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF0B2); size: 11; color: ZvTheme.accent }
                ZvLabel {
                    id: title
                    objectName: "dashboardToolbarTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, Math.min(implicitWidth, 170, bar.maxWidth - bar.chrome))
                    visible: width >= 12
                    text: bar.tileInfo ? qsTr(bar.tileInfo.sourceTitle) : ""
                    textStyle: ZvText.xs(ZvTheme.textPrimary, 600)
                    elide: Text.ElideRight
                }
            }
            ZvTooltip { text: qsTr("Déplacer") }
            DashboardTileDragSource {
                tileId: bar.entry ? bar.entry.id : ""
                feedback: Component { DashboardTileDragFeedback { tileInfo: bar.tileInfo } }
                onDragMoved: p => bar.dragMoved(p)
            }
        }

        Item {
            id: stepDivider
            visible: bar.showSteps
            width: 9
            height: 26
            Rectangle { anchors.centerIn: parent; width: 1; height: 16; color: ZvTheme.border }
        }
        ZvIconButton {
            id: shrinkButton
            objectName: "dashboardShrink"
            visible: bar.showSteps
            anchors.verticalCenter: parent.verticalCenter
            size: 26
            iconSize: 11
            icon: ZvIcons.solid(0xF068)
            tooltip: qsTr("Réduire")
            enabled: bar.canShrink
            onClicked: bar.controller.stepSpan(bar.entry.id, -1)
        }
        ZvLabel {
            id: spanLabel
            objectName: "dashboardSpanLabel"
            visible: bar.showSpanLabel
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            horizontalAlignment: Text.AlignHCenter
            text: bar.entry ? DashboardCatalog.spanLabel(bar.entry.span) : ""
            textStyle: ZvText.sans(ZvTheme.textPrimary, 11, 700)
        }
        ZvIconButton {
            id: growButton
            objectName: "dashboardGrow"
            visible: bar.showSteps
            anchors.verticalCenter: parent.verticalCenter
            size: 26
            iconSize: 11
            icon: ZvIcons.solid(0x002B)
            tooltip: qsTr("Agrandir")
            enabled: bar.canGrow
            onClicked: bar.controller.stepSpan(bar.entry.id, 1)
        }
        Item {
            id: hideDivider
            width: 9
            height: 26
            Rectangle { anchors.centerIn: parent; width: 1; height: 16; color: ZvTheme.border }
        }
        ZvIconButton {
            id: hideButton
            objectName: "dashboardToolbarHide"
            anchors.verticalCenter: parent.verticalCenter
            size: 26
            iconSize: 11
            icon: ZvIcons.regular(0xF070)
            hoverIconColor: "#EF4444"
            tooltip: qsTr("Masquer")
            onClicked: bar.controller.hide(bar.entry.id)
        }
    }
}
