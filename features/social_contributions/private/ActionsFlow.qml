import QtQuick
import Orvantis.Ui

// The actions of a row in their order on lines as wide as itself, each line ending at the right edge: a kit flow
// row (spacing apart both ways, lines top-aligned) set against the right edge. An entry of `components` that is
// null takes no place.
Item {
    id: root

    property alias components: flow.components
    property alias spacing: flow.spacing

    implicitHeight: flow.height

    ZvFlowRow {
        id: flow
        anchors.right: parent.right
        maxWidth: root.width
        spacing: 2
        alignEnd: true
        centreLines: false
    }
}
