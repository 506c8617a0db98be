import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Calendar

// The calendar page ("/calendar", "/agenda"): the header with its three tabs, then the calendar,
// the list of events or the settings. The page's state owns the store every tab reads.
OpsPage {
    id: root

    property int initialTab: 0
    property bool openCreate: false
    readonly property alias pageState: calendarState
    readonly property bool mobile: ZvBreakpoint.isMobile(root.windowWidth)

    objectName: "calendarPage"

    CalendarPageState {
        id: calendarState
        objectName: "calendarPageState"
        initialTab: root.initialTab
        openCreate: root.openCreate
        context: AppServices.pageContext
    }

    // What the calendar tour drives on this page ("calendar.page"), while it is shown.
    CalendarDemoHandle {
        pageState: calendarState
        controller: root.visible ? AppServices.demo : null
    }

    ZvPageHeader {
        width: parent.width
        title: "Agenda"
        subtitle: "Gérez votre agenda professionnel"
        icon: ZvIcons.regular(0xF133)
        actions: [
            Component {
                ZvDemoTarget {
                    targetId: "calendar.tabs"
                    width: tabs.implicitWidth
                    height: tabs.implicitHeight
                    AgendaSegmented {
                        id: tabs
                        objectName: "calendarTabs"
                        labels: root.mobile ? ["", "", ""] : [qsTr("Calendrier"), qsTr("Liste"), qsTr("Paramètres")]
                        icons: [ZvIcons.regular(0xF133), ZvIcons.solid(0xF0AE), ZvIcons.solid(0xF013)]
                        index: calendarState.tab
                        onChanged: (i) => calendarState.tab = i
                    }
                }
            }
        ]
    }
    Item { width: 1; height: root.mobile ? 16 : 24 }

    ZvDemoTarget {
        targetId: "calendar.content"
        width: parent.width
        height: content.item ? content.item.implicitHeight : 0

        Loader {
            id: content
            width: parent.width
            sourceComponent: calendarState.tab === 1 ? listTab : calendarState.tab === 2 ? settingsTab : calendarTab
        }
    }

    Component {
        id: calendarTab
        CalendarTab { pageState: calendarState }
    }
    Component {
        id: listTab
        EventsListTab { pageState: calendarState }
    }
    Component {
        id: settingsTab
        CalendarSettingsTab { pageState: calendarState }
    }
}
