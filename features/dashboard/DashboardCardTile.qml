import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The card of one tile id built over the page's data controller: the today and agenda cards, the
// financing cards, the key figures (cards or overview), the balance and bank cards, the list
// cards; `available` is false for an id without a card here.
Item {
    id: root

    property string tileId
    property DashboardController controller: null
    // The layout's display modes: the overview tile as the wide block, the bank accounts as cards.
    property bool statsHero: false
    property bool bankCards: false

    readonly property var cards: ({
        "today-tasks": today,
        "agenda-events": agenda,
        "credits": credits,
        "payment-plans": plans,
        "monthly-expenses": monthly,
        "additional": quickAccess,
        "top-customers": topCustomers,
        "top-postal-codes": topZones,
        "stat-ca": statCa,
        "stat-vat": statVat,
        "stat-tx": statTx,
        "stat-profit": statProfit,
        "stats-overview": statsOverview,
        "balance": balance,
        "bank-link": bankLink,
        "transactions": transactions,
        "best-seller": bestSellers,
        "unpaid": unpaid
    })
    readonly property bool available: cards[tileId] !== undefined

    implicitHeight: card.item ? card.item.implicitHeight : 0

    // Read by the today, agenda and financing cards only: the other cards leave it without a controller, so that it
    // neither copies the feeds nor refills its lists for them.
    readonly property bool readsFeeds: ["today-tasks", "agenda-events", "credits", "payment-plans", "monthly-expenses"].indexOf(tileId) >= 0

    DashboardCardFeeds {
        id: tileFeeds
        controller: root.readsFeeds ? root.controller : null
    }

    // As tall as the tile makes it: the key-figure cards of a row share the row's height.
    Loader {
        id: card
        width: root.width
        height: root.height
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
        DashboardListQuickAccess { controller: root.controller }
    }
    Component {
        id: monthly
        DashboardFinancingMonthly { feeds: tileFeeds }
    }
    Component {
        id: statCa
        DashboardStatCa { controller: root.controller }
    }
    Component {
        id: statVat
        DashboardStatVat { controller: root.controller }
    }
    Component {
        id: statTx
        DashboardStatTx { controller: root.controller }
    }
    Component {
        id: statProfit
        DashboardStatProfit { controller: root.controller }
    }
    Component {
        id: statsOverview
        DashboardStatsOverview {
            controller: root.controller
            hero: root.statsHero
        }
    }
    Component {
        id: balance
        DashboardStatBalance { controller: root.controller }
    }
    Component {
        id: bankLink
        DashboardBankLinkCard {
            controller: root.controller
            cardsMode: root.bankCards
        }
    }
    Component {
        id: transactions
        DashboardListTransactions { controller: root.controller }
    }
    Component {
        id: bestSellers
        DashboardListBestSellers { controller: root.controller }
    }
    Component {
        id: unpaid
        DashboardListUnpaid { controller: root.controller }
    }
}
