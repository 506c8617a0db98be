import QtQuick
import Orvantis.Ui

// A table of 20 invoices: selectable with two rows selected, sorted by number (descending), the
// fourth row hovered (its actions showing), a numeric amount column, and a footer.
Rectangle {
    id: page
    implicitHeight: table.implicitHeight + 48
    color: ZvTheme.pageBg

    property var selected: ["F2026-0017", "F2026-0015"]
    property zvSort sort

    readonly property var statuses: ["paid", "pending", "overdue", "draft"]
    readonly property var rows: Array.from({ length: 20 }, (_, i) => ({
        number: "F2026-" + String(20 - i).padStart(4, "0"),
        name: ["Brasserie du Parc", "Atelier Lumen", "Maison Verhaegen", "Studio Nord", "Garage Lambert"][i % 5],
        issued: String(1 + i).padStart(2, "0") + "/03/2026",
        due: String(1 + i).padStart(2, "0") + "/04/2026",
        total: ((i + 3) * 137.45).toFixed(2).replace(".", ",") + " €",
        net: ((i + 3) * 113.6).toFixed(2).replace(".", ",") + " €",
        status: page.statuses[i % 4]
    }))

    Component.onCompleted: {
        sort.key = "number"
        sort.ascending = false
        table.setRowHovered(6, true)
    }

    ZvDataTable {
        id: table
        x: 24
        y: 24
        width: page.width - 48
        rows: page.rows
        rowKey: (row) => row.number
        selectable: true
        selected: page.selected
        onSelectionChanged: (keys) => page.selected = keys
        sort: page.sort
        onSortRequested: (sort) => page.sort = sort
        onRowTapped: (row, index) => {}
        actionsWidth: 150
        rowActions: Component {
            Row {
                spacing: 2
                ZvIconButton { size: 32; icon: ZvIcons.regular(0xf0e0); onClicked: {} }
                ZvIconButton { size: 32; icon: ZvIcons.regular(0xf06e); onClicked: {} }
                ZvIconButton { size: 32; icon: ZvIcons.solid(0xf019); onClicked: {} }
                ZvIconButton { size: 32; icon: ZvIcons.solid(0xf142); onClicked: {} }
            }
        }
        columns: [
            ZvColumn {
                label: "N° Facture"; width: 130; sortable: true; sortKey: "number"
                cell: Component { ZvLabel { text: row.number; textStyle: ZvText.s13("#FF4F46E5", 600) } }
            },
            ZvColumn {
                label: "Client"; flex: 2; minWidth: 180; sortable: true; sortKey: "name"
                cell: Component { ZvCellText { text: row.name; elide: Text.ElideRight } }
            },
            ZvColumn {
                label: "Date d'émission"; width: 120; sortable: true
                cell: Component { ZvCellText { text: row.issued } }
            },
            ZvColumn {
                label: "Date d'échéance"; width: 120; sortable: true
                cell: Component { ZvCellText { text: row.due } }
            },
            ZvColumn {
                label: "Montant"; width: 120; sortable: true; numeric: true
                cell: Component {
                    Column {
                        Row {
                            anchors.right: parent.right
                            ZvLabel { text: row.total; textStyle: ZvText.s13(ZvTheme.textPrimary, 700) }
                            ZvLabel { text: " TTC"; textStyle: ZvText.xxs(ZvTheme.textMuted) }
                        }
                        ZvLabel { anchors.right: parent.right; text: row.net + " HT"; textStyle: ZvText.tiny(ZvTheme.textMuted) }
                    }
                }
            },
            ZvColumn {
                label: "Statut"; width: 110; sortable: true
                cell: Component { ZvStatusBadge { status: row.status; solid: true } }
            }
        ]
        footer: Component {
            Item {
                implicitHeight: 52
                ZvLabel {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Affichage de 1 à 20 sur 137 résultats"
                    textStyle: ZvText.s13(ZvTheme.textMuted)
                }
            }
        }
    }
}
