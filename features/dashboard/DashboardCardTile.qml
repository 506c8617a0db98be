import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The card of one tile id built over the page's data controller: the today card and the agenda
// card, the financing cards; `available` is false for an id without a card here.
Item {
    id: root

    property string tileId
    property DashboardController controller: null

    readonly property var cards: ({
        "today-tasks": today,
        "agenda-events": agenda,
        "credits": credits,
        "payment-plans": plans,
        "monthly-expenses": monthly,
        "additional": quickAccess,
        "top-customers": topCustomers,
        "top-postal-codes": topZones
    })
    readonly property bool available: cards[tileId] !== undefined

    implicitHeight: card.item ? card.item.implicitHeight : 0

    DashboardCardFeeds {
        id: tileFeeds
        controller: root.controller
    }

    Loader {
        id: card
        width: root.width
        sourceComponent: root.cards[root.tileId] ?? null
    }

    Component {
        id: today
        DashboardTodayCard { feeds: tileFeeds }
    }
    Component {
        id: agenda
        DashboardAgendaCard { feeds: tileFeeds }
    }
    Component {
        id: credits
        DashboardFinancingCredits { feeds: tileFeeds }
    }
    Component {
        id: plans
        DashboardFinancingPlans { feeds: tileFeeds }
    }
    Component {
        id: topCustomers
        DashboardListTopCustomers { controller: root.controller }
    }
    Component {
        id: topZones
        DashboardListTopZones { controller: root.controller }
    }
    Component {
        id: quickAccess
        DashboardListQuickAccess {}
    }
    Component {
        id: monthly
        DashboardFinancingMonthly { feeds: tileFeeds }
    }
}
