import QtQuick
import Orvantis.Ui

// Items in rows of two side by side (16 apart, both as tall as the taller) from 900 wide, else one per row; rows 16
// apart; an odd last item leaves the second cell empty. The delegate's root declares cellData and cellIndex.
Column {
    id: root

    /** A count, an array of items or a list model of rows (ZvRowsModel: each row's modelData). */
    property var model: []
    property Component delegate: null
    readonly property int perRow: width >= 900 ? 2 : 1
    readonly property bool listModel: model !== null && typeof model === "object" && typeof model.get === "function"
    property int modelRevision: 0 // a list model's rows changed
    readonly property var items: {
        void modelRevision;
        const out = [];
        const n = typeof model === "number" ? model : (listModel ? model.count : (model ? model.length : 0));
        for (let i = 0; i < n; ++i)
            out.push({ data: typeof model === "number" ? i : (listModel ? model.get(i) : model[i]), index: i });
        return out;
    }

    Connections {
        target: root.listModel ? root.model : null
        function onDataChanged() { ++root.modelRevision; }
        function onModelReset() { ++root.modelRevision; }
        function onRowsInserted() { ++root.modelRevision; }
        function onRowsRemoved() { ++root.modelRevision; }
        function onRowsMoved() { ++root.modelRevision; }
    }
    readonly property var lines: {
        const out = [];
        for (let i = 0; i < items.length; i += perRow)
            out.push(items.slice(i, i + perRow));
        return out;
    }

    spacing: 16

    Repeater {
        model: root.lines
        Row {
            id: line
            required property var modelData
            readonly property real cellWidth: (root.width - 16 * (root.perRow - 1)) / root.perRow
            property real tallest: {
                let h = 0;
                for (let i = 0; i < cells.count; ++i) {
                    const loader = cells.itemAt(i);
                    if (loader && loader.item)
                        h = Math.max(h, loader.item.implicitHeight);
                }
                return h;
            }
            objectName: "vatDeductionLine"
            spacing: 16
            Repeater {
                id: cells
                model: line.modelData
                Loader {
                    required property var modelData
                    width: line.cellWidth
                    height: line.tallest
                    sourceComponent: root.delegate
                    onLoaded: {
                        item.cellData = modelData.data;
                        item.cellIndex = modelData.index;
                    }
                }
            }
        }
    }
}
