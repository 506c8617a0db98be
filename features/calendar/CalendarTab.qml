import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Calendar

// The calendar tab: the header with "Nouvel événement", the toolbar (previous, next, today, the
// title and the view switch), then the year, month, week or day view of the store's events, or the
// first load's indicator, or the error state with its retry.
AgendaCard {
    id: root

    property CalendarPageState pageState: null

    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)
    readonly property real viewHeight: Math.max(mobile ? 450 : 600, (Window.height > 0 ? Window.height : 800) - 220)
    readonly property var store: pageState ? pageState.store : null
    readonly property alias tabState: tabModel

    objectName: "calendarTab"

    CalendarTabState {
        id: tabModel
        objectName: "calendarTabState"
        context: AppServices.pageContext
        store: root.store
    }

    AgendaSectionHeader {
        width: parent.width
        icon: ZvIcons.regular(0xF133)
        title: qsTr("Calendrier")
        subtitle: qsTr("Vue mensuelle, hebdomadaire et journalière")
        action: Component {
            ZvDemoTarget {
                targetId: "calendar.create"
                width: createButton.implicitWidth
                height: createButton.implicitHeight
                ZvButton {
                    id: createButton
                    objectName: "calendarCreate"
                    label: qsTr("Nouvel événement")
                    icon: ZvIcons.solid(0xF067)
                    onClicked: root.pageState.createAt()
                }
            }
        }
    }
    Item { width: 1; height: 16 }

    ZvDemoTarget {
        targetId: "calendar.toolbar"
        width: parent.width
        height: toolbar.height

        Item {
            id: toolbar
            width: parent.width
            height: root.mobile ? mobileColumn.height : Math.max(buttons.height, viewSwitch.height, title.height)

            Row {
                id: buttons
                x: root.mobile ? (parent.width - width) / 2 : 0
                y: root.mobile ? title.height + 8 : (parent.height - height) / 2
                spacing: 4
                CalendarToolButton {
                    objectName: "calendarPrevious"
                    icon: ZvIcons.solid(0xF053)
                    tooltip: qsTr("Précédent")
                    onTapped: tabModel.shift(-1)
                }
                CalendarToolButton {
                    objectName: "calendarNext"
                    icon: ZvIcons.solid(0xF054)
                    tooltip: qsTr("Suivant")
                    onTapped: tabModel.shift(1)
                }
                Item { width: 4; height: 1 }
                CalendarToolButton {
                    objectName: "calendarToday"
                    label: qsTr("Aujourd'hui")
                    highlighted: true
                    enabled: !tabModel.todayInView
                    onTapped: tabModel.goToday()
                }
            }
            ZvLabel {
                id: title
                objectName: "calendarTitle"
                x: root.mobile ? 0 : buttons.width + 12
                y: root.mobile ? 0 : (parent.height - height) / 2
                width: root.mobile ? parent.width : parent.width - buttons.width - viewSwitch.width - 24
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: tabModel.title
                textStyle: root.mobile ? ZvText.base(ZvTheme.textPrimary, Font.DemiBold) : ZvText.xl(ZvTheme.textPrimary, Font.DemiBold)
            }
            AgendaSegmented {
                id: viewSwitch
                objectName: "calendarViewSwitch"
                readonly property real fit: root.mobile ? Math.min(1, parent.width / implicitWidth) : 1
                scale: fit
                transformOrigin: Item.Top
                x: root.mobile ? (parent.width - width) / 2 : parent.width - width
                y: root.mobile ? title.height + 8 + buttons.height + 8 : (parent.height - height) / 2
                labels: [qsTr("Année"), qsTr("Mois"), qsTr("Semaine"), qsTr("Jour")]
                index: tabModel.view
                accent: true
                compact: true
                onChanged: (i) => tabModel.view = i
            }
            Item {
                id: mobileColumn
                visible: false
                height: title.height + 8 + buttons.height + 8 + viewSwitch.height * viewSwitch.fit
            }
        }
    }
    Item { width: 1; height: root.mobile ? 12 : 16 }

    Loader {
        id: body
        width: parent.width
        readonly property bool firstLoad: root.store !== null && root.store.loading && !root.store.loaded
        readonly property bool failed: root.store !== null && root.store.failed
        sourceComponent: firstLoad ? loadingView : failed ? errorView : tabModel.view === AgendaView.Year ? yearView
                       : tabModel.view === AgendaView.Month ? monthView : gridView
    }

    Component {
        id: loadingView
        ZvLoadingState { width: body.width; height: 320; text: qsTr("Chargement…") }
    }
    Component {
        id: errorView
        OpsErrorState {
            width: body.width
            message: root.pageState ? root.pageState.error : ""
            onRetryRequested: root.store.reload()
        }
    }
    Component {
        id: monthView
        ZvDemoTarget {
            targetId: "calendar.grid"
            width: body.width
            height: root.viewHeight
            AgendaMonthView {
                anchors.fill: parent
                tabState: tabModel
                pageState: root.pageState
                compact: root.mobile
            }
        }
    }
    Component {
        id: gridView
        ZvDemoTarget {
            targetId: "calendar.grid"
            width: body.width
            height: root.viewHeight
            AgendaTimeGridView {
                anchors.fill: parent
                tabState: tabModel
                pageState: root.pageState
                compact: root.mobile
            }
        }
    }
    Component {
        id: yearView
        ZvDemoTarget {
            targetId: "calendar.grid"
            width: body.width
            height: year.implicitHeight
            AgendaYearView {
                id: year
                width: parent.width
                tabState: tabModel
            }
        }
    }
}
