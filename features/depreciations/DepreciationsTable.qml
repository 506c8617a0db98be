import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Depreciations

// The assets of the current page: reference, asset and date, category, cost, life, annual amount, progress and
// status, and the source document's three actions; a tap opens the detail; wide enough for every column (1160).
ZvDataTable {
    id: table

    property DepreciationsPageState pageState: null
    readonly property string currency: pageState ? pageState.currency : "€"
    readonly property color amber: ZvTheme.isDark ? "#FCD34D" : "#B45309"
    // Every cell replays its staggered entrance after each successful load.
    readonly property int revealKey: pageState ? pageState.revealGeneration : 0

    objectName: "depreciationsTable"
    rows: pageState ? pageState.rows : []
    rowKey: (row) => row.id
    selectable: false
    loading: pageState ? pageState.loading : false
    skeletonRows: 5
    rowHeight: 62
    headerHeight: 40
    card: true
    // 942 for the fixed columns and the actions, and enough for the asset column to keep its 180.
    actionsLabel: qsTr("Document")
    actionsWidth: 112
    actionsAlwaysVisible: true
    onRowTapped: (row, index) => { if (pageState) pageState.requestDetail(row.id); }
    emptyState: Component {
        ZvEmptyState {
            objectName: "depreciationsEmpty"
            icon: ZvIcons.solid(0xF201)
            iconColor: "#D97706"
            iconBackground: ZvTheme.isDark ? "#26F59E0B" : "#FFFBEB"
            title: qsTr("Aucun amortissement")
            message: table.pageState && !table.pageState.filtered ? qsTr("Créez votre premier amortissement pour suivre vos actifs immobilisés") : ""
            action: table.pageState && !table.pageState.filtered ? createButton : null
        }
    }
    footer: pageState && pageState.total > 0 ? pagination : null

    Component {
        id: createButton
        ZvButton {
            objectName: "depreciationsEmptyCreate"
            label: qsTr("Nouvel amortissement")
            icon: ZvIcons.solid(0x2B)
            color: "#D97706"
            onClicked: table.pageState.requestCreate()
        }
    }
    Component {
        id: pagination
        SchedulePagination { width: table.width; listState: table.pageState }
    }

    rowActions: Component {
        OpsRevealCell {
            revealKey: table.revealKey
            revealIndex: rowIndex
            content: Component {
                Item {
                    readonly property bool hasDocument: row.documentId !== null && row.documentId !== undefined && row.documentId >= 1
                    readonly property string number: row.documentNumber || ""
                    implicitWidth: actionsRow.implicitWidth
                    implicitHeight: 28
                    ZvLabel { visible: !parent.hasDocument; anchors.centerIn: parent; text: "-"; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    Row {
                        id: actionsRow
                        visible: parent.hasDocument
                        spacing: 2
                        ZvIconButton {
                            objectName: "depreciationsRowPreview"
                            size: 28; iconSize: 12
                            icon: ZvIcons.regular(0xF06E)
                            hoverIconColor: "#4F46E5"
                            tooltip: qsTr("Aperçu {documentNumber}").replace("{documentNumber}", parent.parent.number)
                            onClicked: table.pageState.previewDocument(row.documentId)
                        }
                        ZvIconButton {
                            objectName: "depreciationsRowDownload"
                            size: 28; iconSize: 12
                            icon: ZvIcons.solid(0xF019)
                            hoverIconColor: "#059669"
                            tooltip: qsTr("Télécharger {documentNumber}").replace("{documentNumber}", parent.parent.number)
                            onClicked: table.pageState.downloadDocument(row.documentId)
                        }
                        ZvIconButton {
                            objectName: "depreciationsRowOpen"
                            size: 28; iconSize: 12
                            icon: ZvIcons.solid(0xF35D)
                            hoverIconColor: "#7C3AED"
                            tooltip: qsTr("Ouvrir {documentNumber}").replace("{documentNumber}", parent.parent.number)
                            onClicked: table.pageState.openDocument(row.documentId)
                        }
                    }
                }
            }
        }
    }

    columns: [referenceColumn, assetColumn, categoryColumn, costColumn, lifeColumn, annualColumn, progressColumn, statusColumn]

    readonly property ZvColumn referenceColumn: ZvColumn {
        label: qsTr("Réf."); width: 120
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: rowIndex
                content: Component {
                    ZvCellText { objectName: "depreciationsRowReference"; text: row.reference || "-"; textFormat: Text.PlainText; font.family: ZvText.mono().family; font.pixelSize: 12; color: table.amber; elide: Text.ElideRight; maximumLineCount: 1 }
                }
            }
        }
    }
    readonly property ZvColumn assetColumn: ZvColumn {
        label: qsTr("Bien"); flex: 3; minWidth: 180
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: rowIndex
                content: Component {
                    Column {
                        width: parent ? parent.width : 0
                        ZvCellText { objectName: "depreciationsRowName"; width: parent.width; text: row.name; textFormat: Text.PlainText; font.weight: Font.Medium; elide: Text.ElideRight; maximumLineCount: 1 }
                        ZvCellText { width: parent.width; text: DepreciationFormats.date(row.acquisitionDate); color: ZvTheme.textMuted; font.pixelSize: 11; wrapMode: Text.NoWrap; elide: Text.ElideRight }
                    }
                }
            }
        }
    }
    readonly property ZvColumn categoryColumn: ZvColumn {
        label: qsTr("Catégorie"); width: 140
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: rowIndex
                content: Component {
                    Item {
                        implicitWidth: chip.implicitWidth
                        implicitHeight: chip.implicitHeight
                        CategoryChip { id: chip; width: Math.min(implicitWidth, 136); category: row.category; label: row.categoryLabel || "" }
                    }
                }
            }
        }
    }
    readonly property ZvColumn costColumn: ZvColumn {
        label: qsTr("Coût"); width: 120; numeric: true
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: rowIndex
                content: Component {
                    ZvCellText { text: DepreciationFormats.money(row.acquisitionCost, table.currency); font.weight: Font.DemiBold; horizontalAlignment: Text.AlignRight }
                }
            }
        }
    }
    readonly property ZvColumn lifeColumn: ZvColumn {
        label: qsTr("Durée"); width: 70; align: Qt.AlignHCenter
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: rowIndex
                content: Component {
                    ZvCellText { text: row.usefulLifeYears + " ans"; horizontalAlignment: Text.AlignHCenter }
                }
            }
        }
    }
    readonly property ZvColumn annualColumn: ZvColumn {
        label: qsTr("Annuité"); width: 110; numeric: true
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: rowIndex
                content: Component {
                    ZvCellText { text: DepreciationFormats.money(row.annualAmount, table.currency); color: table.amber; font.weight: Font.Medium; horizontalAlignment: Text.AlignRight }
                }
            }
        }
    }
    readonly property ZvColumn progressColumn: ZvColumn {
        label: qsTr("Progression"); width: 180
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: rowIndex
                content: Component {
                    Column {
                        width: 172
                        spacing: 3
                        Row {
                            width: parent.width
                            spacing: 8
                            PercentBar { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 40; barHeight: 6; percent: row.progressPercent }
                            ZvLabel { width: 32; horizontalAlignment: Text.AlignRight; text: Ops.integer(row.progressPercent) + "%"; textStyle: ZvText.xs11(ZvTheme.textSecondary, Font.DemiBold) }
                        }
                        ZvLabel { width: parent.width; text: DepreciationFormats.number(row.totalDepreciated) + " / " + DepreciationFormats.number(row.remainingValue) + " " + table.currency; textStyle: ZvText.xxs(ZvTheme.textMuted); elide: Text.ElideRight }
                    }
                }
            }
        }
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut"); width: 90; align: Qt.AlignHCenter
        cell: Component {
            OpsRevealCell {
                revealKey: table.revealKey
                revealIndex: rowIndex
                content: Component {
                    Item {
                        implicitWidth: badge.implicitWidth
                        implicitHeight: badge.implicitHeight
                        ZvBadge {
                            id: badge
                            objectName: "depreciationsRowStatus"
                            size: ZvBadgeSize.Sm
                            text: DepreciationFormats.statusLabel(row.status)
                            variant: ({ success: ZvBadgeVariant.Success, info: ZvBadgeVariant.Info, danger: ZvBadgeVariant.Danger, neutral: ZvBadgeVariant.Neutral })[DepreciationFormats.statusVariant(row.status)]
                        }
                    }
                }
            }
        }
    }
}
