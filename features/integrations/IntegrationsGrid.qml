import QtQuick
import Orvantis.Ui
import Orvantis.Integrations

// A section's grid: 4, 3, 2 or 1 columns by its width, rows of equal cells 16 pixels apart (a short last row keeps
// the cell width), each card as tall as the tallest of its row.
Column {
    id: root

    /** The section's cards (a ZvRowsModel). */
    required property var cards
    required property IntegrationsPageState pageState
    readonly property int columns: root.pageState ? root.pageState.gridColumns(width) : 1
    readonly property real cellWidth: (width - (columns - 1) * 16) / columns
    property int cardsRevision: 0 // the cards changed

    spacing: 16

    Connections {
        target: root.cards
        function onDataChanged() { ++root.cardsRevision; }
        function onModelReset() { ++root.cardsRevision; }
        function onRowsInserted() { ++root.cardsRevision; }
        function onRowsRemoved() { ++root.cardsRevision; }
        function onRowsMoved() { ++root.cardsRevision; }
    }

    Repeater {
        model: Math.ceil(root.cards.count / root.columns)
        Item {
            id: rowItem
            required property int index
            readonly property var rowCards: {
                void root.cardsRevision;
                const out = [];
                for (let i = index * root.columns; i < Math.min(root.cards.count, (index + 1) * root.columns); ++i)
                    out.push(root.cards.get(i));
                return out;
            }
            property real tallest: 0
            width: root.width
            height: tallest
            function measure() {
                let h = 0;
                for (let i = 0; i < cells.count; ++i) {
                    const item = cells.itemAt(i);
                    if (item)
                        h = Math.max(h, item.contentHeight);
                }
                tallest = h;
            }
            Repeater {
                id: cells
                model: rowItem.rowCards
                IntegrationCard {
                    required property var modelData
                    required property int index
                    card: modelData
                    x: index * (root.cellWidth + 16)
                    width: root.cellWidth
                    minHeight: rowItem.tallest
                    onContentHeightChanged: rowItem.measure()
                    Component.onCompleted: rowItem.measure()
                    onOpenRequested: root.pageState.open(modelData.slug)
                    onWebOnlyRequested: (title) => root.pageState.webOnly(title)
                    onPinRequested: root.pageState.togglePin(modelData.slug)
                }
            }
        }
    }
}
