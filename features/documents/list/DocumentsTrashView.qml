import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The trash view of the list: the trashed documents of the type in the kit's table (number,
// party, issue date, deletion date, amount), selectable for the header's restore and permanent
// deletion, each row with its "Restaurer" menu. No sorting and no action on a row tap.
ZvDataTable {
    id: table

    property var page: null
    property DocumentsListPageState pageState: null
    readonly property alias trashState: trashState

    function fade(index) {
        const fadeTime = table.page ? table.page.fadeTime : 310;
        const i = Math.min(index === undefined ? 10 : index, 10);
        const t = Math.max(0, Math.min(1, (fadeTime - 15 * i) / 160));
        return 1 - Math.pow(1 - t, 3);
    }
    function runRow(name, id) {
        rowOperations.runOn(name, trashState.trashedById(id));
    }

    DocumentsBulkActions {
        id: rowOperations
        pageState: table.pageState
    }
    DocumentsTrashState {
        id: trashState
        pageState: table.pageState
    }

    objectName: "documentsTrashTable"
    rows: trashState.rows
    rowKey: (row) => row.id
    selectable: true
    selected: pageState ? pageState.selectedIds : []
    loading: trashState.showSkeleton
    skeletonRows: 6
    rowHeight: 49
    headerHeight: 40
    card: true
    actionsAlwaysVisible: true
    actionsWidth: 160
    actionsLabel: qsTr("Actions")

    onSelectionChanged: (keys) => {
        if (!pageState)
            return;
        const before = pageState.selectedIds.map(Number);
        const after = keys.map(Number);
        if (after.length === trashState.rows.count && after.length > before.length + 1) {
            trashState.selectAll(true);
            return;
        }
        if (after.length === 0 && before.length > 1) {
            trashState.selectAll(false);
            return;
        }
        for (const id of after)
            if (before.indexOf(id) < 0)
                pageState.setRowSelected(id, true);
        for (const id of before)
            if (after.indexOf(id) < 0)
                pageState.setRowSelected(id, false);
    }

    columns: [numberColumn, partyColumn, dateColumn, deletedColumn, amountColumn]

    emptyState: Component {
        ZvEmptyState {
            objectName: "documentsTrashEmpty"
            icon: ZvIcons.solid(0xF2ED)
            title: qsTr("La corbeille est vide")
        }
    }

    readonly property ZvColumn numberColumn: ZvColumn {
        label: trashState.numberHeader
        width: 150
        cell: Component {
            ZvCellText {
                objectName: "trashNumber"
                opacity: table.fade(rowIndex)
                text: row.number
                textStyle: ZvText.s13(ZvTheme.accent, 600)
                elide: Text.ElideRight
            }
        }
    }
    readonly property ZvColumn partyColumn: ZvColumn {
        label: trashState.partyHeader
        flex: 3
        cell: Component {
            ZvCellText {
                objectName: "trashParty"
                opacity: table.fade(rowIndex)
                text: row.party
                textStyle: ZvText.s13(ZvTheme.textPrimary, 600)
                elide: Text.ElideRight
            }
        }
    }
    readonly property ZvColumn dateColumn: ZvColumn {
        label: qsTr("Date d'émission")
        width: 130
        cell: Component {
            ZvCellText { opacity: table.fade(rowIndex); text: row.date; textStyle: ZvText.s13(ZvTheme.textMuted) }
        }
    }
    readonly property ZvColumn deletedColumn: ZvColumn {
        label: qsTr("Supprimé le")
        width: 150
        cell: Component {
            ZvCellText { objectName: "trashDeletedAt"; opacity: table.fade(rowIndex); text: row.deletedAt; textStyle: ZvText.s13(ZvTheme.textMuted) }
        }
    }
    readonly property ZvColumn amountColumn: ZvColumn {
        label: qsTr("Montant")
        width: 130
        cell: Component {
            ZvCellText { objectName: "trashAmount"; opacity: table.fade(rowIndex); text: row.amount; textStyle: ZvText.s13(ZvTheme.textPrimary, 700) }
        }
    }

    rowActions: Component {
        ZvDropdownMenu {
            id: menu
            objectName: "trashRowMenu"
            opacity: table.fade(rowIndex)
            menuWidth: 260
            alignRight: true
            entries: [
                ZvMenuItem { label: qsTr("Restaurer"); success: true; onTriggered: table.runRow("restore", row.id) },
                ZvMenuItem { label: qsTr("Supprimer définitivement"); danger: true; onTriggered: table.runRow("forceDelete", row.id) }
            ]
            ZvButton {
                objectName: "trashRestoreButton"
                label: qsTr("Restaurer")
                variant: ZvButtonVariant.Outline
                size: ZvButtonSize.Sm
                color: "#059669"
                trailingIcon: "fa-solid fa-chevron-down"
                onClicked: menu.open()
            }
        }
    }
}
