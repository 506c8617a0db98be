import QtQuick
import Orvantis.Ui

// The staggered entrance of a list row: a pure fade of 160 ms after 15 ms per index (at most
// 150 ms). The entrance belongs to the page number and the index: the row keeps it while they
// stay, and plays it again (the row is made anew) when either changes.
Item {
    id: root

    property int index: 0
    property int page: 0
    property Component row
    readonly property string revealKey: Ops.rowRevealKey(page, index)
    readonly property Item reveal: loader.item
    readonly property Item rowItem: loader.item ? loader.item.rowItem : null

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    onRevealKeyChanged: {
        loader.active = false
        loader.active = true
    }

    Loader {
        id: loader
        width: root.width
        sourceComponent: ZvReveal {
            readonly property alias rowItem: rowLoader.item
            objectName: "opsRowRevealEntrance"
            width: root.width
            height: rowLoader.height
            delay: Ops.rowRevealDelay(root.index)
            duration: 160
            offset: 0
            Loader {
                id: rowLoader
                width: root.width
                sourceComponent: root.row
            }
        }
    }
}
