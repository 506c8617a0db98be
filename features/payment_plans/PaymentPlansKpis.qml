import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// The four key figures of the payment plans, as the backend counted them; the next instalment is the
// earliest open one of the active plans shown, else the counters' next due date.
ZvScheduleKpiGrid {
    id: root

    property PaymentPlansPageState pageState: null
    readonly property var stats: pageState ? pageState.stats : null
    readonly property var next: pageState ? pageState.nextInstallment : ({ hasDate: false, hasAmount: false })
    readonly property bool late: stats && pageState.statsRead ? stats.overdueCount >= 1 : false
    // Counters not read (before the first answer, after a failed load) show "—", never 0.
    readonly property var notRead: pageState && pageState.statsRead ? undefined : null

    objectName: "paymentPlansKpis"
    loading: pageState ? pageState.loading : false
    skeletons: [ZvSchedule.violetIndigo, ZvSchedule.indigo, ZvSchedule.emeraldTeal, late ? ZvSchedule.redRose : ZvSchedule.gray]

    ZvKpiCard {
        objectName: "paymentPlansKpiActive"
        numericValue: root.notRead
        icon: ZvIcons.regular(0xF15C)
        label: qsTr("Plans actifs")
        subtitle: qsTr("Actif")
        valueText: Ops.integer(root.stats ? root.stats.active : 0)
        gradient: ZvSchedule.violetIndigo
    }
    ZvKpiCard {
        objectName: "paymentPlansKpiRemaining"
        numericValue: root.notRead
        icon: ZvIcons.solid(0xF153)
        label: qsTr("Solde restant")
        subtitle: qsTr("Solde restant")
        valueText: Ops.money(root.stats ? root.stats.totalRemaining : 0)
        gradient: ZvSchedule.indigo
    }
    ZvKpiCard {
        objectName: "paymentPlansKpiNext"
        numericValue: root.notRead
        icon: ZvIcons.regular(0xF274)
        label: qsTr("Prochaine échéance")
        subtitle: root.next.hasAmount ? Ops.money(root.next.amount) : ""
        valueText: root.next.hasDate ? Ops.dateSlash(root.next.date) : qsTr("Aucune")
        gradient: ZvSchedule.emeraldTeal
    }
    ZvKpiCard {
        objectName: "paymentPlansKpiOverdue"
        numericValue: root.notRead
        icon: ZvIcons.solid(0xF071)
        label: qsTr("En retard")
        subtitle: qsTr("En retard")
        valueText: Ops.integer(root.stats ? root.stats.overdueCount : 0)
        gradient: root.late ? ZvSchedule.redRose : ZvSchedule.gray
    }
}
