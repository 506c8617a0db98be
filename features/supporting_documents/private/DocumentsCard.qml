import QtQuick
import Orvantis.Ui
import Orvantis.SupportingDocuments

// The documents card: search and category filters, then the table (cards on mobile) with its row actions,
// skeletons while loading, the empty state and the pagination (only past 25 documents).
ZvCard {
    id: root

    property SupportingDocumentsPageState pageState
    property bool mobile: false
    readonly property var categoryItems: [{ "value": "", "label": qsTr("Catégorie · toutes") }].concat(SupportingDocumentLooks.categoryOptions())

    objectName: "sdDocumentsCard"
    padding: 0

    Column {
        width: parent.width

        Flow {
            x: 16
            width: parent.width - 32
            topPadding: 16
            bottomPadding: 16
            spacing: 10
            ZvSearchBar {
                objectName: "sdSearch"
                width: root.mobile ? parent.width : Math.min(360, parent.width)
                height: 40
                placeholder: qsTr("Rechercher (libellé, contrepartie...)")
                debounce: 300
                enabled: !root.pageState.webOnly
                opacity: root.pageState.webOnly ? 0.55 : 1
                onChanged: (text) => root.pageState.setSearch(text)
                HoverHandler { id: searchHover; enabled: root.pageState.webOnly }
                ZvTooltip { text: searchHover.hovered ? SupportingDocumentLooks.webOnly() : "" }
            }
            ZvSelect {
                objectName: "sdCategory"
                width: root.mobile ? parent.width : 240
                compact: true
                items: root.categoryItems
                value: root.pageState.category
                enabled: !root.pageState.webOnly
                onChanged: (value) => root.pageState.setCategory(value === null || value === undefined ? "" : value)
            }
        }
        ZvDivider { width: parent.width }

        ZvDataTable {
            id: table
            objectName: "sdTable"
            visible: !root.mobile
            width: parent.width
            card: false
            rows: root.pageState.documents
            rowKey: (row) => row.id
            selectable: false
            loading: root.pageState.loading
            skeletonRows: 5
            rowHeight: 64
            headerHeight: 40
            actionsLabel: qsTr("Actions")
            actionsWidth: 84
            actionsAlwaysVisible: true
            rowColor: (row, index) => row.linked ? undefined : Qt.rgba(0.96, 0.62, 0.04, ZvTheme.isDark ? 0.07 : 0.05)
            emptyState: emptyComponent
            footer: root.pageState.showPagination ? paginationComponent : null
            rowActions: Component {
                Row {
                    spacing: 2
                    ZvScheduleAction {
                        objectName: "sdOpenFile"
                        visible: row.hasFile
                        label: qsTr("Voir le fichier")
                        icon: ZvIcons.regular(0xF1C1)
                        hover: "#DC2626"
                        onPressed: root.pageState.openFile(row.id)
                    }
                    ZvScheduleAction {
                        objectName: "sdDelete"
                        label: qsTr("Supprimer")
                        icon: ZvIcons.regular(0xF2ED)
                        hover: "#DC2626"
                        onPressed: root.pageState.deleteDocument(row.id)
                    }
                }
            }
            columns: [dateColumn, labelColumn, categoryColumn, counterpartyColumn, linkedColumn, amountColumn]

            readonly property ZvColumn dateColumn: ZvColumn {
                label: qsTr("Date"); width: 104
                cell: Component {
                    OpsRevealCell {
                        revealKey: root.pageState.revealCounter
                        revealIndex: rowIndex
                        content: Component { ZvCellText { text: row.dateText } }
                    }
                }
            }
            readonly property ZvColumn labelColumn: ZvColumn {
                label: qsTr("Libellé"); flex: 3; minWidth: 200
                cell: Component {
                    OpsRevealCell {
                        revealKey: root.pageState.revealCounter
                        revealIndex: rowIndex
                        content: Component {
                            Item {
                                width: parent ? parent.width : 200
                                implicitHeight: labelText.implicitHeight
                                ZvCellText {
                                    id: labelText
                                    width: parent.width
                                    text: row.label
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    font.weight: Font.DemiBold
                                }
                            }
                        }
                    }
                }
            }
            readonly property ZvColumn categoryColumn: ZvColumn {
                label: qsTr("Catégorie"); flex: 2; minWidth: 170
                cell: Component {
                    OpsRevealCell {
                        revealKey: root.pageState.revealCounter
                        revealIndex: rowIndex
                        content: Component {
                            Item {
                                width: parent ? parent.width : 170
                                implicitHeight: categoryCell.implicitHeight
                                CategoryCell { id: categoryCell; width: parent.width; document: row }
                            }
                        }
                    }
                }
            }
            readonly property ZvColumn counterpartyColumn: ZvColumn {
                label: qsTr("Contrepartie"); flex: 2; minWidth: 150
                cell: Component {
                    OpsRevealCell {
                        revealKey: root.pageState.revealCounter
                        revealIndex: rowIndex
                        content: Component {
                            Item {
                                width: parent ? parent.width : 150
                                implicitHeight: counterpartyText.implicitHeight
                                ZvCellText { id: counterpartyText; width: parent.width; text: row.counterpartyText; textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1 }
                            }
                        }
                    }
                }
            }
            readonly property ZvColumn linkedColumn: ZvColumn {
                label: qsTr("Transaction liée"); flex: 2; minWidth: 180
                cell: Component {
                    OpsRevealCell {
                        revealKey: root.pageState.revealCounter
                        revealIndex: rowIndex
                        content: Component {
                            Item {
                                width: parent ? parent.width : 180
                                implicitHeight: linkedCell.implicitHeight
                                LinksCell { id: linkedCell; width: parent.width; document: row; onLinkRequested: root.pageState.link(row.id) }
                            }
                        }
                    }
                }
            }
            readonly property ZvColumn amountColumn: ZvColumn {
                label: qsTr("Montant"); width: 120; numeric: true
                cell: Component {
                    OpsRevealCell {
                        revealKey: root.pageState.revealCounter
                        revealIndex: rowIndex
                        content: Component { ZvCellText { text: row.amountText; font.weight: Font.Bold } }
                    }
                }
            }
        }

        Column {
            objectName: "sdMobileList"
            visible: root.mobile
            width: parent.width
            ZvSkeletonLines {
                visible: root.pageState.loading
                x: 16
                width: parent.width - 32
                lines: 4
                lineHeight: 18
            }
            Loader {
                active: root.mobile && !root.pageState.loading && root.pageState.documents.count === 0
                visible: active
                width: parent.width
                sourceComponent: emptyComponent
            }
            Repeater {
                model: root.mobile && !root.pageState.loading ? root.pageState.documents : []
                Column {
                    id: mobileRow
                    required property var modelData
                    required property int index
                    width: parent.width
                    ZvDivider { visible: mobileRow.index > 0; width: parent.width }
                    ZvReveal {
                        width: parent.width
                        height: card.implicitHeight
                        delay: Ops.rowRevealDelay(mobileRow.index)
                        duration: 160
                        offset: 0
                        MobileDocumentCard {
                            id: card
                            width: parent.width
                            document: mobileRow.modelData
                            onLinkRequested: root.pageState.link(mobileRow.modelData.id)
                            onOpenRequested: root.pageState.openFile(mobileRow.modelData.id)
                            onDeleteRequested: root.pageState.deleteDocument(mobileRow.modelData.id)
                        }
                    }
                }
            }
            Loader {
                active: root.mobile && root.pageState.showPagination
                visible: active
                width: parent.width
                sourceComponent: paginationComponent
            }
        }
    }

    Component {
        id: emptyComponent
        ZvEmptyState {
            objectName: "sdEmpty"
            icon: ZvIcons.regular(0xF07C)
            title: root.pageState.emptyKind === "webOnly" ? qsTr("Liste disponible sur la version web")
                 : root.pageState.emptyKind === "noResults" ? qsTr("Aucun résultat") : qsTr("Aucune pièce justificative")
            message: root.pageState.emptyKind === "webOnly"
                     ? qsTr("L'application ne reçoit pas encore la liste des pièces. Importez une pièce liée à une transaction bancaire, ou consultez la liste complète sur la version web.")
                     : root.pageState.emptyKind === "noResults" ? qsTr("Aucune pièce ne correspond à ces filtres.") : qsTr("Importez un PDF pour commencer.")
            action: root.pageState.emptyKind === "noResults" ? null : emptyAction
        }
    }
    Component {
        id: emptyAction
        ZvButton {
            objectName: "sdEmptyUpload"
            label: qsTr("Importer une pièce")
            onClicked: root.pageState.upload()
        }
    }
    Component {
        id: paginationComponent
        ZvPagination {
            objectName: "sdPagination"
            width: root.width
            page: root.pageState.page
            pageSize: root.pageState.perPage
            total: root.pageState.total
            pageSizeChoices: [25, 50, 100]
            leadingLabel: qsTr("Afficher")
            trailingLabel: qsTr("par page")
            onPageRequested: (page) => root.pageState.page = page
            onPageSizeRequested: (size) => root.pageState.perPage = size
        }
    }
}
