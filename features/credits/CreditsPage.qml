import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Credits

// The credits ("/credits"): the header with the direction and type tabs, the four key figures, the
// search and the status and lender selects, then the table (cards on a phone) or the error card.
// The state holds the criteria, the loaded rows and every action.
ListPageScaffold {
    id: root

    // "?create=1": the wizard opens once after the first frame.
    property bool create: false
    readonly property alias pageState: creditsState
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "creditsPage"

    CreditsPageState {
        id: creditsState
        context: AppServices.pageContext
        openCreate: root.create
    }
    // The credits tour switches the direction through this handle.
    CreditsDemoHandle {
        pageState: creditsState
        controller: root.visible ? AppServices.demo : null
    }

    CreditsHeader {
        width: parent ? parent.width : 0
        pageState: creditsState
        mobile: root.mobile
    }

    ZvDemoTarget {
        targetId: "credits.kpis"
        width: parent ? parent.width : 0
        height: kpis.implicitHeight
        CreditsKpis {
            id: kpis
            width: parent.width
            pageState: creditsState
        }
    }

    ZvDemoTarget {
        targetId: "credits.filters"
        width: parent ? parent.width : 0
        height: filters.implicitHeight
        CreditsFilters {
            id: filters
            width: parent.width
            pageState: creditsState
            mobile: root.mobile
        }
    }

    ZvDemoTarget {
        targetId: "credits.table"
        visible: !creditsState.hasError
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
        CreditsTable { pageState: creditsState }
    }
    Component {
        id: mobileList
        ScheduleMobileList {
            objectName: "creditsMobileList"
            listState: creditsState
            revealKey: creditsState.revision
            pagedWithoutRows: true
            card: Component { CreditsMobileCard { pageState: creditsState } }
            empty: Component { CreditsEmpty { pageState: creditsState } }
        }
    }

    ZvCard {
        objectName: "creditsError"
        visible: creditsState.hasError
        width: parent ? parent.width : 0
        OpsErrorState {
            width: parent.width
            message: creditsState.error
            onRetryRequested: creditsState.retry()
        }
    }
}
