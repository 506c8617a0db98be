import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The four key figures of the credits of the chosen direction, as the backend counted them.
ZvScheduleKpiGrid {
    id: root

    property CreditsPageState pageState: null
    readonly property var stats: pageState ? pageState.stats : null
    readonly property bool late: stats && pageState.statsRead ? stats.overdueCount >= 1 : false
    // Counters not read (before the first answer, after a failed load) show "—", never 0.
    readonly property var notRead: pageState && pageState.statsRead ? undefined : null

    objectName: "creditsKpis"
    loading: pageState ? pageState.loading : false
    skeletons: [ZvSchedule.violetIndigo, ZvSchedule.cyanTeal, ZvSchedule.emeraldTeal, late ? ZvSchedule.redRose : ZvSchedule.gray]

    ZvKpiCard {
        objectName: "creditsKpiActive"
        numericValue: root.notRead
        icon: ZvIcons.solid(0xF4C0)
        label: qsTr("Crédits actifs")
        subtitle: qsTr("Actif")
        valueText: Ops.integer(root.stats ? root.stats.active : 0)
        gradient: ZvSchedule.violetIndigo
    }
    ZvKpiCard {
        objectName: "creditsKpiRemaining"
        numericValue: root.notRead
        icon: ZvIcons.solid(0xF153)
        label: qsTr("Capital restant")
        subtitle: qsTr("Capital restant")
        valueText: Ops.money(root.stats ? root.stats.totalRemaining : 0)
        gradient: ZvSchedule.cyanTeal
    }
    ZvKpiCard {
        objectName: "creditsKpiMonthly"
        numericValue: root.notRead
        icon: ZvIcons.regular(0xF274)
        label: qsTr("Mensualité totale")
        subtitle: qsTr("Mensuel")
        valueText: Ops.money(root.stats ? root.stats.monthlyTotal : 0)
        gradient: ZvSchedule.emeraldTeal
    }
    ZvKpiCard {
        objectName: "creditsKpiOverdue"
        numericValue: root.notRead
        icon: ZvIcons.solid(0xF071)
        label: qsTr("En retard")
        subtitle: qsTr("En retard")
        valueText: Ops.integer(root.stats ? root.stats.overdueCount : 0)
        gradient: root.late ? ZvSchedule.redRose : ZvSchedule.gray
    }
}
