import QtQuick
import Orvantis.Ui

// A table cell inside the rows' staggered entrance, keyed by the list's reveal key (a load counter) and the row's
// position, so that every new key replays it (ZvRevealCell: one item, the content made in it). The content component
// reads the table's `row` itself; content without a natural width takes the whole cell.
ZvRevealCell {
    objectName: "opsRevealCell"
    width: parent ? parent.width : 0
}
