import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// The loaded customer's page: the header, the tab bar and the selected tab.
Column {
    id: root

    property CustomerShowPageState pageState
    readonly property var header: pageState ? pageState.header : ({})

    signal navigate(string path)
    signal back()

    objectName: "customerShowContent"
    spacing: 16

    ZvDemoTarget {
        targetId: "customers.show.header"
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
                    objectName: "customerShowEdit"
                    label: qsTr("Modifier")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF304)
                    onClicked: root.navigate(root.pageState.editPath())
                },
                ZvButton {
                    objectName: "customerShowInvoice"
                    label: qsTr("Créer une facture")
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF067)
                    onClicked: root.navigate(root.pageState.newInvoicePath())
                },
                ZvDropdownMenu {
                    id: menu
                    objectName: "customerShowMenu"
                    menuWidth: 220
                    alignRight: true
                    entries: root.header.email ? [quoteEntry, peppolEntry, mailEntry, divider, deleteEntry] : [quoteEntry, peppolEntry, divider, deleteEntry]
                    ZvIconButton {
                        objectName: "customerShowMore"
                        size: 32
                        icon: ZvIcons.solid(0xF141)
                        onClicked: menu.open()
                    }
                }
            ]
        }
    }

    property ZvMenuItem quoteEntry: ZvMenuItem { label: qsTr("Créer un devis"); onTriggered: root.navigate(root.pageState.newQuotePath()) }
    property ZvMenuItem peppolEntry: ZvMenuItem {
        label: root.pageState && root.pageState.verifying ? qsTr("Vérification...") : qsTr("Vérifier sur Peppol")
        enabled: !(root.pageState && root.pageState.verifying)
        onTriggered: root.pageState.verifyPeppol()
    }
    property ZvMenuItem mailEntry: ZvMenuItem { label: qsTr("Envoyer un e-mail"); onTriggered: PartyShowViews.openMail(AppServices.pageContext, root.header.email) }
    property ZvMenuDivider divider: ZvMenuDivider { }
    property ZvMenuItem deleteEntry: ZvMenuItem { label: qsTr("Supprimer"); danger: true; onTriggered: root.pageState.deleteCustomer() }

    ZvCard {
        objectName: "customerShowTabsCard"
        width: parent.width
        padding: 0
        ZvUnderlineTabs {
            objectName: "customerShowTabs"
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
        objectName: "customerShowTab"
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
        CustomerShowInfoTab { pageState: root.pageState }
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
            objectName: "customerShowStats"
            spacing: 24
            PartyStatsRow {
                width: parent.width
                stats: root.pageState.stats
                documentCount: root.pageState.documentCount
                read: root.pageState.detailRead
                turnoverLabel: qsTr("Chiffre d'affaires")
            }
            PartyDetailError {
                visible: root.pageState.detailError !== ""
                width: parent.width
                pageState: root.pageState
            }
            PartySeriesCard {
                visible: root.pageState.detailRead
                width: parent.width
                title: qsTr("Chiffre d'affaires par mois")
                series: root.pageState.series
            }
        }
    }
}
