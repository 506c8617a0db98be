import QtQuick
import Orvantis.Ui

// The date range picker open on the previous month ("M-1" selected), then the period buttons:
// card and compact, with a range and with all dates.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    property zvDateRange range: ZvDates.presetRange(ZvDatePreset.LastMonth)

    Column {
        id: column
        x: 24
        y: 24
        width: Math.min(root.width - 48, 520)
        spacing: 20

        ZvDateRangePicker {
            width: parent.width
            height: implicitHeight
            initialRange: root.range
            layoutWidth: root.width
        }
        ZvDateRangeButton { width: Math.min(parent.width, 300); range: root.range }
        ZvDateRangeButton { width: Math.min(parent.width, 300); label: "Période"; range: ZvDates.noRange() }
        Row {
            spacing: 12
            ZvDateRangeButton { compact: true; range: root.range }
            ZvDateRangeButton { compact: true; controlHeight: 44 }
        }
    }
}
