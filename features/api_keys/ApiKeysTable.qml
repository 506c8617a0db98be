import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// The keys as a table (tablet and desktop): name, masked key, permissions, last use, status and actions; 960 wide at
// least, scrolling sideways below that. The key whose secret is on display is tinted green.
ZvDataTable {
    id: table

    property ApiKeysPageState pageState
    readonly property color shownTint: Qt.rgba(0x10 / 255, 0xB9 / 255, 0x81 / 255, ZvTheme.isDark ? 0.08 : 0.05)

    objectName: "apiKeysTable"
    rows: pageState ? pageState.rows : []
    rowKey: (row) => row.id
    selectable: false
    loading: pageState !== null && pageState.mode === "loading"
    skeletonRows: 3
    rowHeight: 64
    card: true
    actionsWidth: 64
    actionsAlwaysVisible: true
    rowColor: (row, index) => row.shown ? table.shownTint : undefined
    emptyState: Component {
        ApiKeysEmpty { pageState: table.pageState }
    }
    rowActions: Component {
        ApiKeyActions { pageState: table.pageState }
    }

    columns: [nameColumn, keyColumn, permissionsColumn, lastUsedColumn, statusColumn]

    readonly property ZvColumn nameColumn: ZvColumn {
        label: "Nom de la clé"; flex: 2; minWidth: 200
        cell: Component { ApiKeyNameCell { } }
    }
    readonly property ZvColumn keyColumn: ZvColumn {
        label: "Clé"; width: 190
        cell: Component { ApiKeyMaskedKey { pageState: table.pageState } }
    }
    readonly property ZvColumn permissionsColumn: ZvColumn {
        label: "Permissions"; flex: 3; minWidth: 260
        cell: Component { ApiKeyPermissionsCell { } }
    }
    readonly property ZvColumn lastUsedColumn: ZvColumn {
        label: "Dernière utilisation"; width: 150
        cell: Component { ApiKeyLastUsed { } }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: "Statut"; width: 96; align: Qt.AlignHCenter
        cell: Component { ApiKeyStatusSwitch { pageState: table.pageState } }
    }
}
