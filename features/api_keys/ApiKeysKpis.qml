import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// The four counters of the keys (total, active, used in the last 30 days, never used), each on its own gradient and
// counting up; the kit's placeholder cards while the keys load. Four a row, two at mobile width and wherever four would
// be too narrow for their labels (a tablet beside the sidebar).
Item {
    id: root

    property ApiKeysPageState pageState
    property bool mobile: false
    readonly property bool loading: pageState !== null && pageState.mode === "loading"
    readonly property int columns: mobile || width < 4 * minCardWidth + 3 * gap ? 2 : 4
    readonly property real minCardWidth: 200
    readonly property real gap: 12
    readonly property real cardWidth: Math.max(0, (width - gap * (columns - 1)) / columns)
    // The tallest card of the four: the cards of a row share it.
    readonly property real cardHeight: {
        let tallest = 0;
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i);
            if (card)
                tallest = Math.max(tallest, card.naturalHeight);
        }
        return tallest;
    }
    readonly property var intFormat: (v) => Ops.integer(Math.round(v))
    readonly property var figures: [
        { label: "Clés", hint: qsTr("Total"), icon: ZvIcons.solid(0xF084), colors: ["#FF6366F1", "#FF8B5CF6"],
          value: pageState ? pageState.total : 0 },
        { label: "Actives", hint: qsTr("{n} inactive(s)").replace("{n}", pageState ? pageState.inactiveCount : 0), icon: ZvIcons.solid(0xF058),
          colors: ["#FF10B981", "#FF059669"], value: pageState ? pageState.activeCount : 0 },
        { label: "Utilisées", hint: qsTr("30 derniers jours"), icon: ZvIcons.solid(0xF0E7), colors: ["#FF4F46E5", "#FF4338CA"],
          value: pageState ? pageState.usedCount : 0 },
        { label: "Jamais utilisées", hint: qsTr("Depuis leur création"), icon: ZvIcons.solid(0xF254), colors: ["#FFA855F7", "#FF9333EA"],
          value: pageState ? pageState.neverUsedCount : 0 }
    ]

    objectName: "apiKeysKpis"
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        width: root.width
        columns: root.columns
        spacing: root.gap

        Repeater {
            id: cards
            model: 4
            delegate: Item {
                id: slot
                required property int index
                readonly property var figure: root.figures[index]
                readonly property var gradient: ZvGradients.linear(figure.colors, [], Qt.point(-1, -1), Qt.point(1, 1))
                readonly property real naturalHeight: root.loading ? skeleton.implicitHeight : card.implicitHeight
                objectName: "apiKeysKpi" + index
                width: root.cardWidth
                height: root.cardHeight
                // The placeholder's shapes have fixed widths: on a narrow card they would spill into the next one.
                clip: root.loading && root.mobile
                ZvKpiSkeleton {
                    id: skeleton
                    objectName: "apiKeysKpiSkeleton"
                    visible: root.loading
                    anchors.fill: parent
                    gradient: slot.gradient
                }
                ZvKpiCard {
                    id: card
                    objectName: "apiKeysKpiCard"
                    visible: !root.loading
                    anchors.fill: parent
                    gradient: slot.gradient
                    icon: slot.figure.icon
                    label: qsTr(slot.figure.label)
                    subtitle: slot.figure.hint
                    numericValue: slot.figure.value
                    formatter: root.intFormat
                }
            }
        }
    }
}
