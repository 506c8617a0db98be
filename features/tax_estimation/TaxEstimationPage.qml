import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.TaxEstimation

// The tax estimations ("/tax-estimation", "/estimation-fiscale"): the header, the income documents, this year's
// four key figures, the filters, the list (cards on a phone) or its error card, then the income folders.
ListPageScaffold {
    id: root

    // "?create=1": the wizard opens once after the first frame.
    property bool create: false
    readonly property alias pageState: taxState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property var kpis: taxState.kpis

    objectName: "taxEstimationPage"

    TaxEstimationPageState {
        id: taxState
        context: AppServices.pageContext
        openCreate: root.create
    }

    ZvDemoTarget {
        targetId: "taxEstimation.header"
        width: parent ? parent.width : 0
        height: header.implicitHeight
        ZvPageHeader {
            id: header
            width: parent.width
            title: qsTr("Estimation fiscale")
            subtitle: qsTr("Estimez votre impôt annuel et suivez vos versements anticipés")
            icon: ZvIcons.solid(0xF1EC)
            gradient: ZvDashboardLists.brandGradient()
            actions: [
                Component {
                    ZvDemoTarget {
                        targetId: "taxEstimation.create"
                        implicitWidth: createButton.implicitWidth
                        implicitHeight: createButton.implicitHeight
                        ZvButton {
                            id: createButton
                            objectName: "taxEstimationCreate"
                            label: qsTr("Nouvelle estimation")
                            icon: ZvIcons.solid(0x2B)
                            onClicked: taxState.requestCreate()
                        }
                    }
                }
            ]
        }
    }

    ZvDemoTarget {
        targetId: "taxEstimation.incomeDocs"
        width: parent ? parent.width : 0
        height: docs.implicitHeight
        IncomeDocsSection {
            id: docs
            width: parent.width
            onIngested: (result) => taxState.onIngestedValue(result)
        }
    }

    ZvDemoTarget {
        targetId: "taxEstimation.kpis"
        width: parent ? parent.width : 0
        height: kpiGrid.implicitHeight
        ZvScheduleKpiGrid {
            id: kpiGrid
            objectName: "taxEstimationKpis"
            width: parent.width
            loading: taxState.loading
            skeletons: [TaxLooks.kpiTax, TaxLooks.kpiRemaining, TaxLooks.kpiAdvances, root.kpis.overdueCount >= 1 ? ZvSchedule.redRose : TaxLooks.kpiProvision]
            ZvKpiCard {
                objectName: "taxKpiTax"
                icon: ZvIcons.solid(0xF1EC)
                label: qsTr("Impôt estimé")
                subtitle: String(root.kpis.year)
                numericValue: root.kpis.estimatedTax
                formatter: (v) => Ops.money(v)
                gradient: TaxLooks.kpiTax
            }
            ZvKpiCard {
                objectName: "taxKpiRemaining"
                icon: ZvIcons.solid(0xF153)
                label: qsTr("Reste à payer")
                subtitle: qsTr("après précompte & VA")
                numericValue: root.kpis.remainingTax
                formatter: (v) => Ops.money(v)
                gradient: TaxLooks.kpiRemaining
            }
            ZvKpiCard {
                objectName: "taxKpiAdvances"
                icon: ZvIcons.regular(0xF058)
                label: qsTr("Versements anticipés")
                subtitle: qsTr("trimestres payés")
                numericValue: root.kpis.paidCount
                formatter: (v) => Math.round(v) + "/4"
                gradient: TaxLooks.kpiAdvances
            }
            ZvKpiCard {
                objectName: "taxKpiProvision"
                icon: ZvIcons.solid(0xF81D)
                label: qsTr("Provision mensuelle")
                subtitle: qsTr("recommandation")
                numericValue: root.kpis.monthlyProvision
                formatter: (v) => Ops.money(v)
                gradient: root.kpis.overdueCount >= 1 ? ZvSchedule.redRose : TaxLooks.kpiProvision
            }
        }
    }

    Item {
        objectName: "taxEstimationFilters"
        width: parent ? parent.width : 0
        height: root.mobile ? search.height + 8 + status.implicitHeight : Math.max(search.height, status.implicitHeight)
        readonly property real unit: (width - 24) / 12
        ZvSearchBar {
            id: search
            objectName: "taxEstimationSearch"
            // The year shows its chosen text whole: the search gives up what it needs beyond its share.
            width: root.mobile ? parent.width : parent.unit * 7 - Math.max(0, yearSelect.fittedWidth - parent.unit * 2)
            height: 40
            placeholder: qsTr("Rechercher...")
            debounce: 300
            onChanged: (text) => taxState.setSearch(text)
        }
        ZvSelect {
            id: status
            objectName: "taxEstimationStatus"
            x: root.mobile ? 0 : search.width + 12
            y: root.mobile ? search.height + 8 : 0
            width: root.mobile ? (parent.width - 8) / 2 : parent.unit * 3
            compact: true
            items: [{ value: "", label: qsTr("Tous les statuts") }].concat(TaxLooks.statusLabels().map((s) => ({ value: s.key, label: s.label })))
            value: taxState.statusFilter
            onChanged: (value) => taxState.setStatusFilter(value === null || value === undefined ? "" : String(value))
        }
        ZvSelect {
            id: yearSelect
            objectName: "taxEstimationYear"
            x: root.mobile ? status.width + 8 : status.x + status.width + 12
            y: status.y
            width: root.mobile ? (parent.width - 8) / 2 : parent.width - x
            compact: true
            items: [{ value: 0, label: qsTr("Toutes les années") }].concat(TaxLooks.yearsOffered().map((y) => ({ value: y, label: String(y) })))
            value: taxState.yearFilter
            onChanged: (value) => taxState.setYearFilter(value ? Number(value) : 0)
        }
    }

    ZvDemoTarget {
        targetId: "taxEstimation.table"
        visible: !taxState.hasError
        width: parent ? parent.width : 0
        height: visible ? body.implicitHeight : 0
        Loader {
            id: body
            width: parent.width
            sourceComponent: root.mobile ? mobileList : table
        }
    }
    Component {
        id: table
        TaxEstimationTable { pageState: taxState }
    }
    Component {
        id: mobileList
        ScheduleMobileList {
            objectName: "taxEstimationMobileList"
            listState: taxState
            revealKey: taxState.revision
            card: Component { TaxEstimationMobileCard { pageState: taxState } }
            empty: Component { TaxEstimationEmpty { pageState: taxState } }
        }
    }

    ZvCard {
        objectName: "taxEstimationError"
        visible: taxState.hasError
        width: parent ? parent.width : 0
        OpsErrorState {
            width: parent.width
            message: taxState.error
            onRetryRequested: taxState.retry()
        }
    }

    ZvDemoTarget {
        targetId: "taxEstimation.folders"
        width: parent ? parent.width : 0
        height: folders.implicitHeight
        IncomeFoldersSection {
            id: folders
            width: parent.width
            pageState: taxState
            windowWidth: root.windowWidth
        }
    }
}
