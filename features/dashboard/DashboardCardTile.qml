import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The card of one tile id built over the page's data controller: the today card and the agenda
// card so far; `available` is false for an id without a card here.
Item {
    id: root

    property string tileId
    property DashboardController controller: null

    readonly property bool available: tileId === "today-tasks" || tileId === "agenda-events"

    implicitHeight: card.item ? card.item.implicitHeight : 0

    DashboardCardFeeds {
        id: tileFeeds
        controller: root.controller
    }

    Loader {
        id: card
        width: root.width
        sourceComponent: root.tileId === "today-tasks" ? today : root.tileId === "agenda-events" ? agenda : null
    }

    Component {
        id: today
        DashboardTodayCard { feeds: tileFeeds }
    }
    Component {
        id: agenda
        DashboardAgendaCard { feeds: tileFeeds }
    }
}
