import QtQuick
import Orvantis.Ui

// The "Mensualité" column of a financing table: the instalment's amount over the count of instalments paid (muted and
// smaller). Both are texts, functions of the row.
ZvColumn {
    id: column

    property var amount: (row) => ""
    property var count: (row) => ""
    // The count's object name.
    property string countName

    label: qsTr("Mensualité"); width: 120
    cell: Component {
        Column {
            ZvCellText { text: column.amount(row) }
            ZvCellText { objectName: column.countName; text: column.count(row); color: ZvTheme.textMuted; font.pixelSize: 11 }
        }
    }
}
