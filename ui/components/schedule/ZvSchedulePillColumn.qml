import QtQuick
import Orvantis.Ui

// A column of a financing table with one pill a row (a status, a type): its label, tone and icon are functions of the
// row; the pill is at most maxWidth wide.
ZvColumn {
    id: column

    property var text: (row) => ""
    property var tone: (row) => ZvSchedule.tone("#F3F4F6", "#374151", "#9CA3AF")
    property var icon: (row) => null
    property real maxWidth: Infinity
    // The pills' object name.
    property string cellName: "schedPill"

    cell: Component {
        Item {
            implicitWidth: pill.implicitWidth
            implicitHeight: pill.implicitHeight
            ZvSchedulePill {
                id: pill
                objectName: column.cellName
                width: Math.min(implicitWidth, column.maxWidth)
                label: column.text(row)
                tone: column.tone(row)
                icon: column.icon(row)
            }
        }
    }
}
