import QtQuick
import Orvantis.Ui

// The name of a ranked row: one line in the primary text colour, the accent while hovered when
// the row is tappable. The row takes the tap; the hover here only follows the pointer, so the
// row keeps its own hover look under the name.
ZvLabel {
    id: root

    property bool tappable: false

    readonly property bool hovered: hover.hovered

    objectName: "rowName"
    textStyle: ZvText.xs(hovered && tappable ? "#FF4F46E5" : ZvTheme.textPrimary, 500)
    maximumLineCount: 1
    elide: Text.ElideRight

    HoverHandler {
        id: hover
        enabled: root.tappable
        cursorShape: Qt.PointingHandCursor
    }
}
