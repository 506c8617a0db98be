import QtQuick
import Orvantis.Ui

// The row above lists: the leading components (filters, search) wrap in the width left by the
// trailing component (an action), gap apart horizontally and between lines, vertically centred.
Item {
    id: root

    property var leading: []
    property Component trailing: null
    property real gap: 8

    objectName: "toolbar"
    implicitWidth: lead.implicitWidth + (trail.item ? gap + trail.implicitWidth : 0)
    implicitHeight: Math.max(lead.height, trail.implicitHeight)

    ZvFlowRow {
        id: lead
        objectName: "toolbarLeading"
        y: (root.height - height) / 2
        maxWidth: Math.max(0, root.width - (trail.item ? root.gap + trail.implicitWidth : 0))
        spacing: root.gap
        components: root.leading
    }
    ZvComponentSlot {
        id: trail
        objectName: "toolbarTrailing"
        x: root.width - width
        y: (root.height - height) / 2
        width: implicitWidth
        height: implicitHeight
        fillWidth: false
        component: root.trailing
    }
}
