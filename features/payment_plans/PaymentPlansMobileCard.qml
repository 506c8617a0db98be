import QtQuick
import Orvantis.Ui
import Orvantis.PaymentPlans

// One payment plan on a phone; a tap opens it. Plans with overdue instalments on a red tint with a red left edge.
ZvScheduleMobileCard {
    id: root

    required property var modelData
    readonly property var plan: modelData
    property PaymentPlansPageState pageState: null
    readonly property var cell: plan && pageState ? pageState.nextDue(plan) : ({ hasDate: false, hasCandidate: false })

    objectName: "paymentPlansMobileCard"
    overdue: plan && plan.overdueCount > 0
    onTapped: root.pageState.requestOpen(root.plan.id)

    Item {
        width: parent.width
        height: Math.max(firstLine.implicitHeight, status.implicitHeight)
        Row {
            id: firstLine
            spacing: 8
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.plan.reference ? root.plan.reference : "#" + root.plan.id
                textFormat: Text.PlainText
                textStyle: ZvText.mono("#4F46E5", 12, Font.DemiBold)
            }
            PaymentPlansKindBadge { anchors.verticalCenter: parent.verticalCenter; supplier: root.plan.isSupplier }
        }
        ZvSchedulePill {
            id: status
            anchors.right: parent.right
            label: root.pageState.statusLabel(root.plan.status)
            tone: root.pageState.statusTone(root.plan.status || "")
        }
    }
    ZvLabel {
        width: parent.width
        text: root.plan.name || root.plan.customerName || "-"
        textFormat: Text.PlainText
        elide: Text.ElideRight; maximumLineCount: 1
        textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium)
    }
    Row {
        spacing: 8
        ZvLabel { text: Ops.money(root.plan.totalAmount); textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold) }
        ZvLabel { objectName: "paymentPlansCardPaid"; text: root.pageState.paidText(root.plan) + " payé"; textStyle: ZvText.xs(ZvTheme.textMuted) }
    }
    ZvScheduleProgress { width: parent.width; percent: root.plan.progressPercent || 0; alert: root.overdue; color: "#6366F1"; barHeight: 6 }
    ZvLabel {
        visible: root.cell.hasDate
        text: root.cell.hasDate ? Ops.dateSlash(root.cell.date) + (root.cell.hasCandidate ? " · " + Ops.money(root.cell.amount) : "") : ""
        textStyle: ZvText.xs(root.overdue ? "#DC2626" : ZvTheme.textMuted)
    }
}
