import QtQuick
import Orvantis.Ui

// The "Prochaine échéance" column of a financing table: the date of the row's next due instalment (red when overdue),
// its amount under it, and the count of overdue instalments when there is one; it sorts on "start_date".
ZvColumn {
    id: column

    // The row's next due cell, { hasDate, date, overdue, hasCandidate, amount }, and its overdue count: functions of the row.
    property var due: (row) => ({ hasDate: false })
    property var overdueCount: (row) => 0
    // The object names of a cell and of its date.
    property string cellName
    property string dateName

    label: qsTr("Prochaine échéance"); width: 150; sortable: true; sortKey: "start_date"
    cell: Component {
        Column {
            id: cell
            readonly property var due: column.due(row)
            readonly property int overdueCount: column.overdueCount(row)

            objectName: column.cellName
            spacing: 1

            ZvLabel {
                objectName: column.dateName
                text: cell.due.hasDate ? Ops.dateSlash(cell.due.date) : "-"
                textStyle: ZvText.xs(!cell.due.hasDate ? ZvTheme.textMuted : cell.due.overdue ? "#DC2626" : ZvTheme.textPrimary,
                                     cell.due.overdue ? Font.DemiBold : Font.Normal)
            }
            ZvLabel {
                visible: cell.due.hasDate && cell.due.hasCandidate
                text: cell.due.hasCandidate ? Ops.money(cell.due.amount) : ""
                textStyle: ZvText.xxs(ZvTheme.textMuted)
            }
            Row {
                visible: cell.overdueCount > 0
                spacing: 4
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF071); size: 8; color: "#DC2626" }
                ZvLabel {
                    text: qsTr("{overdueCount} En retard").replace("{overdueCount}", cell.overdueCount)
                    textStyle: ZvText.xxs("#DC2626", Font.DemiBold)
                }
            }
        }
    }
}
