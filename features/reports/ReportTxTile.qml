import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// The "Transactions" key figure: the period's count, counted up.
ReportKpiTile {
    property int count: 0
    objectName: "reportsKpiTransactions"
    title: qsTr("Transactions")
    numeric: count
    formatter: (v) => Ops.number(Math.round(v))
    caption: qsTr("sur la période")
    icon: ZvIcons.solid(0xF362)
}
