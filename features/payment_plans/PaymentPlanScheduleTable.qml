import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// The schedule of a payment plan: pending and overdue instalments can be marked paid; paid rows are tinted green
// and show the day and the bank of their payment.
ZvScheduleTable {
    id: table
    objectName: "paymentPlanScheduleTable"
    installments: detailState && detailState.plan ? detailState.plan.installments : []
    markPaidName: "paymentPlanScheduleMarkPaid"
    payable: (row) => table.detailState.payable(row.status)
    paidLine: (row) => table.detailState.paidLine(row)
    rowColor: (row, index) => row.status === "paid" ? (ZvTheme.isDark ? "#1410B981" : "#0A10B981") : undefined
}
