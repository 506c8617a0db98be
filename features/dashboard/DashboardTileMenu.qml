import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The entries of a tile's options menu: its title, "Déplacer / réorganiser", the width chips on
// the wide grid, the display modes of the key figures or of the bank tile, and "Masquer" (with
// an undo toast). The grid makes one per opening and hands `entries` to ZvOverlays.menu.
QtObject {
    id: menu

    property DashboardLayoutController controller
    property string tileId
    property bool multiColumn: true

    readonly property var tileInfo: DashboardCatalog.tileInfo(tileId)
    readonly property bool statKind: tileInfo ? tileInfo.statKind : false
    readonly property bool hasEntry: controller ? (controller.revision, controller.entry(tileId) !== undefined && controller.entry(tileId) !== null) : false

    property ZvMenuSection title: ZvMenuSection { label: menu.tileInfo ? menu.tileInfo.sourceTitle : "" }
    property ZvMenuItem arrange: ZvMenuItem {
        objectName: "dashboardMenuArrange"
        label: "Déplacer / réorganiser"
        icon: ZvIcons.solid(0xF0B2)
        trailing: hintComponent
        onTriggered: {
            menu.controller.setEditing(true);
            menu.controller.focus(menu.tileId);
            const controller = menu.controller;
            const id = menu.tileId;
            Qt.callLater(() => controller.scrollTo(id));
        }
    }
    property ZvMenuCustom widths: ZvMenuCustom { component: widthRow }
    property ZvMenuCustom statsModes: ZvMenuCustom { component: statsRow }
    property ZvMenuCustom bankModes: ZvMenuCustom { component: bankRow }
    property ZvMenuDivider divider: ZvMenuDivider {}
    property ZvMenuItem hide: ZvMenuItem {
        objectName: "dashboardMenuHide"
        label: "Masquer"
        icon: ZvIcons.regular(0xF070)
        danger: true
        onTriggered: menu.controller.hideWithUndo(menu.tileId)
    }

    readonly property var entries: {
        const list = [title, arrange];
        if (multiColumn && hasEntry)
            list.push(widths);
        if (statKind)
            list.push(statsModes);
        if (tileId === "bank-link")
            list.push(bankModes);
        list.push(divider, hide);
        return list;
    }

    // The translation tables see the menu's texts here.
    readonly property var texts: [qsTr("Déplacer / réorganiser"), qsTr("Masquer"), qsTr("4 cartes"), qsTr("Récapitulatif"), qsTr("Bloc"), qsTr("Simplifié"), qsTr("Cartes")]

    property Component hintComponent: Component {
        ZvLabel { text: qsTr("mode canvas"); textStyle: ZvText.xxs(ZvTheme.textFaint) }
    }
    property Component widthRow: Component {
        DashboardTileMenuRow {
            objectName: "dashboardMenuWidths"
            icon: ZvIcons.solid(0xF337)
            label: qsTr("Largeur")
            options: DashboardCatalog.menuWidths(menu.tileId).map(w => ({ "value": w, "label": DashboardCatalog.spanLabel(w) }))
            selected: (menu.controller.revision, menu.controller.entry(menu.tileId) ? menu.controller.entry(menu.tileId).span : -1)
            onChosen: value => menu.controller.setSpan(menu.tileId, value, true)
        }
    }
    property Component statsRow: Component {
        DashboardTileMenuRow {
            objectName: "dashboardMenuStats"
            icon: ZvIcons.solid(0xF009)
            label: qsTr("Affichage")
            options: [{ "value": "cards", "label": "4 cartes" }, { "value": "summary", "label": "Récapitulatif" }, { "value": "hero", "label": "Bloc" }]
            selected: menu.controller.statsMode
            onChosen: value => menu.controller.setStatsMode(value)
        }
    }
    property Component bankRow: Component {
        DashboardTileMenuRow {
            objectName: "dashboardMenuBank"
            icon: ZvIcons.solid(0xF19C)
            label: qsTr("Affichage")
            options: [{ "value": "compact", "label": "Simplifié" }, { "value": "cards", "label": "Cartes" }]
            selected: menu.controller.bankMode
            onChosen: value => menu.controller.setBankMode(value)
        }
    }
}
