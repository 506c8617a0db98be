import QtQuick
import Orvantis.Ui

// Bank cards in rows of four (from 710 wide) or two: cells of equal width, the gap apart, the
// cards of a row as tall as its tallest. Cells past the end of the list stay empty.
Item {
    id: root

    // The cards (ZvBankCard items); the grid places them.
    property list<Item> cards
    property real gap: 12
    readonly property int perRow: ZvBankCardStyle.perRow(width)
    readonly property int rowCount: ZvBankCardStyle.rowCount(cards.length, width)
    readonly property real cellWidth: Math.max(0, (width - (perRow - 1) * gap) / perRow)

    implicitHeight: rows.implicitHeight

    Column {
        id: rows
        objectName: "bankGridRows"
        width: root.width
        spacing: root.gap
        Repeater {
            model: root.rowCount
            delegate: Item {
                id: row
                required property int index
                readonly property var members: {
                    const out = []
                    for (let i = index * root.perRow; i < Math.min(root.cards.length, (index + 1) * root.perRow); ++i)
                        out.push(root.cards[i])
                    return out
                }
                objectName: "bankGridRow" + index
                width: root.width
                height: {
                    let tallest = 0
                    for (const card of members)
                        tallest = Math.max(tallest, card.implicitHeight)
                    return tallest
                }
                Component.onCompleted: place()
                onMembersChanged: place()
                onHeightChanged: place()
                function place() {
                    for (let i = 0; i < members.length; ++i) {
                        const card = members[i]
                        const column = i
                        card.parent = row
                        card.x = Qt.binding(() => column * (root.cellWidth + root.gap))
                        card.y = 0
                        card.width = Qt.binding(() => root.cellWidth)
                        card.height = Qt.binding(() => row.height)
                    }
                }
            }
        }
    }
}
