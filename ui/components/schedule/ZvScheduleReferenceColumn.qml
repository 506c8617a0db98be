import QtQuick
import Orvantis.Ui

// The "Référence" column of a financing table: the row's reference, else "#" and its id, in the mono type and the
// area's colour; it sorts on "reference".
ZvColumn {
    id: column

    property color color: ZvTheme.textPrimary
    // The cells' object name.
    property string cellName

    label: qsTr("Référence"); width: 120; sortable: true; sortKey: "reference"
    cell: Component {
        ZvCellText {
            objectName: column.cellName
            text: row.reference ? row.reference : "#" + row.id
            textFormat: Text.PlainText; font.family: ZvText.mono().family; font.pixelSize: 12; font.weight: Font.DemiBold
            color: column.color; elide: Text.ElideRight; maximumLineCount: 1
        }
    }
}
