import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Dashboard

// The home page after sign-in ("/dashboard"): the header with the period, then the tiles' grid, or the placeholder
// during the first load, or the error panel when the first summary failed. A reload with data on screen keeps the
// grid and shows the "Chargement..." pill. In edit mode the customise panel sits beside the grid on a wide window
// and over the page's right edge on a tablet; a phone leaves edit mode at once and edits in a bottom-sheet list.
// The data controller and the layout controller (on the store of the signed-in user and shop, chosen once) live
// as long as the page.
Rectangle {
    id: root

    readonly property alias controller: dataController
    readonly property alias layoutController: layout
    readonly property bool layoutLoaded: layout.loaded
    readonly property bool editing: layout.editing

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: windowWidth < 768
    readonly property bool wide: windowWidth >= 1024
    readonly property real margin: mobile ? 16 : 24
    readonly property bool drawerDocked: editing && wide
    readonly property bool drawerOverlay: editing && !wide && !mobile
    readonly property bool isAdmin: ShellController.shop ? ShellController.shop.isAdmin === true : false
    readonly property bool showError: dataController.hasError && !dataController.hasSummary
    readonly property bool showPlaceholder: !showError && ((dataController.loading && !dataController.hasSummary) || !layoutLoaded)

    // The tour targets of the tiles that have one.
    readonly property var tileTargets: ({
        "stat-ca": "dashboard.stats",
        "stats-overview": "dashboard.stats",
        "balance": "dashboard.balance",
        "transactions": "dashboard.transactions",
        "unpaid": "dashboard.unpaid"
    })

    objectName: "dashboardPage"
    color: ZvTheme.pageBg

    DashboardController {
        id: dataController
        objectName: "dashboardController"
        context: AppServices.pageContext
        shopKey: ShellController.shop ? ShellController.shop.currentShopId : null
    }

    DashboardLayoutController {
        id: layout
        objectName: "dashboardLayoutController"
        context: AppServices.pageContext
        // The store, and so the saved layout, of the signed-in user and shop.
        userId: {
            const session = dataController.context ? dataController.context.session : null;
            const user = session ? session.user : null;
            return user && user.id !== undefined ? user.id : null;
        }
        shopId: ShellController.shop ? ShellController.shop.currentShopId : null
        availabilityTest: id => root.isTileAvailable(id)
        emptinessTest: id => root.isTileEmpty(id)
    }

    // The today and monthly expenses figures over the data controller, for the emptiness of their tiles.
    DashboardCardFeeds {
        id: pageFeeds
        controller: dataController
    }

    Component.onDestruction: {
        dataController.dispose();
        layout.dispose();
    }

    // What the availability and emptiness tests read (the feeds through pageFeeds below); the other blocks' answers
    // move no tile in or out.
    Connections {
        target: dataController
        function onForbiddenChanged() {
            layout.refresh();
        }
        function onFailedChanged() {
            layout.refresh();
        }
        function onAnalyticsChanged() {
            layout.refresh();
        }
        function onBankStatusChanged() {
            layout.refresh();
        }
        function onCreditsChanged() {
            layout.refresh();
        }
        function onPaymentPlansChanged() {
            layout.refresh();
        }
    }
    Connections {
        target: pageFeeds
        function onChanged() {
            layout.refresh();
        }
    }

    // The tours' way to open and close the customise panel (edit mode).
    DashboardLayoutDemoHandle {
        layoutController: layout
        controller: AppServices.demo
    }

    // Whether a tile is offered at all: the backend refused its feed (403) for the agenda, credits and payment plans.
    function isTileAvailable(id) {
        if (id === "credits")
            return !dataController.isForbidden("credits");
        if (id === "payment-plans")
            return !dataController.isForbidden("payment-plans");
        if (id === "agenda-events")
            return !dataController.isForbidden("agenda");
        return true;
    }

    // Whether a feed's last read failed: its card stays and says so rather than leave the grid.
    function feedFailed(key) {
        return dataController.failed.indexOf(key) >= 0;
    }

    // Whether a tile has nothing to show: outside edit mode the grid leaves it out.
    function isTileEmpty(id) {
        switch (id) {
        case "today-tasks":
            return pageFeeds.todayEmpty && !feedFailed("todo") && !feedFailed("agenda") && !feedFailed("vat");
        case "monthly-expenses":
            return pageFeeds.monthlyFigures.empty === true && !feedFailed("credits") && !feedFailed("payment-plans") && !feedFailed("fixed-charges");
        case "best-seller":
            return !dataController.analyticsLoading && dataController.analytics.bestSellers.length === 0 && !feedFailed("analytics");
        case "top-customers":
            return !dataController.analyticsLoading && dataController.analytics.topCustomers.length === 0 && !feedFailed("analytics");
        case "top-postal-codes":
            return !dataController.analyticsLoading && dataController.analytics.topZones.length === 0 && !feedFailed("analytics");
        case "bank-link":
            return (dataController.bankStatus === undefined || dataController.bankStatus === null) && !feedFailed("bank");
        case "credits":
            return !dataController.creditsLoaded && !feedFailed("credits");
        case "payment-plans":
            return !dataController.paymentPlansLoaded && !feedFailed("payment-plans");
        default:
            return false;
        }
    }

    // The short text under a tile that is not offered (French, translated where it is shown).
    function reasonFor(id) {
        if (id === "bank-link")
            return "Liaison bancaire non activée";
        return "Accès non autorisé";
    }

    // The card of a tile id: the sales chart, or the card tile (an id without a card there gives an empty box).
    function tileComponent(id) {
        if (id === "charts")
            return salesChartTile;
        return root.tileTargets[id] !== undefined ? targetCardTile : cardTile;
    }

    // The narrow-screen layout editor: a bottom sheet with the display modes and the list of tiles.
    function showListEditor() {
        return ZvOverlays.bottomSheet(listEditor, {
            "title": "Personnaliser",
            "subtitle": "Glissez, redimensionnez, masquez : la disposition est enregistrée pour ce dossier.",
            "icon": ZvIcons.solid(0xF009),
            "actions": [listEditorReset, listEditorDone],
            "properties": { "controller": layout, "reasonFor": root.reasonFor }
        });
    }

    // While a tile is dragged near the top or bottom edge of the view, the page scrolls by 14.
    function dragUpdate(globalPoint) {
        if (!scroll.visible || scroll.height <= 0)
            return;
        const local = scroll.mapFromGlobal(globalPoint.x, globalPoint.y);
        const maxY = Math.max(0, scroll.contentHeight - scroll.height);
        if (local.y < 80)
            scroll.contentY = Math.max(0, scroll.contentY - 14);
        else if (local.y > scroll.height - 80)
            scroll.contentY = Math.min(maxY, scroll.contentY + 14);
    }

    // A phone has no edit mode: it is left again right after the frame that switched it on.
    Connections {
        target: layout
        function onEditingChanged() {
            if (root.mobile && layout.editing)
                ZvLater.call(root, () => layout.setEditing(false));
        }
    }

    Flickable {
        id: scroll
        objectName: "dashboardScroll"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width - dock.width
        contentWidth: width
        contentHeight: content.height + root.margin * 2 + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: root.margin
            y: root.margin
            width: scroll.width - root.margin * 2
            spacing: 20

            ZvDemoTarget {
                targetId: "dashboard.header"
                width: parent.width
                height: header.implicitHeight
                DashboardHeader {
                    id: header
                    width: parent.width
                    controller: dataController
                    layoutController: layout
                    compact: root.mobile
                    onListEditorRequested: root.showListEditor()
                }
            }

            Loader {
                id: body
                objectName: "dashboardBody"
                width: parent.width
                sourceComponent: root.showError ? errorPanel : root.showPlaceholder ? placeholder : grid
            }
        }
    }

    // The docked panel beside the grid on a wide window; its width follows edit mode over 280 ms.
    Item {
        id: dock
        objectName: "dashboardDrawerDock"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.drawerDocked ? 320 : 0
        clip: true
        Behavior on width { NumberAnimation { duration: 280; easing.type: Easing.OutCubic } }

        Loader {
            active: root.drawerDocked || dock.width > 0
            width: 320
            height: parent.height
            sourceComponent: drawer
        }
    }

    // On a tablet the panel lies over the page's right edge, full height.
    Loader {
        objectName: "dashboardDrawerOverlay"
        active: root.drawerOverlay
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 320
        z: 2
        sourceComponent: drawer
    }

    // The reload pill over a dashboard that already shows data.
    Rectangle {
        objectName: "dashboardLoadingPill"
        visible: dataController.loading && dataController.hasSummary
        anchors.top: parent.top
        anchors.topMargin: root.margin + 76
        anchors.right: parent.right
        anchors.rightMargin: root.margin + 8 + (root.drawerDocked ? 320 : 0)
        z: 3
        width: pillRow.implicitWidth + 20
        height: 30
        radius: 15
        color: ZvTheme.surface
        border.color: ZvTheme.border
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 8
            ZvSpinner { size: 14; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Chargement...")
                color: ZvTheme.textSecondary
                font.pixelSize: 12
            }
        }
    }

    // "Disposition enregistrée" after each save, centred over the area left of the docked panel.
    DashboardSavedChip {
        savedTick: layout.savedTick
        x: (root.width - (root.drawerDocked ? 320 : 0) - width) / 2
        y: root.height - 22 - height
        z: 3
    }

    Component {
        id: errorPanel
        ZvCard {
            objectName: "dashboardErrorPanel"
            ZvEmptyState {
                width: parent.width
                icon: ZvIcons.solid(0xF071)
                iconColor: "#EF4444"
                iconBackground: "#FEF2F2"
                title: qsTr("Erreur de chargement")
                message: dataController.error
                action: Component {
                    ZvButton {
                        objectName: "dashboardRetryButton"
                        label: qsTr("Réessayer")
                        variant: ZvButtonVariant.Primary
                        size: ZvButtonSize.Md
                        icon: ZvIcons.solid(0xF2F1)
                        onClicked: dataController.reload()
                    }
                }
            }
        }
    }

    Component {
        id: placeholder
        Column {
            objectName: "dashboardPlaceholder"
            spacing: 20
            ZvStatBlockSkeleton { width: parent.width; columnCount: root.mobile ? 2 : 4; height: 230 }
            ZvCard {
                width: parent.width
                Column {
                    width: parent.width
                    spacing: 12
                    ZvSkeleton { width: parent.width * 0.4; height: 14 }
                    ZvSkeleton { width: parent.width; height: 180 }
                }
            }
            ZvListCardSkeleton { width: parent.width; rows: 5 }
        }
    }

    Component {
        id: grid
        DashboardGrid {
            controller: layout
            cardFor: root.tileComponent
            multiColumn: root.wide
            gap: 20
            onDragMoved: p => root.dragUpdate(p)
        }
    }

    Component {
        id: drawer
        DashboardCustomiseDrawer {
            controller: layout
            isAdmin: root.isAdmin
            reasonFor: root.reasonFor
            onDragMoved: p => root.dragUpdate(p)
        }
    }

    Component {
        id: salesChartTile
        ZvDemoTarget {
            property string tileId
            targetId: "dashboard.chart"
            implicitHeight: chartCard.implicitHeight
            DashboardSalesChartCard { id: chartCard; width: parent.width; controller: dataController }
        }
    }
    Component {
        id: cardTile
        DashboardCardTile { controller: dataController; statsHero: layout.statsMode === "hero"; bankCards: layout.bankMode === "cards" }
    }
    Component {
        id: targetCardTile
        ZvDemoTarget {
            id: target
            property string tileId
            targetId: root.tileTargets[tileId] ?? ""
            implicitHeight: targetCard.implicitHeight
            DashboardCardTile {
                id: targetCard
                width: parent.width
                height: parent.height
                tileId: target.tileId
                controller: dataController
                statsHero: layout.statsMode === "hero"
                bankCards: layout.bankMode === "cards"
            }
        }
    }

    Component {
        id: listEditor
        DashboardListEditor {}
    }
    Component {
        id: listEditorReset
        ZvButton {
            objectName: "dashboardListEditorReset"
            label: qsTr("Réinitialiser")
            variant: ZvButtonVariant.Ghost
            size: ZvButtonSize.Md
            fullWidth: true
            icon: ZvIcons.solid(0xF2EA)
            onClicked: layout.confirmReset()
        }
    }
    Component {
        id: listEditorDone
        ZvButton {
            objectName: "dashboardListEditorDone"
            label: qsTr("Terminer")
            size: ZvButtonSize.Md
            fullWidth: true
            icon: ZvIcons.solid(0xF00C)
            onClicked: ZvOverlay.close(true)
        }
    }
}
