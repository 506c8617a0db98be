import QtQuick
import Orvantis.Ui

// The four key figures of the shown box: this month, waiting, errors and the six-month average, with skeletons until
// the first load has ended.
Item {
    id: root

    property var pageState: null
    property real layoutWidth: width
    // Two a row on a phone and a tablet, four on a desktop.
    readonly property int columns: ZvBreakpoint.value(layoutWidth, 2, 2, 4)
    readonly property bool mobile: ZvBreakpoint.isMobile(layoutWidth)
    readonly property real gap: 24
    readonly property real cardWidth: Math.max(0, (width - gap * (columns - 1)) / columns)
    readonly property var gradients: [
        ZvGradients.linear(["#FF6366F1", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1)),
        ZvGradients.linear(["#FF4F46E5", "#FF6D4AED"], [], Qt.point(-1, -1), Qt.point(1, 1)),
        ZvGradients.linear(["#FF7C3AED", "#FF9333EA"], [], Qt.point(-1, -1), Qt.point(1, 1)),
        ZvGradients.linear(["#FF6D28D9", "#FF7E22CE"], [], Qt.point(-1, -1), Qt.point(1, 1))
    ]
    readonly property var labels: [qsTr("Ce mois"), qsTr("En attente"), qsTr("Erreurs"), qsTr("Moy. 6 mois")]
    readonly property var icons: [ZvIcons.regular(0xF133), ZvIcons.regular(0xF058), ZvIcons.solid(0xF06A), ZvIcons.solid(0xF201)]
    // A figure not read is null: its card shows "—".
    readonly property var values: pageState ? [pageState.kpiMonth, pageState.kpiPending, pageState.kpiErrors, pageState.kpiAverage] : [null, null, null, null]
    readonly property var intFormat: (v) => String(Math.sign(v) * Math.round(Math.abs(v)))
    readonly property var avgFormat: (v) => Ops.fixed(v, 1)
    // On a phone the cards take their content's height; the cards of a row share the tallest.
    readonly property real mobileHeight: {
        let tallest = 1;
        for (let i = 0; i < slots.count; ++i) {
            const slot = slots.itemAt(i);
            if (slot && slot.cardHeight > tallest)
                tallest = slot.cardHeight;
        }
        return tallest;
    }

    objectName: "peppolKpiStrip"
    implicitHeight: flow.implicitHeight

    Flow {
        id: flow
        width: root.width
        spacing: root.gap
        Repeater {
            id: slots
            model: 4
            delegate: ZvReveal {
                id: slot
                required property int index
                readonly property real cardHeight: loader.item ? loader.item.implicitHeight : 0
                objectName: "peppolKpi" + index
                width: root.cardWidth
                height: root.mobile ? root.mobileHeight : 160
                delay: 40 * index
                duration: 260
                offset: 8
                Loader {
                    id: loader
                    width: slot.width
                    height: root.mobile ? root.mobileHeight : 160
                    sourceComponent: root.pageState && root.pageState.loaded ? card : skeleton
                    property int cardIndex: slot.index
                }
            }
        }
    }
    Component {
        id: skeleton
        ZvKpiSkeleton { gradient: root.gradients[parent ? parent.cardIndex : 0] }
    }
    Component {
        id: card
        ZvKpiCard {
            readonly property int i: parent ? parent.cardIndex : 0
            objectName: "peppolKpiCard" + i
            gradient: root.gradients[i]
            icon: root.icons[i]
            label: root.labels[i]
            numericValue: root.values[i]
            formatter: i === 3 ? root.avgFormat : root.intFormat
        }
    }
}
