import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Dashboard

// The home page after sign-in ("/dashboard"): the header with the period, then the tiles' grid, or the placeholder
// during the first load, or the error panel when the first summary failed. A reload with data on screen keeps the
// grid and shows the "Chargement..." pill. The data controller lives as long as the page.
Rectangle {
    id: root

    readonly property alias controller: dataController
    // The layout controller of the grid (editing, visible tiles); none until the grid provides one.
    property var layoutController: null
    readonly property bool layoutLoaded: layoutController ? layoutController.loaded !== false : true
    readonly property bool editing: layoutController ? layoutController.editing === true : false

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: windowWidth < 768
    readonly property bool wide: windowWidth >= 1024
    readonly property real margin: mobile ? 16 : 24
    readonly property bool drawerDocked: editing && wide
    readonly property bool showError: dataController.hasError && !dataController.hasSummary
    readonly property bool showPlaceholder: !showError && ((dataController.loading && !dataController.hasSummary) || !layoutLoaded)

    // The tiles of the grid in their default order (the layout controller's visible tiles once it is there).
    readonly property var tileIds: layoutController && layoutController.visibleIds ? layoutController.visibleIds
        : ["today-tasks", "stats-overview", "charts", "balance", "bank-link", "transactions", "unpaid", "agenda-events", "best-seller",
           "top-customers"]

    objectName: "dashboardPage"
    color: ZvTheme.pageBg

    DashboardController {
        id: dataController
        objectName: "dashboardController"
        repositories: AppServices.repositories
        session: AppServices.session
        prefs: AppServices.prefs
        shopKey: ShellController.shop ? ShellController.shop.currentShopId : null
    }
    Component.onDestruction: dataController.dispose()

    // The tours' way to open and close the customise panel (edit mode).
    DashboardLayoutDemoHandle {
        layoutController: root.layoutController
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

    // The card of a tile id; an id without a card gets an empty box.
    function tileComponent(id) {
        switch (id) {
        case "charts":
            return salesChartTile;
        case "today-tasks":
        case "agenda-events":
        case "credits":
        case "payment-plans":
        case "monthly-expenses":
        case "additional":
        case "top-customers":
        case "top-postal-codes":
            return cardTile;
        case "":
            return emptyTile;
        default:
            return genericTile;
        }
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

    Connections {
        target: root.layoutController
        ignoreUnknownSignals: true
        function onEditingChanged() {
            if (root.mobile && root.editing)
                Qt.callLater(() => root.layoutController.setEditing(false));
        }
    }

    Flickable {
        id: scroll
        objectName: "dashboardScroll"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: parent.width - (root.drawerDocked ? 320 : 0)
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
                    layoutController: root.layoutController
                    compact: root.mobile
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

    // The reload pill over a dashboard that already shows data.
    Rectangle {
        objectName: "dashboardLoadingPill"
        visible: dataController.loading && dataController.hasSummary
        anchors.top: parent.top
        anchors.topMargin: root.margin + 76
        anchors.right: parent.right
        anchors.rightMargin: root.margin + 8 + (root.drawerDocked ? 320 : 0)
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
                        action: () => dataController.reload()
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

    // A plain grid: every tile at full width on a phone, two columns otherwise (the wide chart across both).
    Component {
        id: grid
        Flow {
            id: flow
            objectName: "dashboardGrid"
            spacing: 20
            readonly property real half: root.mobile ? width : (width - spacing) / 2
            Repeater {
                model: root.tileIds.filter(id => root.isTileAvailable(id))
                delegate: Loader {
                    required property string modelData
                    objectName: "tile-" + modelData
                    width: modelData === "charts" || modelData === "stats-overview" || modelData === "today-tasks" ? flow.width : flow.half
                    sourceComponent: root.tileComponent(modelData)
                    onLoaded: if (item && item.tileId !== undefined) item.tileId = modelData
                }
            }
        }
    }

    Component {
        id: salesChartTile
        ZvDemoTarget {
            targetId: "dashboard.chart"
            height: chartCard.implicitHeight
            DashboardSalesChartCard { id: chartCard; width: parent.width; controller: dataController }
        }
    }
    Component {
        id: cardTile
        DashboardCardTile { controller: dataController }
    }
    Component {
        id: emptyTile
        Item { width: 0; height: 0 }
    }
    Component {
        id: genericTile
        ZvCard {
            property string tileId
            title: tileId
            Item { width: 1; height: 60 }
        }
    }
}
