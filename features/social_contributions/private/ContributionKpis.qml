import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// The four key figures of the contributions, from the list answer's counters.
ZvScheduleKpiGrid {
    id: root

    property SocialContributionsPageState pageState: null
    readonly property var stats: pageState ? pageState.stats : null
    readonly property bool late: stats && pageState.statsRead ? stats.overdueCount > 0 : false
    // Counters not read (before the first answer, after a failed load) show "—", never 0.
    readonly property var notRead: pageState && pageState.statsRead ? undefined : null

    objectName: "scKpis"
    loading: pageState ? pageState.loading : false
    skeletons: [SocialContributionKpiGradients.active, SocialContributionKpiGradients.paid, SocialContributionKpiGradients.remaining, late ? ZvSchedule.redRose : ZvSchedule.gray]

    ZvKpiCard {
        objectName: "scKpiActive"
        numericValue: root.notRead
        icon: ZvIcons.solid(0xF3ED)
        label: qsTr("Cotisations actives")
        subtitle: qsTr("Active")
        valueText: Ops.integer(root.stats ? root.stats.activeCount : 0)
        gradient: SocialContributionKpiGradients.active
    }
    ZvKpiCard {
        objectName: "scKpiPaid"
        numericValue: root.notRead
        icon: ZvIcons.regular(0xF058)
        label: qsTr("Payé cette année")
        subtitle: root.pageState ? String(root.pageState.statsYear) : ""
        valueText: Ops.money(root.stats ? root.stats.paidThisYear : 0)
        gradient: SocialContributionKpiGradients.paid
    }
    ZvKpiCard {
        objectName: "scKpiRemaining"
        numericValue: root.notRead
        icon: ZvIcons.solid(0xF153)
        label: qsTr("Reste à payer")
        subtitle: qsTr("À payer")
        valueText: Ops.money(root.stats ? root.stats.remaining : 0)
        gradient: SocialContributionKpiGradients.remaining
    }
    ZvKpiCard {
        objectName: "scKpiOverdue"
        numericValue: root.notRead
        icon: ZvIcons.solid(0xF071)
        label: qsTr("Échéances en retard")
        subtitle: qsTr("En retard")
        valueText: Ops.integer(root.stats ? root.stats.overdueCount : 0)
        gradient: root.late ? ZvSchedule.redRose : ZvSchedule.gray
    }
}
