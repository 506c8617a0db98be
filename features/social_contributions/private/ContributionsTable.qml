import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SocialContributions

// The contributions on tablet and desktop: counter, reference, year, type, total, paid, remaining, progress and
// status; a tap opens the detail; contributions with overdue instalments on a red tint; at least 1100 wide. The fixed
// columns and the actions leave the counter column its 150 at that width.
ScheduleTable {
    id: table

    property SocialContributionsPageState pageState: null
    readonly property color teal: ZvTheme.isDark ? "#14B8A6" : "#0D9488"

    objectName: "scTable"
    listState: pageState
    onRowTapped: (row, index) => { if (pageState) pageState.requestOpen(row.id); }
    overdue: (row) => row.overdueCount > 0
    emptyState: Component { ContributionsEmptyState { pageState: table.pageState } }

    rowActions: Component {
        Row {
            spacing: 2
            ZvScheduleAction {
                objectName: "scRowOpen"
                icon: ZvIcons.regular(0xF06E)
                label: qsTr("Détails de la cotisation")
                hover: "#0D9488"
                onPressed: table.pageState.requestOpen(row.id)
            }
            ZvIconButton {
                objectName: "scRowDelete"
                visible: row.status === "active"
                size: 28
                iconSize: 12
                icon: ZvIcons.regular(0xF2ED)
                iconColor: ZvTheme.textMuted
                hoverIconColor: "#DC2626"
                opacity: table.pageState && table.pageState.webOnly ? 0.45 : 1
                tooltip: table.pageState && table.pageState.webOnly ? SocialContributionVocabulary.webOnlyTooltip(qsTr("Supprimer cette cotisation ?")) : qsTr("Supprimer cette cotisation ?")
                onClicked: table.pageState.requestDelete(row.id)
            }
        }
    }

    columns: [counterColumn, referenceColumn, yearColumn, typeColumn, totalColumn, paidColumn, remainingColumn, progressColumn, statusColumn]

    readonly property ZvColumn counterColumn: ZvColumn {
        label: qsTr("Guichet"); flex: 1; minWidth: 150
        cell: Component {
            Item {
                width: parent ? parent.width : 0
                implicitHeight: 28
                Rectangle { id: bar; visible: row.overdueCount > 0; width: visible ? 3 : 0; height: 28; radius: 1.5; color: "#EF4444"; anchors.verticalCenter: parent.verticalCenter }
                CounterLogo {
                    id: logo
                    x: bar.width > 0 ? 11 : 0
                    size: 20
                    logo: row.enterpriseCounter ? row.enterpriseCounter.logo : null
                    anchors.verticalCenter: parent.verticalCenter
                }
                ZvCellText {
                    objectName: "scRowCounter"
                    x: logo.x + 28
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, parent.width - x)
                    text: row.enterpriseCounter ? row.enterpriseCounter.name : "-"
                    textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1; font.weight: Font.Medium
                }
            }
        }
    }
    readonly property ZvColumn referenceColumn: ZvScheduleReferenceColumn { color: table.teal; cellName: "scRowReference" }
    readonly property ZvColumn yearColumn: ZvColumn {
        label: qsTr("Année"); width: 80; sortable: true; sortKey: "year"
        cell: Component {
            Row {
                spacing: 2
                ZvCellText { text: row.year === null || row.year === undefined ? "-" : String(row.year); font.weight: Font.Medium }
                ZvCellText {
                    visible: row.quarter !== null && row.quarter !== undefined
                    text: visible ? qsTr(" Q{quarter}").replace("{quarter}", row.quarter) : ""
                    color: ZvTheme.textMuted; font.pixelSize: 11; anchors.baseline: parent.children[0].baseline
                }
            }
        }
    }
    readonly property ZvColumn typeColumn: ZvSchedulePillColumn {
        label: qsTr("Type"); width: 140
        cellName: "scRowType"
        maxWidth: 132
        text: (row) => SocialContributionVocabulary.typeLabelOf(row)
        tone: (row) => SocialContributionVocabulary.typeInfo(row.contributionType).tone
        icon: (row) => SocialContributionVocabulary.typeInfo(row.contributionType).icon
    }
    readonly property ZvColumn totalColumn: ZvColumn {
        label: qsTr("Total"); width: 110; sortable: true; sortKey: "total_amount"
        cell: Component { TwoLineCell { first: Ops.money(row.totalAmount); second: SocialContributionVocabulary.frequencyLabelOf(row) } }
    }
    readonly property ZvColumn paidColumn: ZvColumn {
        label: qsTr("Payé"); width: 100
        cell: Component {
            TwoLineCell {
                first: Ops.money(row.totalPaid)
                firstColor: row.totalPaid > 0 ? "#059669" : ZvTheme.textMuted
                second: row.paidCount + "/" + row.installmentsCount
            }
        }
    }
    readonly property ZvColumn remainingColumn: ZvColumn {
        label: qsTr("Restant"); width: 100
        cell: Component {
            ZvCellText { text: Ops.money(row.remaining); color: row.remaining > 0 ? "#D97706" : "#059669"; font.weight: Font.DemiBold }
        }
    }
    readonly property ZvColumn progressColumn: ZvScheduleProgressColumn {
        width: 100
        barWidth: 90
        percent: (row) => row.progressPercent
        alert: (row) => row.overdueCount > 0
    }
    readonly property ZvColumn statusColumn: ZvColumn {
        label: qsTr("Statut"); width: 100; sortable: true; sortKey: "status"
        cell: Component {
            Column {
                spacing: 3
                ZvSchedulePill { objectName: "scRowStatus"; label: SocialContributionVocabulary.statusLabel(row.status); tone: SocialContributionVocabulary.statusTone(row.status) }
                OverdueTag { visible: row.overdueCount > 0; count: row.overdueCount }
            }
        }
    }
}
