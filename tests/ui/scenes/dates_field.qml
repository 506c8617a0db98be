import QtQuick
import Orvantis.Ui

// The date field: with a value, empty with its placeholder, clearable, dense, disabled and with a
// label and required star; then the single-date picker on the value's month, bounded.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    Column {
        id: column
        x: 24
        y: 24
        width: Math.min(root.width - 48, 420)
        spacing: 16

        OpsDateField { width: parent.width; label: "Date"; value: new Date(2024, 2, 5) }
        OpsDateField { width: parent.width; label: "Date"; required: true; placeholder: "jj-mm-aaaa" }
        OpsDateField { width: parent.width; placeholder: "jj-mm-aaaa"; clearable: true; value: new Date(2024, 11, 31) }
        OpsDateField { width: parent.width; placeholder: "jj-mm-aaaa"; dense: true; clearable: true }
        OpsDateField { width: parent.width; label: "Date"; enabled: false; value: new Date(2024, 2, 5) }
        ZvDatePicker {
            width: Math.min(parent.width, 360)
            height: implicitHeight
            value: new Date(2024, 2, 5)
            firstDate: new Date(2024, 2, 3)
            lastDate: new Date(2024, 2, 20)
        }
    }
}
