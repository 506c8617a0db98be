import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Tags
import Orvantis.Suppliers

// The suppliers of the page shown, in the kit's table: code, company, tags (when a row of the page
// has some), e-mail and phone, and the row's buttons with its menu. Archived rows are tinted.
// Sorting and selection go to the page state; a row tap opens the supplier.
ZvDataTable {
    id: table

    property SuppliersListPageState pageState: null

    objectName: "suppliersTable"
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
    actionsWidth: 110
    actionsLabel: qsTr("Actions")
    rowColor: (row, index) => row.isArchived ? Qt.rgba(ZvTheme.surfaceAlt.r, ZvTheme.surfaceAlt.g, ZvTheme.surfaceAlt.b, 0.5) : undefined

    onSortRequested: (sort) => { if (pageState) pageState.setSort(sort.key, sort.ascending); }
    onSelectionChanged: (keys) => { if (pageState) pageState.selectedIds = keys; }
    onRowTapped: (row, index) => { if (pageState) pageState.open(row.id); }

    columns: pageState && pageState.pageHasTags ? [codeColumn, nameColumn, tagsColumn, emailColumn, phoneColumn]
                                                : [codeColumn, nameColumn, emailColumn, phoneColumn]

    emptyState: Component {
        ZvEmptyState {
            objectName: "suppliersEmpty"
            icon: ZvIcons.solid(0xF0D1)
            title: qsTr("Aucun fournisseur trouvé")
            message: table.pageState && table.pageState.narrowed ? qsTr("Aucun fournisseur ne correspond à votre recherche.")
                                                                 : qsTr("Ajoutez votre premier fournisseur pour suivre vos achats.")
            action: createAction
        }
    }
    Component {
        id: createAction
        ZvButton {
            label: qsTr("Ajouter un fournisseur")
            icon: ZvIcons.solid(0xF067)
            size: ZvButtonSize.Md
            onClicked: table.pageState.create()
        }
    }

    rowActions: Component {
        PartyRowActions {
            dangerTrash: true
            onEditRequested: table.pageState.edit(row.id)
            onDeleteRequested: table.pageState.remove(row.id)
            entries: [
                ZvMenuItem { label: "Voir la fiche"; icon: ZvIcons.solid(0xF06E); onTriggered: table.pageState.open(row.id) },
                ZvMenuItem { label: "Nouvel achat"; icon: ZvIcons.solid(0xF07A); onTriggered: table.pageState.createPurchase(row.id) },
                ZvMenuItem { label: "Exporter (CSV)"; icon: ZvIcons.solid(0xF6DD); onTriggered: table.pageState.exportRowCsv(row.id) },
                ZvMenuDivider { },
                ZvMenuItem { label: "Supprimer"; icon: ZvIcons.solid(0xF1F8); danger: true; onTriggered: table.pageState.remove(row.id) }
            ]
        }
    }

    readonly property ZvColumn codeColumn: ZvColumn {
        label: qsTr("Code")
        width: 150
        // A narrow table lets the code go first, then the tags, then the phone; company, e-mail and status stay.
        sortable: true
        sortKey: "code"
        cell: Component { CodeCell { code: row.supplierCode || ""; highlighted: true } }
    }
    readonly property ZvColumn nameColumn: ZvColumn {
        label: qsTr("Entreprise")
        flex: 4
        minWidth: 260
        sortable: true
        sortKey: "company"
        cell: Component {
            PartyNameCell {
                name: row.displayName
                image: row.displayIcon || row.displayLogo || ""
                peppol: table.pageState.hasPeppolRow(row)
                countryCode: row.country ? (row.country.isoCode || row.country.code || "") : ""
                avatarSize: 28
            }
        }
    }
    readonly property ZvColumn tagsColumn: ZvColumn {
        label: qsTr("Tags")
        flex: 2
        minWidth: 160
        cell: Component { TagChips { tags: table.pageState && table.pageState.tagState.revision >= 0 ? table.pageState.tagsOfId(row.id) : []; maximum: 2; dense: true } }
    }
    readonly property ZvColumn emailColumn: ZvColumn {
        label: qsTr("Email")
        flex: 2
        minWidth: 180
        sortable: true
        sortKey: "email"
        cell: Component { EmailCell { email: row.email || "" } }
    }
    readonly property ZvColumn phoneColumn: ZvColumn {
        label: qsTr("Téléphone")
        flex: 2
        minWidth: 150
        sortable: true
        sortKey: "phone"
        cell: Component { PhoneCell { phone: row.phone || ""; fallbackCountry: row.country ? row.country.code : "" } }
    }
}
