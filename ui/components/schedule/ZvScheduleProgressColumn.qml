import QtQuick
import Orvantis.Ui

// The "Progression" column of a financing table: the row's progress bar, 8 px high, red while the row is overdue.
ZvColumn {
    id: column

    // The row's progress in percent, and whether it is overdue: functions of the row.
    property var percent: (row) => 0
    property var alert: (row) => false
    property color color: "#14B8A6"
    property real barWidth: 130

    label: qsTr("Progression"); width: 150
    cell: Component { ZvScheduleProgress { width: column.barWidth; percent: column.percent(row); alert: column.alert(row); color: column.color; barHeight: 8 } }
}
