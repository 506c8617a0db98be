import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Bénéfice" key-figure card: profit excluding VAT, its margin, its growth against the
// previous period (with that period under it), the number of invoices (with "Réessayer" when they were not counted).
DashboardStatCardFrame {
    id: root

    property DashboardController controller: null
    readonly property var profit: figures.profit
    readonly property var sales: figures.sales

    objectName: "statProfitCard"
    colors: ["#8B5CF6", "#9333EA", "#4338CA"]
    headerIcon: ZvIcons.solid(0xf4b9)
    cornerIcon: ZvIcons.solid(0xf201)
    title: qsTr("Bénéfice")

    DashboardStatFigures {
        id: figures
        controller: root.controller
    }

    DashboardStatKpiRow {
        width: parent.width
        label: qsTr("Bénéfice HT")
        big: true
        countedValue: root.profit.profit
        formatter: v => DashboardFigureText.money(v)
    }
    DashboardStatKpiRow {
        width: parent.width
        label: qsTr("Marge")
        strong: true
        valueColor: Qt.rgba(1, 1, 1, 0.9)
        countedValue: root.profit.ratio
        formatter: v => DashboardFigureText.percent(v)
    }
    DashboardStatKpiRow {
        objectName: "profitGrowthRow"
        width: parent.width
        label: qsTr("Évolution")
        strong: true
        valueText: root.profit.growthText ?? ""
        valueColor: !root.profit.hasGrowth ? Qt.rgba(1, 1, 1, 0.54) : (root.profit.growth >= 0 ? "#6EE7B7" : "#FCA5A5")
    }
    ZvLabel {
        objectName: "profitFootnote"
        width: parent.width
        horizontalAlignment: Text.AlignRight
        textStyle: ZvText.sans(Qt.rgba(1, 1, 1, 0.45), 9)
        // A narrow card wraps the comparison between words rather than cutting it; the amount stays on one line.
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        text: qsTr("comparé à {start} - {end}").replace("{start}", root.profit.previousStart ?? "").replace("{end}", root.profit.previousEnd ?? "")
              + (root.profit.hasPreviousProfit ? " · " + DashboardFigureText.money(root.profit.previousProfit).replace(/ /g, "\u00a0") : "")
    }
    DashboardStatDivider {}
    DashboardStatKpiRow {
        width: parent.width
        label: qsTr("Ventes totales")
        strong: true
        countedValue: root.sales.invoiceCount
        formatter: v => String(Math.round(v))
    }
    // The invoices of the period not counted: "—" above, and the way to read them again.
    DashboardRetryButton {
        objectName: "statProfitRetry"
        visible: !!root.controller && root.controller.failed.indexOf("invoiceCount") >= 0
        x: parent ? parent.width - width : 0
        controller: root.controller
    }
}
