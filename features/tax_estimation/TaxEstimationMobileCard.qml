import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// One estimation on a phone; a tap opens it. Estimations with overdue advance payments on a red tint with a red edge.
ZvScheduleMobileCard {
    id: root

    required property var modelData
    readonly property var estimation: modelData
    property TaxEstimationPageState pageState: null

    objectName: "taxEstimationMobileCard"
    overdue: estimation && estimation.overdueAdvanceCount > 0
    onTapped: root.pageState.requestOpen(root.estimation.id)

    Item {
        width: parent.width
        height: Math.max(lines.implicitHeight, status.implicitHeight)
        Column {
            id: lines
            spacing: 4
            Row {
                spacing: 8
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.estimation.reference ? root.estimation.reference : "#" + root.estimation.id
                    textFormat: Text.PlainText
                    textStyle: ZvText.mono("#4F46E5", 12, Font.DemiBold)
                }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: String(root.estimation.year); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
                ZvSchedulePill { visible: root.estimation.isComplementary; label: qsTr("Compl."); tone: TaxLooks.statusTone("archived") }
            }
            ZvLabel {
                text: qsTr("Impôt estimé: {estimatedTax}").replace("{estimatedTax}", Ops.money(root.estimation.estimatedTax))
                textStyle: ZvText.xs(ZvTheme.textSecondary)
            }
        }
        ZvSchedulePill {
            id: status
            anchors.right: parent.right
            label: TaxLooks.statusLabel(root.estimation.status)
            tone: TaxLooks.statusTone(root.estimation.status)
        }
    }
    Item {
        width: parent.width
        height: remaining.implicitHeight
        ZvLabel { id: remaining; text: qsTr("Reste: {remainingTax}").replace("{remainingTax}", Ops.money(root.estimation.remainingTax)); textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold) }
        ZvLabel { anchors.right: parent.right; text: root.estimation.paidAdvanceCount + "/4 VA"; textStyle: ZvText.xs(ZvTheme.textSecondary) }
    }
    ZvScheduleProgress { width: parent.width; percent: root.estimation.progressPercent || 0; alert: root.overdue; color: "#6366F1"; barHeight: 6 }
    TaxOverdueLabel { visible: root.overdue; count: root.estimation.overdueAdvanceCount; maximumWidth: parent.width }
}
