import QtQuick
import Orvantis.Ui

// The name column of a financing table: the row's name over its detail line (muted and smaller, left out when empty),
// each cut to one line with an ellipsis. Both are functions of the row.
ZvColumn {
    id: column

    property var name: (row) => ""
    property var detail: (row) => ""

    flex: 2
    cell: Component {
        Column {
            readonly property string detailText: column.detail(row) || ""
            width: parent ? parent.width : 0
            ZvCellText { width: parent.width; text: column.name(row); textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1; font.weight: Font.Medium }
            ZvCellText {
                visible: parent.detailText.length > 0
                width: parent.width
                text: parent.detailText
                textFormat: Text.PlainText; color: ZvTheme.textMuted; font.pixelSize: 11; elide: Text.ElideRight; maximumLineCount: 1
            }
        }
    }
}
