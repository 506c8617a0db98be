import QtQuick
import Orvantis.Ui
import Orvantis.FixedCharges

// The four key figures of the fixed charges: active charges, monthly and yearly totals, distinct suppliers.
ZvScheduleKpiGrid {
    id: root

    property FixedChargesPageState pageState: null
    // Counters not read (before the first answer, after a failed load) show "—", never 0 nor those of before.
    readonly property var stats: pageState && pageState.statsRead ? pageState.stats : null

    objectName: "fixedChargesKpis"
    loading: pageState ? pageState.loading : false
    skeletons: [FixedChargeGradients.orangeAmber, FixedChargeGradients.redOrange, FixedChargeGradients.roseRed, FixedChargeGradients.amberOrange]

    ZvKpiCard {
        objectName: "fixedChargesKpiActive"
        icon: ZvIcons.solid(0xF363)
        label: qsTr("Charges actives")
        subtitle: qsTr("En cours")
        numericValue: root.stats ? root.stats.activeCount : null
        formatter: (v) => Ops.integer(v)
        gradient: FixedChargeGradients.orangeAmber
    }
    ZvKpiCard {
        objectName: "fixedChargesKpiMonthly"
        icon: ZvIcons.regular(0xF133)
        label: qsTr("Total mensuel")
        subtitle: qsTr("Dépenses fixes / mois")
        numericValue: root.stats ? root.stats.monthlyTotal : null
        formatter: (v) => Ops.money(v)
        gradient: FixedChargeGradients.redOrange
    }
    ZvKpiCard {
        objectName: "fixedChargesKpiYearly"
        icon: ZvIcons.solid(0xF201)
        label: qsTr("Total annuel")
        subtitle: qsTr("Projection annuelle")
        numericValue: root.stats ? root.stats.yearlyTotal : null
        formatter: (v) => Ops.money(v)
        gradient: FixedChargeGradients.roseRed
    }
    ZvKpiCard {
        objectName: "fixedChargesKpiSuppliers"
        icon: ZvIcons.regular(0xF1AD)
        label: qsTr("Fournisseurs")
        subtitle: qsTr("Distincts")
        numericValue: root.stats ? root.stats.suppliersCount : null
        formatter: (v) => Ops.integer(v)
        gradient: FixedChargeGradients.amberOrange
    }
}
