import QtQuick
import Orvantis.Ui
import Orvantis.Integrations

// A section's grid: 4, 3, 2 or 1 columns by its width, rows of equal cells 16 pixels apart (a short last row keeps
// the cell width), each card as tall as the tallest of its row.
Column {
    id: root

    required property var cards
    required property IntegrationsPageState pageState
    readonly property int columns: root.pageState ? root.pageState.gridColumns(width) : 1
    readonly property real cellWidth: (width - (columns - 1) * 16) / columns

    spacing: 16

    Repeater {
        model: Math.ceil(root.cards.length / root.columns)
        Item {
            id: rowItem
            required property int index
            readonly property var rowCards: root.cards.slice(index * root.columns, (index + 1) * root.columns)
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
