import QtQuick
import Orvantis.Ui

// The table's other states: loading (3 placeholder rows, selectable), empty with the default
// empty state, and a compact table with a custom row colour and actions that always show.
Rectangle {
    id: page
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    readonly property var people: [
        { name: "Amélie Dupont", email: "amelie@exemple.be", late: false },
        { name: "Bram Peeters", email: "bram@exemple.be", late: true },
        { name: "Chloé Martin", email: "chloe@exemple.be", late: false }
    ]

    Column {
        id: column
        x: 24
        y: 24
        width: page.width - 48
        spacing: 12

        ZvDataTable {
            width: parent.width
            loading: true
            skeletonRows: 3
            selectable: true
            rows: []
            columns: [
                ZvColumn { label: "Nom"; cell: Component { ZvCellText { text: row.name } } },
                ZvColumn { label: "Email"; cell: Component { ZvCellText { text: row.email } } },
                ZvColumn { label: "Solde"; width: 100; numeric: true; cell: Component { ZvCellText { text: "" } } }
            ]
        }

        ZvDataTable {
            width: parent.width
            rows: []
            columns: [
                ZvColumn { label: "Nom"; cell: Component { ZvCellText { text: row.name } } },
                ZvColumn { label: "Email"; cell: Component { ZvCellText { text: row.email } } }
            ]
        }

        ZvDataTable {
            width: parent.width
            rows: page.people
            headerHeight: 36
            rowHeight: 44
            card: false
            actionsAlwaysVisible: true
            actionsWidth: 56
            rowColor: (row, index) => row.late ? (ZvTheme.isDark ? "#1FF59E0B" : "#FFFFFBEB") : undefined
            rowActions: Component { ZvIconButton { size: 32; icon: ZvIcons.solid(0xf304); onClicked: {} } }
            columns: [
                ZvColumn { label: "Nom"; sortable: true; cell: Component { ZvCellText { text: row.name } } },
                ZvColumn { label: "Email"; flex: 2; cell: Component { ZvCellText { text: row.email } } }
            ]
        }
    }
}
