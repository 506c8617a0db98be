import QtQuick
import Orvantis.Ui

// A table cell inside the rows' staggered entrance (OpsRowReveal), keyed by the list's reveal key
// (a load counter) and the row's position, so that every new key replays it. The content component
// reads the table's `row` itself; content without a natural width takes the whole cell.
Item {
    id: cell

    property int revealKey: 0
    property int revealIndex: 0
    property Component content

    width: parent ? parent.width : 0
    implicitHeight: reveal.implicitHeight
    implicitWidth: reveal.rowItem ? reveal.rowItem.implicitWidth : 0

    OpsRowReveal {
        id: reveal
        width: cell.width
        anchors.verticalCenter: parent.verticalCenter
        page: cell.revealKey
        index: cell.revealIndex
        row: cell.content
    }
}
