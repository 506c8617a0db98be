import QtQuick
import QtQuick.Layouts

// A grid of form fields: rows of `columns` cells from 560 px wide (cells sized by their weight), stacked below.
GridLayout {
    id: root

    property int cells: 2
    property var weights: []

    columns: width >= 560 ? cells : 1
    columnSpacing: 14
    rowSpacing: 14

    function layoutChildren() {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            child.Layout.fillWidth = true
            const weight = weights.length > 0 ? (weights[i % cells] || 1) : 1
            child.Layout.preferredWidth = root.columns > 1 ? weight * 1000 : -1
        }
    }
    onChildrenChanged: layoutChildren()
    onColumnsChanged: layoutChildren()
    Component.onCompleted: layoutChildren()
}
