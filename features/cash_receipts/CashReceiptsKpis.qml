import QtQuick
import Orvantis.Ui
import Orvantis.CashReceipts

// The register's three totals over the applied period: entries, exits and the balance; three per row from 640, else
// one per row; skeletons until the first totals arrive, "—" when they could not be read. " (partiel)" follows the
// subtitles when the period has more receipts than were read.
Item {
    id: root

    property CashReceiptsPageState pageState: null
    readonly property bool waiting: pageState ? pageState.totalsLoading && !pageState.hasTotals : true
    readonly property int columns: width >= 640 ? 3 : 1
    readonly property real cell: (width - 16 * (columns - 1)) / columns
    readonly property string partial: pageState ? pageState.partialText : ""
    readonly property var gradients: [
        ZvGradients.linear(["#10B981", "#059669"], [], Qt.point(-1, -1), Qt.point(1, 1)),
        ZvGradients.linear(["#EF4444", "#DC2626"], [], Qt.point(-1, -1), Qt.point(1, 1)),
        ZvGradients.linear(["#6366F1", "#4F46E5"], [], Qt.point(-1, -1), Qt.point(1, 1))
    ]

    // The totals not read (their call failed) show "—", never 0 nor an earlier load's.
    function totals(value) { return pageState && pageState.hasTotals ? value : null }

    objectName: "cashReceiptsKpis"
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        columns: root.columns
        spacing: 16
        Repeater {
            model: root.waiting ? 3 : 0
            ZvKpiSkeleton {
                required property int index
                width: root.cell
                height: 124
                gradient: root.gradients[index]
            }
        }
        Repeater {
            model: root.waiting ? [] : [
                { name: "cashReceiptsKpiEntries", icon: ZvIcons.solid(0xF062), label: qsTr("Total entrées"), subtitle: qsTr("Revenus collectés") + root.partial, value: root.totals(root.pageState.entriesTotal) },
                { name: "cashReceiptsKpiExits", icon: ZvIcons.solid(0xF063), label: qsTr("Total sorties"), subtitle: qsTr("Achats") + root.partial, value: root.totals(root.pageState.exitsTotal) },
                { name: "cashReceiptsKpiBalance", icon: ZvIcons.solid(0xF24E), label: qsTr("Solde"), subtitle: qsTr("Bilan général") + root.partial, value: root.totals(root.pageState.balance) }
            ]
            ZvReveal {
                required property var modelData
                required property int index
                width: root.cell
                height: 124
                delay: 40 * index
                duration: 260
                ZvKpiCard {
                    objectName: modelData.name
                    anchors.fill: parent
                    icon: modelData.icon
                    label: modelData.label
                    subtitle: modelData.subtitle
                    numericValue: modelData.value
                    formatter: (v) => Ops.money(v)
                    gradient: root.gradients[index]
                }
            }
        }
    }
}
