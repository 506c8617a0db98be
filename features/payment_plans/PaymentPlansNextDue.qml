import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// The next due cell of a plan: the date of the earliest open instalment (else the plan's next due date), red
// when overdue, its amount under it, and the overdue count when there is one.
Column {
    id: root

    property var plan: null
    property PaymentPlansPageState pageState: null
    readonly property int overdueCount: plan ? plan.overdueCount : 0
    readonly property var cell: plan && pageState ? pageState.nextDue(plan) : ({ hasDate: false })

    objectName: "paymentPlansNextDue"
    spacing: 1

    ZvLabel {
        objectName: "paymentPlansNextDueDate"
        text: root.cell.hasDate ? Ops.dateSlash(root.cell.date) : "-"
        textStyle: ZvText.xs(!root.cell.hasDate ? ZvTheme.textMuted : root.cell.overdue ? "#DC2626" : ZvTheme.textPrimary,
                             root.cell.overdue ? Font.DemiBold : Font.Normal)
    }
    ZvLabel {
        visible: root.cell.hasDate && root.cell.hasCandidate
        text: root.cell.hasCandidate ? Ops.money(root.cell.amount) : ""
        textStyle: ZvText.xxs(ZvTheme.textMuted)
    }
    Row {
        visible: root.overdueCount > 0
        spacing: 4
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF071); size: 8; color: "#DC2626" }
        ZvLabel {
            text: qsTr("{overdueCount} En retard").replace("{overdueCount}", root.overdueCount)
            textStyle: ZvText.xxs("#DC2626", Font.DemiBold)
        }
    }
}
