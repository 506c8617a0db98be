import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The schedule of a credit: open instalments (pending, overdue, partial or without status) can be marked paid;
// under a paid one, the day it was paid.
ZvScheduleTable {
    objectName: "creditScheduleTable"
    installments: detailState && detailState.credit ? detailState.credit.installments : []
    markPaidName: "creditScheduleMarkPaid"
    payable: (row) => row.isOpen
    paidLine: (row) => qsTr("Payé le: {paidAt}").replace("{paidAt}", Ops.dateSlash(row.paidDate))
}
