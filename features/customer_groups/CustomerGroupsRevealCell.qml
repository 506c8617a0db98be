import QtQuick
import Orvantis.Ui

// A cell of the groups table inside the rows' entrance, keyed by the list's reveal key and the
// row's position. The content component reads the table's `row` itself.
Item {
    id: cell

    property int revealKey: 0
    property int revealIndex: 0
    property Component content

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
