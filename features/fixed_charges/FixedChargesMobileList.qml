import QtQuick
import Orvantis.Ui
import Orvantis.FixedCharges

// The fixed charges on a phone: a card of charge cards 1 px apart, skeleton lines while loading, the pagination
// after the last card, or the empty state. The cards have no tap of their own: their two actions act.
ZvCard {
    id: root

    property FixedChargesPageState pageState: null
    readonly property bool loading: pageState ? pageState.loading : false
    readonly property int count: pageState ? pageState.rows.count : 0
    readonly property bool webOnly: pageState ? pageState.writeDisabled : false

    objectName: "fixedChargesMobileList"

    Column {
        width: parent.width
        ZvSkeletonLines { visible: root.loading; width: parent.width; lines: 4 }
        Repeater {
            model: root.loading ? null : root.pageState.rows
            Column {
                id: entry
                required property var modelData
                required property int index
                width: parent.width
                ZvDivider { visible: entry.index > 0; width: parent.width }
                OpsRowReveal {
                    width: parent.width
                    index: entry.index
                    page: root.pageState.loadCount
                    row: Component {
                        Item {
                            readonly property var charge: entry.modelData
                            width: parent ? parent.width : 0
                            implicitHeight: Math.max(middle.implicitHeight, right.implicitHeight) + actions.implicitHeight + 28
                            CategoryBox { id: box; x: 12; y: 12; category: charge.category; size: 40; iconSize: 16 }
                            Column {
                                id: middle
                                x: box.x + box.width + 12
                                y: 12
                                width: right.x - x - 8
                                spacing: 4
                                ZvLabel { objectName: "fixedChargesCardName"; width: parent.width; text: charge.name; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold); elide: Text.ElideRight; maximumLineCount: 1 }
                                ZvLabel { objectName: "fixedChargesCardLine"; width: parent.width; text: root.pageState.cardLine(charge); textFormat: Text.PlainText; textStyle: ZvText.xs(ZvTheme.textSecondary); wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }
                                ZvSchedulePill { visible: !!charge.category; label: FixedChargeLooks.categoryLabel(charge.category); tone: FixedChargeLooks.categoryTone(charge.category) }
                            }
                            Column {
                                id: right
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                y: 12
                                spacing: 4
                                ZvLabel { anchors.right: parent.right; text: "-" + Ops.money(Math.abs(charge.amount)); textStyle: ZvText.sm("#DC2626", Font.Bold) }
                                ZvLabel { anchors.right: parent.right; text: Ops.money(charge.monthlyAmount) + qsTr("/mois"); textStyle: ZvText.xs11(ZvTheme.textMuted) }
                                ZvSchedulePill { anchors.right: parent.right; label: FixedChargeLooks.statusLabel(charge.status); tone: FixedChargeLooks.statusTone(charge.status) }
                            }
                            Row {
                                id: actions
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 6
                                spacing: 2
                                ZvScheduleAction {
                                    icon: ZvIcons.solid(0xF304)
                                    label: root.webOnly ? FixedChargeLooks.webOnlyTooltip("Modifier la charge") : qsTr("Modifier la charge")
                                    hover: "#EA580C"
                                    enabled: !root.webOnly
                                    opacity: root.webOnly ? 0.45 : 1
                                    onPressed: root.pageState.requestEdit(charge.id)
                                }
                                ZvScheduleAction {
                                    icon: ZvIcons.regular(0xF2ED)
                                    label: root.webOnly ? FixedChargeLooks.webOnlyTooltip("Supprimer la charge") : qsTr("Supprimer la charge")
                                    hover: "#DC2626"
                                    enabled: !root.webOnly
                                    opacity: root.webOnly ? 0.45 : 1
                                    onPressed: root.pageState.requestDelete(charge.id)
                                }
                            }
                        }
                    }
                }
            }
        }
        ZvPagination {
            visible: !root.loading && root.count > 0 && root.pageState && root.pageState.showPagination
            width: parent.width
            page: root.pageState ? root.pageState.page : 1
            pageSize: root.pageState ? root.pageState.perPage : 25
            total: root.pageState ? root.pageState.total : 0
            onPageRequested: (page) => root.pageState.page = page
            onPageSizeRequested: (size) => root.pageState.perPage = size
        }
        FixedChargesEmpty { visible: !root.loading && root.count === 0; width: parent.width; pageState: root.pageState }
    }
}
