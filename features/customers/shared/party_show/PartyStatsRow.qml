import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// The four statistics cards of a detail page: turnover, unpaid, documents and average basket.
// 4 cards a line from 1100 px, 2 from 640 px, else 1 (on the width the parent gives).
Item {
    id: root

    property var stats: null
    property int documentCount: 0
    /** The detail was read; else every card reads "—". */
    property bool read: true
    property string turnoverLabel

    readonly property real cardWidth: PartyShowViews.statsCardWidth(width)
    readonly property int perLine: PartyShowViews.statsCardsPerLine(width)
    readonly property var cards: PartyShowViews.statsCards(stats, documentCount, turnoverLabel, read)

    objectName: "partyStatsRow"
    implicitHeight: flow.implicitHeight

    Flow {
        id: flow
        width: root.width
        spacing: 16
        Repeater {
            model: root.cards
            ZvKpiCard {
                required property var modelData
                objectName: "partyStatsCard"
                width: root.cardWidth
                icon: ZvIcons.solid(modelData.icon)
                label: modelData.label
                valueText: modelData.value
                subtitle: modelData.subtitle
            }
        }
    }
}
