import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Tags

// The customers of the page shown, in the kit's table: name, code, tags (when a row of the page
// has some), e-mail, phone, status, and the row's buttons with its menu. Sorting and selection go
// to the page state; a row tap opens the customer.
ZvDataTable {
    id: table

    property CustomersListPageState pageState: null

    objectName: "customersTable"
    rows: pageState ? pageState.pageRows : []
    rowKey: (row) => row.id
    selectable: true
    selected: pageState ? pageState.selectedIds : []
    loading: pageState ? pageState.loading && pageState.rowCount === 0 : false
    skeletonRows: 6
    rowHeight: 56
    headerHeight: 40
    card: true
    sort: pageState ? pageState.effectiveSort : table.sort
    actionsAlwaysVisible: true
    actionsWidth: 136
    actionsLabel: qsTr("Actions")

    onSortRequested: (sort) => { if (pageState) pageState.setSort(sort.key, sort.ascending); }
    onSelectionChanged: (keys) => { if (pageState) pageState.selectedIds = keys; }
    onRowTapped: (row, index) => { if (pageState) pageState.open(row.id); }

    columns: pageState && pageState.pageHasTags ? [nameColumn, codeColumn, tagsColumn, emailColumn, phoneColumn, statusColumn]
                                                : [nameColumn, codeColumn, emailColumn, phoneColumn, statusColumn]

    emptyState: Component {
        ZvEmptyState {
            objectName: "customersEmpty"
            icon: ZvIcons.solid(0xF2B9)
            title: qsTr("Aucun client trouvé")
            message: table.pageState && table.pageState.narrowed ? qsTr("Aucun client ne correspond à votre recherche.")
                                                                 : qsTr("Créez votre premier client pour commencer à facturer.")
            action: table.pageState && table.pageState.narrowed ? null : createAction
        }
    }
    Component {
        id: createAction
        ZvButton {
            label: qsTr("Créer")
            icon: ZvIcons.solid(0xF067)
            size: ZvButtonSize.Md
            onClicked: table.pageState.create()
        }
    }

    rowActions: Component {
        PartyRowActions {
            showsView: true
            onViewRequested: table.pageState.open(row.id)
            onEditRequested: table.pageState.edit(row.id)
            onDeleteRequested: table.pageState.remove(row.id)
            entries: [
                ZvMenuItem { label: "Voir la fiche"; icon: ZvIcons.solid(0xF06E); onTriggered: table.pageState.open(row.id) },
                ZvMenuItem { label: "Créer une facture"; icon: ZvIcons.solid(0xF570); onTriggered: table.pageState.createInvoice(row.id) },
                ZvMenuItem { label: "Exporter (CSV)"; icon: ZvIcons.solid(0xF019); onTriggered: table.pageState.exportCustomer(row.id) },
                ZvMenuDivider { },
                ZvMenuItem { label: "Supprimer"; icon: ZvIcons.solid(0xF1F8); danger: true; onTriggered: table.pageState.remove(row.id) }
            ]
        }
    }

    readonly property ZvColumn nameColumn: ZvColumn {
        label: qsTr("Nom")
        flex: 3
        minWidth: 260
        sortable: true
        sortKey: "company"
        cell: Component {
            PartyNameCell {
                name: row.displayName
                secondary: row.companyIdentification || ""
                image: row.resolvedLogo || row.avatarUrl || ""
                peppol: table.pageState.hasPeppolRow(row)
                countryCode: row.country ? (row.country.isoCode || row.country.code || "") : ""
                avatarSize: 32
            }
        }
    }
    readonly property ZvColumn codeColumn: ZvColumn {
        label: qsTr("Code client")
        width: 140
        // A narrow table lets the code go first, then the tags, the phone and the e-mail; the name and the status stay.
        sortable: true
        sortKey: "code"
        cell: Component { CodeCell { code: row.customerCode || "" } }
    }
    readonly property ZvColumn tagsColumn: ZvColumn {
        label: qsTr("Tags")
        flex: 2
        minWidth: 160
        cell: Component { TagChips { tags: table.pageState && table.pageState.tagState.revision >= 0 ? table.pageState.tagsOfId(row.id) : []; maximum: 2; dense: true } }
    }
    readonly property ZvColumn emailColumn: ZvColumn {
        label: qsTr("Email")
        flex: 3
        minWidth: 200
        sortable: true
        sortKey: "email"
        cell: Component { EmailCell { email: row.defaultEmail || "" } }
    }
    readonly property ZvColumn phoneColumn: ZvColumn {
        label: qsTr("Téléphone")
        flex: 2
        minWidth: 150
        sortable: true
        sortKey: "phone"
        cell: Component { PhoneCell { phone: row.defaultPhone || ""; fallbackCountry: row.country ? row.country.code : "" } }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut")
        width: 110
        cell: Component { StatusPill { archived: row.isArchived } }
    }
}
