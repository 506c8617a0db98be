import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.PaymentPlans

// The payment plans ("/payment-plans"): the header with the kind tabs, the four key figures, the search and
// the status select, then the table (cards on a phone) or the error card. The state holds the criteria, the
// loaded rows and every action.
ListPageScaffold {
    id: root

    // "?create=1": the wizard opens once after the first frame.
    property bool create: false
    readonly property alias pageState: plansState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "paymentPlansPage"

    PaymentPlansPageState {
        id: plansState
        context: AppServices.pageContext
        openCreate: root.create
    }

    PaymentPlansHeader {
        width: parent ? parent.width : 0
        pageState: plansState
    }

    ZvDemoTarget {
        targetId: "paymentPlans.kpis"
        width: parent ? parent.width : 0
        height: kpis.implicitHeight
        PaymentPlansKpis {
            id: kpis
            width: parent.width
            pageState: plansState
        }
    }

    ZvDemoTarget {
        targetId: "paymentPlans.filters"
        width: parent ? parent.width : 0
        height: filters.implicitHeight
        PaymentPlansFilters {
            id: filters
            width: parent.width
            pageState: plansState
            mobile: root.mobile
        }
    }

    ZvDemoTarget {
        targetId: "paymentPlans.table"
        visible: !plansState.hasError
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
        PaymentPlansTable { pageState: plansState }
    }
    Component {
        id: mobileList
        ScheduleMobileList {
            objectName: "paymentPlansMobileList"
            listState: plansState
            revealKey: plansState.revision
            card: Component { PaymentPlansMobileCard { pageState: plansState } }
            empty: Component { PaymentPlansEmpty { pageState: plansState } }
        }
    }

    ZvCard {
        objectName: "paymentPlansError"
        visible: plansState.hasError
        width: parent ? parent.width : 0
        OpsErrorState {
            width: parent.width
            message: plansState.error
            onRetryRequested: plansState.retry()
        }
    }
}
