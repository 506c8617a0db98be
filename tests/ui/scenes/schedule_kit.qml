import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The schedule kit: pills, progress bars, the step indicator, summary cells, the preview table and the mark-paid form.
Rectangle {
    implicitWidth: 800
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    Column {
        id: column
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 20
        Flow {
            width: parent.width
            spacing: 8
            ZvSchedulePill { label: "Actif"; tone: ZvSchedule.tone("#D1FAE5", "#047857", "#10B981"); icon: ZvIcons.solid(0xF00C) }
            ZvSchedulePill { label: "En retard"; tone: ZvSchedule.tone("#FEE2E2", "#B91C1C", "#EF4444") }
            Repeater {
                model: CreditTypes.all()
                ZvSchedulePill { required property var modelData; label: modelData.label; tone: modelData.tone; icon: modelData.icon }
            }
        }
        Column {
            width: parent.width
            spacing: 8
            ZvScheduleProgress { width: parent.width; percent: 33.333; color: "#14B8A6" }
            ZvScheduleProgress { width: parent.width; percent: 72.5; color: "#14B8A6"; barHeight: 8 }
            ZvScheduleProgress { width: parent.width; percent: 72.5; alert: true; barHeight: 8 }
            ZvScheduleProgress { width: parent.width; percent: 120 }
        }
        ZvScheduleStepIndicator { width: parent.width; current: 2; labels: ["Type", "Montants", "Récapitulatif"]; accent: "#0D9488" }
        ZvScheduleSummaryGrid {
            width: parent.width
            ZvScheduleSummaryCell { label: "Montant"; value: "10 000,00 €"; emphasised: true }
            ZvScheduleSummaryCell { label: "Taux"; value: ZvSchedule.rate(3.5) }
            ZvScheduleSummaryCell { label: "Fréquence"; value: ZvSchedule.frequencyLabel("monthly") }
            ZvScheduleSummaryCell { label: "Référence" }
        }
        ZvSchedulePreviewTable {
            width: parent.width
            count: 36
            showInsurance: true
            rows: ZvSchedule.preview(36, "monthly", "10 000", 3.5, new Date(2024, 0, 31), 150, 120)
        }
        ZvCard {
            width: Math.min(parent.width, 420)
            ZvScheduleMarkPaidForm { width: parent.width; amount: 872.5 }
        }
    }
}
