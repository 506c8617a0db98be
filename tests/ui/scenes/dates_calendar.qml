import QtQuick
import Orvantis.Ui

// Range calendars: a range across weeks with today marked and days after a last selectable day
// dimmed; a first day waiting for its last with a hover preview; a one-day range.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    Column {
        id: column
        x: 24
        y: 24
        width: Math.min(root.width - 48, 420)
        spacing: 24

        ZvLabel { text: ZvDates.monthLabel(new Date(), ZvDates.language); textStyle: ZvText.sans(ZvTheme.textPrimary, 15, 600) }
        ZvRangeCalendar {
            width: parent.width
            month: "2025-03-01"
            start: "2025-03-10"
            end: "2025-03-19"
            lastSelectableDay: "2025-03-25"
        }
        ZvRangeCalendar {
            width: parent.width
            month: "2026-02-01"
            start: "2026-02-12"
            hover: "2026-02-05"
        }
        ZvRangeCalendar {
            width: parent.width
            month: new Date()
            start: new Date()
            end: new Date()
        }
        ZvLabel {
            text: ZvDates.formatRange(ZvDates.range("2024-12-28", "2025-01-03"), ZvDates.language) + "   ·   "
                  + ZvDates.formatDayMonth("2025-03-05", ZvDates.language) + " - " + ZvDates.formatDayMonthYear("2025-04-30", ZvDates.language)
            textStyle: ZvText.sm(ZvTheme.textSecondary)
        }
    }
}
