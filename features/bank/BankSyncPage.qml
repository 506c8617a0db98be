import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The bank synchronisation page ("/bank-sync", "/integrations/bank-sync"): the toolbar card with the connected banks
// and the account tabs, the indicator cards, the filters and the table of lines. The state loads and filters; this
// view binds to it.
OpsPage {
    id: root

    property string account
    property bool connect: false
    readonly property alias pageState: syncState
    readonly property bool mobile: ZvBreakpoint.isMobile(root.windowWidth)

    objectName: "bankSyncPage"

    BankSyncPageState {
        id: syncState
        objectName: "bankSyncPageState"
        context: AppServices.pageContext
        account: root.account
        connect: root.connect
    }

    Column {
        objectName: "bankSyncSkeleton"
        visible: syncState.loading
        width: parent.width
        spacing: 24
        Repeater {
            model: [3, 8]
            ZvCard {
                required property var modelData
                width: parent.width
                Column {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: modelData
                        ZvSkeleton { width: parent.width * (index % 2 ? 0.7 : 1); height: 12; required property int index }
                    }
                }
            }
        }
    }

    ZvCard {
        objectName: "bankSyncError"
        visible: !syncState.loading && syncState.hasError
        width: parent.width
        OpsErrorState {
            message: syncState.error
            onRetryRequested: syncState.retry()
        }
    }

    Column {
        objectName: "bankSyncContent"
        visible: !syncState.loading && !syncState.hasError && syncState.hasStatus
        width: parent.width
        spacing: 24

        ZvDemoTarget {
            targetId: "bankSync.header"
            width: parent.width
            height: toolbar.implicitHeight
            BankSyncToolbar { id: toolbar; width: parent.width; pageState: syncState; mobile: root.mobile }
        }
        ZvDemoTarget {
            targetId: "bankSync.stats"
            width: parent.width
            height: stats.implicitHeight
            BankSyncStats { id: stats; width: parent.width; pageState: syncState; windowWidth: root.windowWidth }
        }
        ZvDemoTarget {
            targetId: "bankSync.filters"
            width: parent.width
            height: filters.implicitHeight
            BankSyncFilters { id: filters; width: parent.width; pageState: syncState; mobile: root.mobile }
        }
        ZvDemoTarget {
            targetId: "bankSync.table"
            width: parent.width
            height: table.implicitHeight
            BankSyncTable { id: table; width: parent.width; pageState: syncState }
        }
    }
}
