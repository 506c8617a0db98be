import QtQuick
import Orvantis.Ui

// The amount column of a financing table: the row's amount in money, and under it its interest rate ("3,5% int.")
// when the row has one above 0.
ZvColumn {
    id: column

    // The row's amount: a function of the row.
    property var amount: (row) => 0

    width: 140
    cell: Component {
        Column {
            ZvCellText { text: Ops.money(column.amount(row)); font.weight: Font.DemiBold }
            ZvCellText {
                visible: row.interestRate > 0
                text: ZvSchedule.rate(row.interestRate) + " " + qsTr("int.")
                color: "#D97706"; font.pixelSize: 11
            }
        }
    }
}
