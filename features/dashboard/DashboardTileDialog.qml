import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The customise dialog of one tile: its width, the display of the key figures or of the bank
// tile, its position among the visible tiles, hiding it and a jump into edit mode on it. Every
// choice acts at once through the layout controller.
Item {
    id: dialog

    property DashboardLayoutController controller
    property string tileId
    property bool multiColumn: true

    readonly property int revision: controller ? controller.revision : 0
    readonly property var tileInfo: DashboardCatalog.tileInfo(tileId)
    readonly property var entry: (revision, controller ? controller.entry(tileId) : null)
    readonly property var visibleIds: (revision, controller ? controller.visibleIds : [])
    readonly property int index: visibleIds.indexOf(tileId)
    readonly property int count: visibleIds.length
    // What the sections' controls are keyed by: they cross-fade when the span or a display mode changes.
    readonly property string fadeKey: (entry ? entry.span : "") + "|" + (controller ? controller.statsMode + "|" + controller.bankMode : "")

    objectName: "dashboardTileDialog"
    implicitWidth: 384
    implicitHeight: body.implicitHeight + 36

    function close() {
        dialog.ZvOverlay.dismiss();
    }

    Column {
        id: body
        x: 20
        y: 18
        width: dialog.width - 40
        spacing: 16

        Item {
            width: parent.width
            height: 40
            ZvIconBox {
                id: iconBox
                size: 40
                radius: 12
                icon: dialog.tileInfo ? dialog.tileInfo.icon : null
                gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                iconColor: "white"
            }
            Column {
                anchors.left: iconBox.right
                anchors.leftMargin: 12
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                ZvLabel { text: qsTr("Personnaliser la section"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                ZvLabel {
                    objectName: "dashboardDialogTitle"
                    width: parent.width
                    text: dialog.tileInfo ? qsTr(dialog.tileInfo.sourceTitle) : ""
                    textStyle: ZvText.base(ZvTheme.textPrimary, 700)
                    elide: Text.ElideRight
                }
            }
            ZvIconButton {
                id: closeButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                size: 36
                icon: ZvIcons.solid(0xF00D)
                tooltip: qsTr("Fermer")
                onClicked: dialog.close()
            }
        }

        DashboardTileDialogSection {
            fadeKey: dialog.fadeKey
            objectName: "dashboardDialogWidths"
            visible: dialog.multiColumn && dialog.entry !== null && dialog.entry !== undefined
            icon: ZvIcons.solid(0xF337)
            title: qsTr("Largeur")
            ZvChipGroup {
                options: DashboardCatalog.menuWidths(dialog.tileId).map(w => ({ "value": w, "label": DashboardCatalog.spanLabel(w) }))
                selected: dialog.entry ? dialog.entry.span : -1
                onChanged: value => dialog.controller.setSpan(dialog.tileId, value, true)
            }
        }
        DashboardTileDialogSection {
            fadeKey: dialog.fadeKey
            objectName: "dashboardDialogStats"
            visible: dialog.tileInfo ? dialog.tileInfo.statKind : false
            icon: ZvIcons.solid(0xF009)
            title: qsTr("Affichage")
            ZvChipGroup {
                options: [{ "value": "cards", "label": "4 cartes" }, { "value": "summary", "label": "Récapitulatif" }, { "value": "hero", "label": "Bloc" }]
                selected: dialog.controller ? dialog.controller.statsMode : ""
                onChanged: value => dialog.controller.setStatsMode(value)
            }
        }
        DashboardTileDialogSection {
            fadeKey: dialog.fadeKey
            objectName: "dashboardDialogBank"
            visible: dialog.tileId === "bank-link"
            icon: ZvIcons.solid(0xF19C)
            title: qsTr("Affichage")
            ZvChipGroup {
                options: [{ "value": "cards", "label": "Cartes" }, { "value": "compact", "label": "Simplifié" }]
                selected: dialog.controller ? dialog.controller.bankMode : ""
                onChanged: value => dialog.controller.setBankMode(value)
            }
        }
        DashboardTileDialogSection {
            fadeKey: dialog.fadeKey
            objectName: "dashboardDialogPosition"
            visible: dialog.index >= 0
            icon: ZvIcons.solid(0xF0B2)
            title: qsTr("Position")
            Row {
                spacing: 8
                ZvButton {
                    objectName: "dashboardDialogUp"
                    label: qsTr("Monter")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF062)
                    enabled: dialog.index >= 1
                    onClicked: dialog.controller.move(dialog.tileId, dialog.visibleIds[dialog.index - 1])
                }
                ZvButton {
                    objectName: "dashboardDialogDown"
                    label: qsTr("Descendre")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF063)
                    enabled: dialog.index >= 0 && dialog.index < dialog.count - 1
                    onClicked: dialog.controller.move(dialog.tileId, dialog.index + 2 < dialog.count ? dialog.visibleIds[dialog.index + 2] : "")
                }
                ZvLabel {
                    objectName: "dashboardDialogCounter"
                    anchors.verticalCenter: parent.verticalCenter
                    text: (dialog.index + 1) + " / " + dialog.count
                    textStyle: ZvText.xs(ZvTheme.textFaint)
                }
            }
        }

        Item {
            width: parent.width
            height: hideButton.implicitHeight + 4
            ZvButton {
                id: hideButton
                objectName: "dashboardDialogHide"
                y: 4
                label: qsTr("Masquer")
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                icon: ZvIcons.regular(0xF070)
                onClicked: {
                    const controller = dialog.controller;
                    const id = dialog.tileId;
                    dialog.close();
                    controller.hideWithUndo(id);
                }
            }
            Row {
                y: 4
                anchors.right: parent.right
                spacing: 8
                ZvButton {
                    objectName: "dashboardDialogCanvas"
                    label: qsTr("Mode canvas")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF0B2)
                    onClicked: {
                        const controller = dialog.controller;
                        const id = dialog.tileId;
                        dialog.close();
                        controller.setEditing(true);
                        controller.focus(id);
                        Qt.callLater(() => controller.scrollTo(id));
                    }
                }
                ZvButton {
                    objectName: "dashboardDialogDone"
                    label: qsTr("Terminer")
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF00C)
                    onClicked: dialog.close()
                }
            }
        }
    }
}
