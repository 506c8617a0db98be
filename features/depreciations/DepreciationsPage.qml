import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Depreciations

// The depreciations ("/depreciations", "/depreciations/create"): the header with its filters, the four key
// figures, then the table of the current page or the error card. The state holds the list, the filters and every
// action; "/depreciations/create" opens the wizard once the list has loaded.
ListPageScaffold {
    id: root

    property bool create: false
    readonly property alias pageState: assetsState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    // Not read after a failed load: the figures show "—", never 0 nor those of before.
    readonly property var stats: assetsState.hasError ? null : assetsState.stats

    objectName: "depreciationsPage"
    spacing: 16

    DepreciationsPageState {
        id: assetsState
        context: AppServices.pageContext
        openCreate: root.create
    }

    DepreciationsHeader {
        width: parent ? parent.width : 0
        pageState: assetsState
        mobile: root.mobile
    }

    Item {
        id: kpis
        readonly property int columns: DepreciationFormats.kpiColumns(width)
        readonly property int gap: DepreciationFormats.kpiGap(width)
        readonly property real cell: (width - gap * (columns - 1)) / columns
        objectName: "depreciationsKpis"
        width: parent ? parent.width : 0
        implicitHeight: assetsState.loading ? skeletonGrid.implicitHeight : cardsGrid.implicitHeight

        Grid {
            id: skeletonGrid
            visible: assetsState.loading
            columns: kpis.columns
            spacing: kpis.gap
            Repeater {
                model: assetsState.loading ? [gradients.amber, gradients.orange, gradients.yellow, gradients.green] : []
                ZvKpiSkeleton {
                    required property var modelData
                    width: kpis.cell
                    height: 124
                    gradient: modelData
                }
            }
        }
        Grid {
            id: cardsGrid
            visible: !assetsState.loading
            columns: kpis.columns
            spacing: kpis.gap
            ZvKpiCard {
                width: kpis.cell
                height: 124
                objectName: "depreciationsKpiTotal"
                icon: ZvIcons.solid(0xF19C)
                label: qsTr("Total actifs")
                subtitle: qsTr("{activeCount} En cours").replace("{activeCount}", root.stats ? root.stats.activeCount : "—")
                numericValue: root.stats ? root.stats.totalAssets : null
                formatter: (v) => DepreciationFormats.money(v, assetsState.currency)
                gradient: gradients.amber
            }
            ZvKpiCard {
                width: kpis.cell
                height: 124
                objectName: "depreciationsKpiAnnual"
                icon: ZvIcons.solid(0xF201)
                label: qsTr("Amortissement annuel")
                subtitle: String(root.stats && root.stats.year > 0 ? root.stats.year : new Date().getFullYear())
                numericValue: root.stats ? root.stats.annualDepreciation : null
                formatter: (v) => DepreciationFormats.money(v, assetsState.currency)
                gradient: gradients.orange
            }
            ZvKpiCard {
                width: kpis.cell
                height: 124
                objectName: "depreciationsKpiActive"
                icon: ZvIcons.solid(0xF2F1)
                label: qsTr("En cours")
                subtitle: qsTr("Actif")
                numericValue: root.stats ? root.stats.activeCount : null
                formatter: (v) => Ops.integer(v)
                gradient: gradients.yellow
            }
            ZvKpiCard {
                width: kpis.cell
                height: 124
                objectName: "depreciationsKpiCompleted"
                icon: ZvIcons.solid(0xF058)
                label: qsTr("Terminés")
                subtitle: qsTr("Terminé")
                numericValue: root.stats ? root.stats.completedCount : null
                formatter: (v) => Ops.integer(v)
                gradient: gradients.green
            }
        }
    }
    QtObject {
        id: gradients
        readonly property var amber: ZvGradients.linear(["#F59E0B", "#EA580C"], [], Qt.point(-1, -1), Qt.point(1, 1))
        readonly property var orange: ZvGradients.linear(["#F97316", "#B45309"], [], Qt.point(-1, -1), Qt.point(1, 1))
        readonly property var yellow: ZvGradients.linear(["#FBBF24", "#EAB308"], [], Qt.point(-1, -1), Qt.point(1, 1))
        readonly property var green: ZvGradients.linear(["#10B981", "#16A34A"], [], Qt.point(-1, -1), Qt.point(1, 1))
    }

    DepreciationsTable {
        visible: !assetsState.hasError
        width: parent ? parent.width : 0
        pageState: assetsState
    }

    ZvCard {
        objectName: "depreciationsError"
        visible: assetsState.hasError
        width: parent ? parent.width : 0
        OpsErrorState {
            width: parent.width
            message: assetsState.error
            onRetryRequested: assetsState.retry()
        }
    }
}
