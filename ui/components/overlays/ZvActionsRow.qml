import QtQuick
import Orvantis.Ui

// A wrapping row of action components aligned to the end of its width: 12 between actions, 8
// between lines, each line's actions set at its top.
Item {
    id: row

    property var actions: []
    property real spacing: 12
    property real runSpacing: 8

    implicitHeight: flow.height

    ZvFlowRow {
        id: flow
        anchors.right: parent.right
        components: row.actions
        maxWidth: row.width
        spacing: row.spacing
        runSpacing: row.runSpacing
        alignEnd: true
        centreLines: false
    }
}
