import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Dashboard

// The customise panel of edit mode: the display of the key figures and of the bank tile, the
// mini-map to reorder the page, the hidden tiles (shown again by a button or by dragging them
// onto the grid) and the unavailable ones, the reset and "Terminer". A grid tile dropped on the
// panel is hidden.
Rectangle {
    id: drawer

    property DashboardLayoutController controller
    property bool isAdmin: false
    // Catalogue id → the short French text under a tile that is not available.
    property var reasonFor: null
    readonly property bool dropHovered: hideZone.containsDrag
    readonly property int revision: controller ? controller.revision : 0

    signal dragMoved(point globalPosition)

    objectName: "dashboardCustomiseDrawer"
    implicitWidth: 320
    color: ZvTheme.surface

    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        color: Qt.rgba(0x11 / 255, 0x18 / 255, 0x27 / 255, 0.12)
        blur: 30
        offsetX: -8
        z: -1
    }
    Rectangle {
        anchors.fill: parent
        color: ZvTheme.surface
    }
    Rectangle {
        width: drawer.dropHovered ? 2 : 1
        height: parent.height
        color: drawer.dropHovered ? "#A78BFA" : ZvTheme.border
        z: 2
        Behavior on width { NumberAnimation { duration: 150 } }
    }

    DropArea {
        id: hideZone
        objectName: "dashboardHideZone"
        anchors.fill: parent
        keys: ["orvantis-dashboard"]
        onEntered: drag => {
            const payload = drag.source ? drag.source.payload : null;
            if (!payload || payload.fromHidden || payload.fromMiniMap)
                drag.accepted = false;
        }
        onDropped: drop => {
            const payload = drop.source ? drop.source.payload : null;
            if (!payload || payload.fromHidden || payload.fromMiniMap)
                return;
            drawer.controller.hide(payload.id);
            drop.accept();
        }
    }

    Item {
        id: head
        width: parent.width
        height: headColumn.implicitHeight + 28
        Column {
            id: headColumn
            x: 16
            y: 14
            width: parent.width - 16 - 10 - 36
            spacing: 4
            Row {
                spacing: 8
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF009); size: 14; color: "#5902A9" }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Personnaliser"); textStyle: ZvText.base(ZvTheme.textPrimary, 700) }
            }
            ZvLabel {
                width: parent.width
                text: qsTr("Glissez, redimensionnez, masquez : la disposition est enregistrée pour ce dossier.")
                textStyle: ZvText.xs(ZvTheme.textMuted)
                wrapMode: Text.WordWrap
            }
        }
        ZvIconButton {
            objectName: "dashboardDrawerClose"
            x: parent.width - width - 10
            y: 14
            size: 32
            iconSize: 14
            icon: ZvIcons.solid(0xF00D)
            tooltip: qsTr("Terminer")
            onClicked: drawer.controller.setEditing(false)
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
    }

    Flickable {
        id: bodyView
        anchors.top: head.bottom
        anchors.bottom: foot.top
        width: parent.width
        contentHeight: bodyColumn.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: bodyColumn
            x: 16
            y: 16
            width: bodyView.width - 32
            spacing: 20

            Column {
                width: parent.width
                spacing: 8
                DashboardCustomiseSectionTitle { icon: ZvIcons.solid(0xE473); title: qsTr("Indicateurs clés") }
                ZvDemoTarget {
                    targetId: "dashboard.customize.statsMode"
                    width: parent.width
                    height: statsChips.implicitHeight
                    DashboardStatsModeSegment {
                        id: statsChips
                        width: parent.width
                        objectName: "dashboardDrawerStats"
                        controller: drawer.controller
                    }
                }
            }
            Column {
                width: parent.width
                spacing: 8
                DashboardCustomiseSectionTitle { icon: ZvIcons.solid(0xF19C); title: qsTr("Liaison bancaire") }
                DashboardBankModeSegment {
                    objectName: "dashboardDrawerBank"
                    width: parent.width
                    controller: drawer.controller
                }
            }
            Column {
                width: parent.width
                spacing: 8
                DashboardCustomiseSectionTitle { icon: ZvIcons.solid(0xF009); title: qsTr("Ordre des sections") }
                ZvDemoTarget {
                    targetId: "dashboard.customize.map"
                    width: parent.width
                    height: miniMap.implicitHeight
                    DashboardMiniMap {
                        id: miniMap
                        width: parent.width
                        controller: drawer.controller
                        onDragMoved: p => drawer.dragMoved(p)
                    }
                    ZvTooltip { text: qsTr("Glissez les blocs pour réorganiser · clic = aller au widget") }
                }
            }
            Column {
                width: parent.width
                spacing: 8
                DashboardCustomiseSectionTitle {
                    objectName: "dashboardHiddenTitle"
                    icon: ZvIcons.regular(0xF070)
                    title: qsTr("Widgets masqués")
                    count: (drawer.revision, drawer.controller ? drawer.controller.hidden.count : 0)
                }
                Rectangle {
                    objectName: "dashboardHiddenList"
                    width: parent.width
                    height: hiddenColumn.implicitHeight + 12
                    radius: 12
                    color: drawer.dropHovered ? Qt.rgba(0x8B / 255, 0x5C / 255, 0xF6 / 255, 0.08) : "transparent"
                    border.color: drawer.dropHovered ? "#A78BFA" : ZvTheme.border
                    border.width: 1
                    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                    Column {
                        id: hiddenColumn
                        x: 6
                        y: 6
                        width: parent.width - 12
                        Item {
                            objectName: "dashboardAllShown"
                            visible: drawer.controller ? drawer.controller.hidden.empty : true
                            width: parent.width
                            height: visible ? 40 : 0
                            Row {
                                x: 6
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF058); size: 12; color: "#10B981" }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Tous les widgets sont affichés"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                            }
                        }
                        Repeater {
                            model: drawer.controller ? drawer.controller.hidden : []
                            delegate: DashboardCustomiseHiddenItem {
                                required property var modelData
                                width: hiddenColumn.width
                                controller: drawer.controller
                                entry: modelData
                                onDragMoved: p => drawer.dragMoved(p)
                            }
                        }
                        Repeater {
                            model: drawer.controller ? drawer.controller.unavailable : []
                            delegate: Item {
                                required property var modelData
                                readonly property var tileInfo: DashboardCatalog.tileInfo(modelData.id)
                                objectName: "dashboardUnavailable-" + modelData.id
                                width: hiddenColumn.width
                                height: unavailableColumn.implicitHeight + 8
                                opacity: 0.55
                                ZvIcon { x: 6; anchors.verticalCenter: parent.verticalCenter; icon: parent.tileInfo ? parent.tileInfo.icon : null; size: 12; color: ZvTheme.textFaint }
                                Column {
                                    id: unavailableColumn
                                    x: 28
                                    y: 4
                                    width: parent.width - 28 - 24
                                    ZvLabel { width: parent.width; text: parent.parent.tileInfo ? qsTr(parent.parent.tileInfo.sourceTitle) : ""; textStyle: ZvText.sans(ZvTheme.textSecondary, 12, 500, 16); elide: Text.ElideRight }
                                    ZvLabel {
                                        width: parent.width
                                        text: typeof drawer.reasonFor === "function" ? qsTr(drawer.reasonFor(parent.parent.modelData.id) || "") : ""
                                        textStyle: ZvText.sans(ZvTheme.textFaint, 10, 400)
                                        elide: Text.ElideRight
                                    }
                                }
                                ZvIcon { x: parent.width - 17; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF023); size: 11; color: ZvTheme.textFaint }
                            }
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: hintRow.implicitHeight + 24
                radius: 12
                color: Qt.rgba(ZvTheme.accentSoft.r, ZvTheme.accentSoft.g, ZvTheme.accentSoft.b, ZvTheme.isDark ? 0.15 : 0.6)
                Row {
                    id: hintRow
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 10
                    ZvIcon { icon: ZvIcons.regular(0xF0EB); size: 14; color: "#5902A9" }
                    ZvLabel {
                        width: parent.width - 24
                        text: qsTr("Glissez un widget dans cette zone pour le masquer, ou de cette zone vers le tableau pour le réafficher. Tirez le bord droit d’un widget pour changer sa largeur.")
                        textStyle: ZvText.sans(ZvTheme.textSecondary, 11)
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }

    Item {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        height: buttons.implicitHeight + 24
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        Flow {
            id: buttons
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            layoutDirection: Qt.RightToLeft
            ZvButton {
                objectName: "dashboardDrawerDone"
                label: qsTr("Terminer")
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF00C)
                onClicked: drawer.controller.setEditing(false)
            }
            ZvButton {
                objectName: "dashboardDrawerTemplate"
                visible: drawer.isAdmin
                enabled: false
                label: qsTr("Définir comme modèle par défaut")
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF009)
                tooltip: qsTr("Disponible prochainement dans l'application : utilisez le tableau de bord web pour définir le modèle par défaut.")
            }
            ZvButton {
                objectName: "dashboardDrawerReset"
                label: qsTr("Réinitialiser")
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF2EA)
                onClicked: drawer.controller.confirmReset()
            }
        }
    }
}
