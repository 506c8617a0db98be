import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Chiffre d'affaires" key-figure card: sales including and excluding VAT, then today's sales.
DashboardStatCardFrame {
    id: root

    property DashboardController controller: null
    readonly property var sales: figures.sales

    objectName: "statCaCard"
    colors: ["#4F46E5", "#4338CA", "#5B21B6"]
    headerIcon: ZvIcons.solid(0xf555)
    cornerIcon: ZvIcons.solid(0xe473)
    title: qsTr("Chiffre d'affaires")

    DashboardStatFigures {
        id: figures
        controller: root.controller
    }

    DashboardStatKpiRow {
        width: parent.width
        label: qsTr("Brut (TTC)")
        big: true
        countedValue: root.sales.ttc
        formatter: v => DashboardFigureText.money(v)
    }
    DashboardStatKpiRow {
        width: parent.width
        label: qsTr("Net (HT)")
        strong: true
        countedValue: root.sales.ht
        formatter: v => DashboardFigureText.money(v)
    }
    DashboardStatDivider {}
    DashboardStatKpiRow {
        width: parent.width
        label: qsTr("Aujourd'hui (TTC)")
        strong: true
        icon: ZvIcons.solid(0xf0e7)
        labelColor: "#FDE68A"
        valueColor: "#FDE68A"
        countedValue: root.sales.today
        formatter: v => DashboardFigureText.money(v)
    }
}
