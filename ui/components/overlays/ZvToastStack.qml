import QtQuick
import Orvantis.Ui

// The column of live toasts at the top right of the window: 16 below the top and 16 from the
// right edge (and from the left edge too below 480 wide), oldest on top, cards aligned right.
Item {
    id: stack

    property alias model: cards.model
    property real topInset: 0
    readonly property bool narrow: width < 480

    Column {
        id: column
        objectName: "toastColumn"
        x: 16
        y: stack.topInset + 16
        width: Math.max(0, stack.width - 32)
        spacing: 10

        Repeater {
            id: cards
            delegate: ZvToastCard {
                // Wide windows leave the cards their own width up to 380, hugging the right edge.
                availableWidth: stack.narrow ? column.width : stack.width - 16
                anchors.right: parent.right
            }
        }
    }
}
