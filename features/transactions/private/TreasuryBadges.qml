import QtQuick
import Orvantis.Ui
import Orvantis.Transactions

// The treasury badges of the listing's header: one per synchronised account with a balance (its bank chip, bank and
// IBAN tail, balance), the total treasury, then the cash balance. In a row that wraps, or stacked at full width.
// An account's badge emits accountTapped(index).
Item {
    id: root

    property var badges: []
    property bool stacked: false

    signal accountTapped(int index)

    objectName: "txTreasuryBadges"
    // In a row: the badges side by side (wrapping only when the given width is narrower).
    readonly property real naturalWidth: {
        let sum = 0
        for (let i = 0; i < flowRepeater.count; ++i) {
            const item = flowRepeater.itemAt(i)
            sum += (item ? item.implicitWidth : 0) + (i > 0 ? 8 : 0)
        }
        return sum
    }

    implicitWidth: stacked ? 288 : naturalWidth
    implicitHeight: stacked ? column.implicitHeight : flow.implicitHeight

    Component {
        id: badgeComponent
        ZvHover {
            id: badge
            property var entry: ({})
            readonly property string kind: entry.kind || ""
            readonly property bool tappable: kind === "account"

            objectName: "txTreasuryBadge_" + kind
            active: true
            cursorShape: tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
            implicitWidth: content.implicitWidth + 24
            implicitHeight: Math.max(content.implicitHeight + 12, 44)
            onTapped: if (tappable) root.accountTapped(entry.index)

            ZvBoxShadow {
                visible: badge.kind === "total"
                anchors.fill: box
                anchors.margins: -extent
                radius: box.radius
                color: "#0D000000"
                offsetY: 1
                blur: 2
            }
            ZvGradientBox {
                id: box
                anchors.fill: parent
                radius: 12
                gradient: badge.kind === "total" ? ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, 0), Qt.point(1, 0))
                    : (badge.kind === "cash" ? ZvGradients.linear(["#FFECFDF5", "#FFF0FDFA"], [], Qt.point(-1, 0), Qt.point(1, 0))
                    : ZvGradients.linear(["#FFF0F9FF", "#FFEEF2FF"], [], Qt.point(-1, 0), Qt.point(1, 0)))
                borderWidth: badge.kind === "total" ? 0 : 1
                borderColor: badge.tappable && badge.hovered ? "#FFA5B4FC" : (badge.kind === "cash" ? "#FFD1FAE5" : "#FFE0E7FF")
            }
            Row {
                id: content
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: root.stacked ? badge.width - 24 : implicitWidth
                spacing: 8
                BankChip {
                    visible: badge.kind === "account"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                    circle: false
                    look: badge.entry.chip || ({})
                }
                ZvIcon {
                    visible: badge.kind !== "account"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: badge.kind === "cash" ? ZvIcons.solid(0xF555) : ZvIcons.solid(0xE2C5)
                    size: 14
                    color: badge.kind === "cash" ? "#FF059669" : "white"
                }
                Column {
                    id: texts
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.stacked ? content.width - 32 - (chevron.visible ? 18 : 0) : implicitWidth
                    ZvLabel {
                        objectName: "txTreasuryBadgeLabel"
                        width: root.stacked ? parent.width : implicitWidth
                        text: (badge.entry.label || "").toUpperCase()
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        textStyle: ZvText.sans(badge.kind === "total" ? Qt.rgba(1, 1, 1, 0.8) : (badge.kind === "cash" ? "#CC059669" : "#CC6366F1"), 10, 600)
                    }
                    ZvLabel {
                        objectName: "txTreasuryBadgeValue"
                        text: badge.entry.value || ""
                        textStyle: ZvText.sm(badge.kind === "total" ? "white" : (badge.kind === "cash" ? "#FF047857" : "#FF4338CA"), 700)
                    }
                }
                ZvIcon {
                    id: chevron
                    visible: root.stacked && badge.kind === "account"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.solid(0xF054)
                    size: 10
                    color: "#FFA5B4FC"
                }
            }
            ZvTooltip { text: badge.entry.tooltip || "" }
        }
    }

    Flow {
        id: flow
        visible: !root.stacked
        width: root.stacked ? 0 : Math.max(root.width, 1)
        spacing: 8
        Repeater {
            id: flowRepeater
            model: root.stacked ? [] : root.badges
            Loader {
                required property var modelData
                sourceComponent: badgeComponent
                onLoaded: item.entry = Qt.binding(() => modelData)
            }
        }
    }

    Column {
        id: column
        visible: root.stacked
        width: root.width
        spacing: 8
        Repeater {
            model: root.stacked ? root.badges : []
            Loader {
                required property var modelData
                width: column.width
                sourceComponent: badgeComponent
                onLoaded: { item.entry = Qt.binding(() => modelData); item.width = Qt.binding(() => column.width) }
            }
        }
    }
}
