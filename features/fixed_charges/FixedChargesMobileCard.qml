import QtQuick
import Orvantis.Ui
import Orvantis.FixedCharges

// One charge on a phone: its category box, name, line and category; the amount, its monthly share and the status; the
// two actions "Modifier la charge" and "Supprimer la charge" (not while web-only). The card has no tap of its own.
Item {
    id: root

    required property var modelData
    readonly property var charge: modelData
    property FixedChargesPageState pageState: null
    readonly property bool webOnly: pageState ? pageState.writeDisabled : false

    objectName: "fixedChargesMobileCard"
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
