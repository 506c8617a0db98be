import QtQuick
import Orvantis.Ui
import Orvantis.CashReceipts

// The register's current page: date (with its sign bar and time), number, type, description, customer, amount,
// payment method and status, and the two row actions (open, and the trash can that says receipts are changed on
// the web); six skeleton rows while loading, "Aucun reçu trouvé." without rows, 30 rows a page. Cells enter again
// after each load, staggered by position.
ZvDataTable {
    id: table

    property CashReceiptsPageState pageState: null
    readonly property int revealKey: pageState ? pageState.rowsVersion : 0

    objectName: "cashReceiptsTable"
    rows: pageState ? pageState.rows : []
    rowKey: (row) => row.id
    selectable: false
    loading: pageState ? pageState.loading : false
    skeletonRows: 6
    rowHeight: 56
    headerHeight: 40
    card: true
    actionsLabel: qsTr("Actions")
    actionsWidth: 90
    actionsAlwaysVisible: true
    emptyState: Component {
        ZvEmptyState {
            objectName: "cashReceiptsEmpty"
            icon: ZvIcons.solid(0xF01C)
            title: qsTr("Aucun reçu trouvé.")
        }
    }
    footer: pageState && pageState.total > 0 ? pagination : null

    Component {
        id: pagination
        ZvPagination {
            objectName: "cashReceiptsPagination"
            width: table.width
            page: table.pageState.page
            pageSize: table.pageState.perPage
            pageSizeChoices: table.pageState.perPageChoices
            total: table.pageState.total
            leadingLabel: qsTr("Afficher")
            trailingLabel: qsTr("par page")
            onPageRequested: (page) => table.pageState.page = page
        }
    }

    rowActions: Component {
        Row {
            spacing: 2
            ZvIconButton {
                objectName: "cashReceiptsRowEdit"
                size: 28; iconSize: 12
                icon: ZvIcons.solid(0xF304)
                hoverIconColor: "#4F46E5"
                tooltip: qsTr("Modifier le reçu")
                onClicked: table.pageState.edit(row.index)
            }
            ZvIconButton {
                objectName: "cashReceiptsRowDelete"
                size: 28; iconSize: 12
                opacity: 0.5
                icon: ZvIcons.solid(0xF1F8)
                hoverIconColor: "#DC2626"
                tooltip: table.pageState ? table.pageState.writeNotice : ""
                onClicked: table.pageState.deleteUnavailable()
            }
        }
    }

    columns: [dateColumn, numberColumn, typeColumn, descriptionColumn, customerColumn, amountColumn, paymentColumn, statusColumn]

    readonly property ZvColumn dateColumn: ZvColumn {
        label: qsTr("Date"); width: 110
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: row.index
                content: Component {
                    Item {
                        implicitWidth: 100
                        implicitHeight: dateColumnText.implicitHeight
                        Rectangle {
                            objectName: "cashReceiptsRowBar"
                            width: 3
                            height: parent.height
                            radius: 1.5
                            color: row.negative ? "#EF4444" : "#10B981"
                        }
                        Column {
                            id: dateColumnText
                            x: 10
                            ZvCellText { objectName: "cashReceiptsRowDate"; text: row.dateText; font.weight: Font.Medium }
                            ZvCellText { objectName: "cashReceiptsRowTime"; visible: row.timeText.length > 0; text: row.timeText; color: ZvTheme.textMuted; font.pixelSize: 11 }
                        }
                    }
                }
            }
        }
    }
    readonly property ZvColumn numberColumn: ZvColumn {
        label: qsTr("N° Reçu"); width: 140
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: row.index
                content: Component {
                    Item {
                        implicitWidth: row.number.length > 0 ? chip.width : dash.implicitWidth
                        implicitHeight: 22
                        Rectangle {
                            id: chip
                            visible: row.number.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(chipText.implicitWidth + 14, 132)
                            height: 22
                            radius: 6
                            color: ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.2) : "#EEF2FF"
                            ZvCellText {
                                id: chipText
                                objectName: "cashReceiptsRowNumber"
                                x: 7
                                width: parent.width - 14
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.number
                                textFormat: Text.PlainText
                                font.family: ZvText.mono().family
                                font.pixelSize: 11
                                color: ZvTheme.isDark ? "#A5B4FC" : "#4338CA"
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                        ZvCellText { id: dash; visible: row.number.length === 0; anchors.verticalCenter: parent.verticalCenter; text: "-"; color: ZvTheme.textMuted }
                    }
                }
            }
        }
    }
    readonly property ZvColumn typeColumn: ZvColumn {
        label: qsTr("Type d'opération"); width: 150
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: row.index
                content: Component {
                    CashReceiptTypeBadge {
                        width: 142
                        type: row.type.length > 0 ? row.type : (row.negative ? "refund" : "sale")
                        label: row.typeLabel
                        guessed: row.typeGuessed
                    }
                }
            }
        }
    }
    readonly property ZvColumn descriptionColumn: ZvColumn {
        label: qsTr("Description"); flex: 3; minWidth: 180
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: row.index
                content: Component {
                    ZvCellText {
                        objectName: "cashReceiptsRowDescription"
                        width: parent ? parent.width : 0
                        text: row.description.length > 0 ? row.description : "-"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }
    readonly property ZvColumn customerColumn: ZvColumn {
        label: qsTr("Client"); flex: 2; minWidth: 140
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: row.index
                content: Component {
                    ZvCellText {
                        width: parent ? parent.width : 0
                        text: row.customer.length > 0 ? row.customer : "-"
                        color: row.customer.length > 0 ? ZvTheme.textPrimary : ZvTheme.textMuted
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }
    readonly property ZvColumn amountColumn: ZvColumn {
        label: qsTr("Montant"); width: 120; numeric: true
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: row.index
                content: Component {
                    ZvCellText {
                        objectName: "cashReceiptsRowAmount"
                        width: parent ? parent.width : 0
                        horizontalAlignment: Text.AlignRight
                        text: (row.negative ? "-" : "+") + Ops.money(row.amount)
                        color: row.negative ? "#DC2626" : "#059669"
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
    readonly property ZvColumn paymentColumn: ZvColumn {
        label: qsTr("Moyen de paiement"); width: 140; align: Qt.AlignHCenter
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: row.index
                content: Component {
                    ZvCellText {
                        width: parent ? parent.width : 0
                        horizontalAlignment: Text.AlignHCenter
                        text: row.paymentType.length > 0 ? row.paymentType : "-"
                        color: row.paymentType.length > 0 ? ZvTheme.textPrimary : ZvTheme.textMuted
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut"); width: 70; align: Qt.AlignHCenter
        cell: Component {
            Item {
                implicitWidth: 20
                implicitHeight: 20
                ZvCellText { anchors.centerIn: parent; text: "-"; color: ZvTheme.textMuted }
                ZvTooltip { text: qsTr("Statut de facturation non fourni par l'API mobile : il est vérifié à l'ouverture du reçu.") }
            }
        }
    }
}
