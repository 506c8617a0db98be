import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Suppliers

// The loaded supplier's page: the header, the tab bar and the selected tab.
Column {
    id: root

    property SupplierShowPageState pageState
    readonly property var header: pageState ? pageState.header : ({})

    signal navigate(string path)
    signal back()

    objectName: "supplierShowContent"
    spacing: 16

    ZvDemoTarget {
        targetId: "suppliers.show.header"
        width: parent.width
        height: showHeader.implicitHeight
        PartyShowHeader {
            id: showHeader
            width: parent.width
            name: root.header.name || ""
            imageUrl: root.header.imageUrl || ""
            code: root.header.code || ""
            archived: root.header.archived === true
            peppolIdentity: root.header.peppolIdentity || ""
            countryCode: root.header.countryCode || ""
            countryName: root.header.countryName || ""
            email: root.header.email || ""
            phone: root.header.phone || ""
            vatNumber: root.header.vatNumber || ""
            onBack: root.back()
            actions: [
                ZvButton {
                    objectName: "supplierShowEdit"
                    label: qsTr("Modifier")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF304)
                    onClicked: root.navigate(root.pageState.editPath())
                },
                ZvButton {
                    objectName: "supplierShowPurchase"
                    label: qsTr("Nouvel achat")
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF067)
                    onClicked: root.navigate(root.pageState.newPurchasePath())
                },
                ZvDropdownMenu {
                    id: menu
                    objectName: "supplierShowMenu"
                    menuWidth: 220
                    alignRight: true
                    entries: [webEntry, mailEntry, divider, deleteEntry].filter((entry) => (entry !== webEntry || !!root.header.website) && (entry !== mailEntry || !!root.header.email))
                    ZvIconButton {
                        objectName: "supplierShowMore"
                        size: 32
                        icon: ZvIcons.solid(0xF141)
                        onClicked: menu.open()
                    }
                }
            ]
        }
    }

    property ZvMenuItem webEntry: ZvMenuItem { label: qsTr("Site web"); icon: ZvIcons.solid(0xF0AC); onTriggered: PartyShowViews.openWeb(AppServices.pageContext, root.pageState.websiteUrl(root.header.website)) }
    property ZvMenuItem mailEntry: ZvMenuItem { label: qsTr("Envoyer un e-mail"); icon: ZvIcons.solid(0xF0E0); onTriggered: PartyShowViews.openMail(AppServices.pageContext, root.header.email) }
    property ZvMenuDivider divider: ZvMenuDivider { }
    property ZvMenuItem deleteEntry: ZvMenuItem { label: qsTr("Supprimer"); icon: ZvIcons.solid(0xF1F8); danger: true; onTriggered: root.pageState.deleteSupplier() }

    ZvCard {
        objectName: "supplierShowTabsCard"
        width: parent.width
        padding: 0
        ZvUnderlineTabs {
            objectName: "supplierShowTabs"
            width: parent.width
            scrollable: true
            selectedIndex: root.pageState ? root.pageState.tab : 0
            tabs: [
                { "label": "Informations", "icon": ZvIcons.solid(0xF05A) },
                { "label": "Documents", "icon": ZvIcons.solid(0xF15C), "count": root.pageState && root.pageState.detailRead ? root.pageState.documentCount : null },
                { "label": "Transactions", "icon": ZvIcons.solid(0xF543) },
                { "label": "Statistiques", "icon": ZvIcons.solid(0xF080) }
            ]
            onChanged: (index) => root.pageState.selectTab(index)
        }
    }

    Loader {
        objectName: "supplierShowTab"
        width: parent.width
        sourceComponent: {
            switch (root.pageState ? root.pageState.tab : 0) {
            // A detail that could not be read shows its error in the tabs that list it, never an empty list.
            case 1: return root.pageState && root.pageState.detailError !== "" ? detailErrorTab : documentsTab;
            case 2: return root.pageState && root.pageState.detailError !== "" ? detailErrorTab : transactionsTab;
            case 3: return statsTab;
            default: return infoTab;
            }
        }
    }

    Component {
        id: infoTab
        SupplierShowInfoTab { pageState: root.pageState }
    }
    Component {
        id: detailErrorTab
        PartyDetailError { pageState: root.pageState }
    }
    Component {
        id: documentsTab
        PartyDocumentsTable {
            documents: root.pageState.documents
            loading: !root.pageState.detailRead
            onOpenRequested: (path) => root.navigate(path)
        }
    }
    Component {
        id: transactionsTab
        PartyTransactionsTable {
            transactions: root.pageState.transactions
            loading: root.pageState.transactionsLoading
            error: root.pageState.transactionsError
            hasError: root.pageState.hasTransactionsError
            onRetry: root.pageState.loadTransactions()
        }
    }
    Component {
        id: statsTab
        Column {
            objectName: "supplierShowStats"
            spacing: 24
            PartyStatsRow {
                width: parent.width
                stats: root.pageState.stats
                documentCount: root.pageState.documentCount
                read: root.pageState.detailRead
                turnoverLabel: qsTr("Total des achats")
            }
            PartyDetailError {
                visible: root.pageState.detailError !== ""
                width: parent.width
                pageState: root.pageState
            }
            PartySeriesCard {
                visible: root.pageState.detailRead
                width: parent.width
                title: qsTr("Achats par mois")
                series: root.pageState.series
            }
        }
    }
}
