import QtQuick
import Orvantis.Ui
import Orvantis.Vat

// One side of a period's documents (sales or purchases): the title with the side's count and its search, the table
// (number, party, date, HT, TVA, TTC; amounts as placeholders until they arrive; "Aperçu" and "Télécharger"), or the
// documents error with its retry; the footer's sums of the rows shown once every document of the side has its amounts,
// "—" with "Chargement impossible" and its retry when those of a row shown could not be read.
ZvCard {
    id: root

    property VatDeclarationShowState pageState: null
    property bool sales: true
    property bool mobile: false
    readonly property color tint: sales ? "#7C3AED" : "#4F46E5"
    readonly property var footerData: pageState ? (sales ? pageState.salesFooter : pageState.purchasesFooter) : ({})

    function sumText(amount) { return root.footerData.notRead ? "—" : Ops.money(amount) }

    objectName: sales ? "vatSalesCard" : "vatPurchasesCard"
    padding: 16

    Column {
        width: parent.width
        spacing: 12

        Flow {
            width: parent.width
            spacing: 10
            Row {
                spacing: 10
                height: 36
                ZvIconBox { anchors.verticalCenter: parent.verticalCenter; size: 32; icon: ZvIcons.regular(0xF15C); backgroundColor: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.12); iconColor: root.tint }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.sales ? qsTr("Ventes / Factures de sortie") : qsTr("Achats / Factures d'achat")
                    textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold)
                }
                ZvBadge {
                    objectName: "vatDocumentsCount"
                    anchors.verticalCenter: parent.verticalCenter
                    size: ZvBadgeSize.Sm
                    // Not read while the documents load or after they failed: "—", never 0.
                    text: !root.pageState || root.pageState.docsLoading || root.pageState.hasDocsError ? "—" : String(root.footerData.count || 0)
                    backgroundColor: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.12)
                    textColor: root.tint
                }
            }
            ZvSearchBar {
                width: root.mobile ? parent.width : 240
                placeholder: qsTr("Rechercher...")
                debounce: 300
                onChanged: (text) => { if (root.sales) root.pageState.salesSearch = text; else root.pageState.purchasesSearch = text; }
            }
        }

        OpsErrorState {
            visible: root.pageState && root.pageState.hasDocsError
            width: parent.width
            message: root.pageState ? root.pageState.docsError : ""
            onRetryRequested: root.pageState.retryDocs()
        }

        ZvDataTable {
            id: table
            visible: !(root.pageState && root.pageState.hasDocsError)
            width: parent.width
            rows: root.pageState ? (root.sales ? root.pageState.salesRows : root.pageState.purchaseRows) : []
            rowKey: (row) => row.id
            selectable: false
            // The first page's rows show while the others load.
            loading: root.pageState ? root.pageState.docsLoading && (root.sales ? root.pageState.salesRows : root.pageState.purchaseRows).count === 0 : true
            skeletonRows: 3
            rowHeight: 52
            minTableWidth: 760
            emptyText: qsTr("Aucun document disponible.")
            actionsLabel: qsTr("PDF")
            actionsWidth: 84
            actionsAlwaysVisible: true
            onRowTapped: (row, index) => root.pageState.go(row.path)
            columns: [numberColumn, partyColumn, dateColumn, htColumn, vatColumn, ttcColumn]

            rowActions: Component {
                Row {
                    spacing: 2
                    ZvScheduleAction {
                        icon: ZvIcons.regular(0xF06E)
                        label: qsTr("Aperçu")
                        hover: "#4F46E5"
                        enabled: row.viewAddress.length > 0
                        onPressed: root.pageState.openAddress(row.viewAddress)
                    }
                    ZvScheduleAction {
                        icon: ZvIcons.solid(0xF019)
                        label: qsTr("Télécharger")
                        hover: "#4F46E5"
                        enabled: row.fileAddress.length > 0
                        onPressed: root.pageState.openAddress(row.fileAddress)
                    }
                }
            }

            readonly property ZvColumn numberColumn: ZvColumn {
                label: qsTr("N°"); width: 130
                cell: Component { ZvLink { label: row.number; fontSize: 13; onClicked: root.pageState.go(row.path) } }
            }
            readonly property ZvColumn partyColumn: ZvColumn {
                label: root.sales ? qsTr("Client") : qsTr("Fournisseur"); flex: 3; minWidth: 160
                cell: Component {
                    Item {
                        width: parent ? parent.width : 0
                        implicitHeight: 26
                        ZvAvatar { id: avatar; anchors.verticalCenter: parent.verticalCenter; size: 26; name: row.party === "-" ? "" : row.party; imageUrl: row.logo }
                        ZvCellText {
                            x: avatar.width + 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, parent.width - x)
                            text: row.party
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
            }
            readonly property ZvColumn dateColumn: ZvColumn {
                label: qsTr("Date"); width: 104
                cell: Component { ZvCellText { text: row.dateText; color: ZvTheme.textSecondary } }
            }
            readonly property ZvColumn htColumn: ZvColumn {
                label: qsTr("HT"); width: 112; numeric: true
                cell: Component { VatMoneyCell { ready: row.hasTotals; notRead: row.notRead; amount: row.ht } }
            }
            readonly property ZvColumn vatColumn: ZvColumn {
                label: qsTr("TVA"); width: 112; numeric: true
                cell: Component { VatMoneyCell { ready: row.hasTotals; notRead: row.notRead; amount: row.vat; strong: true } }
            }
            readonly property ZvColumn ttcColumn: ZvColumn {
                label: qsTr("TTC"); width: 112; numeric: true
                cell: Component { VatMoneyCell { ready: row.hasTotals; notRead: row.notRead; amount: row.ttc } }
            }
        }

        Flow {
            objectName: "vatDocumentsFooter"
            visible: !(root.pageState && root.pageState.hasDocsError) && (root.footerData.shown || 0) > 0
            width: parent.width
            spacing: 16
            ZvLabel { text: qsTr("Totaux"); textStyle: ZvText.sm(ZvTheme.textSecondary, Font.DemiBold) }
            ZvSkeleton { visible: !root.footerData.complete; width: 220; height: 14; radius: 7 }
            ZvLabel { visible: !!root.footerData.complete; text: qsTr("HT {ht}").replace("{ht}", root.sumText(root.footerData.ht)); textStyle: ZvText.sm(ZvTheme.textPrimary) }
            ZvLabel {
                objectName: "vatDocumentsFooterVat"
                visible: !!root.footerData.complete
                text: qsTr("TVA {vat}").replace("{vat}", root.sumText(root.footerData.vat))
                textStyle: ZvText.sm(root.tint, Font.Bold)
            }
            ZvLabel { visible: !!root.footerData.complete; text: qsTr("TTC {ttc}").replace("{ttc}", root.sumText(root.footerData.ttc)); textStyle: ZvText.sm(ZvTheme.textPrimary) }
            ZvLabel { objectName: "vatDocumentsNotRead"; visible: !!root.footerData.notRead; text: qsTr("Chargement impossible"); textStyle: ZvText.sm(ZvTheme.textSecondary) }
            ZvLink { visible: !!root.footerData.notRead; label: qsTr("Réessayer"); fontSize: 13; onClicked: root.pageState.retryDocs() }
        }
    }
}
