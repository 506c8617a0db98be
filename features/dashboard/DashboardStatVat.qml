import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The VAT key-figure card: the balance to pay or to recover, collected and deductible VAT, the
// unsettled declarations and advances, the deadline; under the franchise scheme, the turnover
// against the threshold with its gauge instead.
DashboardStatCardFrame {
    id: root

    property DashboardController controller: null
    readonly property var vat: figures.vat
    readonly property bool franchise: vat.franchise === true
    readonly property var toneColors: ({ "none": "white", "recoverable": "#6EE7B7", "due": "#FCD34D" })
    readonly property var franchiseColors: ({
        "red": ["#F43F5E", "#E11D48", "#B91C1C"],
        "amber": ["#FBBF24", "#F59E0B", "#EA580C"],
        "green": ["#34D399", "#10B981", "#0D9488"]
    })
    readonly property var deadlineColors: ({ "late": "#FECACA", "today": "#FDE68A", "ahead": "#A7F3D0" })
    // The unsettled declarations' balance; null when their read failed (the row shows "—" and the card its retry).
    readonly property var declarations: vat.declarationsBalance === undefined ? 0 : vat.declarationsBalance
    readonly property bool declarationsNotRead: declarations === null

    function money(v) { return DashboardFigureText.money(v) }

    objectName: "statVatCard"
    colors: franchise ? franchiseColors[vat.franchiseTone] : ["#3B82F6", "#4F46E5", "#6D28D9"]
    headerIcon: franchise ? ZvIcons.solid(0xf3ed) : ZvIcons.solid(0xf1ec)
    cornerIcon: ZvIcons.solid(0x25)
    title: franchise ? qsTr("Franchise de TVA") : qsTr("TVA")

    DashboardStatFigures {
        id: figures
        controller: root.controller
    }

    // The regular form.
    DashboardStatKpiRow {
        objectName: "vatBalanceRow"
        visible: !root.franchise
        width: parent.width
        label: root.vat.balanceLabel ?? ""
        big: true
        valueColor: root.toneColors[root.vat.balanceTone] ?? "white"
        countedValue: root.vat.balance
        formatter: v => root.money(v)
    }
    DashboardStatKpiRow {
        visible: !root.franchise
        width: parent.width
        label: qsTr("TVA collectée")
        countedValue: root.vat.collected
        formatter: v => root.money(v)
    }
    DashboardStatKpiRow {
        visible: !root.franchise
        width: parent.width
        label: qsTr("TVA déductible")
        countedValue: root.vat.deductible
        formatter: v => root.money(v)
    }
    DashboardStatDivider { visible: !root.franchise && (root.declarationsNotRead || Math.abs(root.declarations) > 0.005) }
    DashboardStatKpiRow {
        objectName: "vatDeclarationsRow"
        visible: !root.franchise && (root.declarationsNotRead || Math.abs(root.declarations) > 0.005)
        width: parent.width
        label: qsTr("Solde restant non réglé")
        labelColor: Qt.rgba(1, 1, 1, 0.7)
        valueText: root.declarationsNotRead ? "—" : root.money(Math.abs(root.declarations))
        valueColor: root.declarationsNotRead ? "white" : root.declarations > 0 ? "#FCD34D" : "#6EE7B7"
    }
    // The declarations not read: "—" above, and the way to read them again.
    DashboardRetryButton {
        objectName: "statVatRetry"
        visible: !root.franchise && root.declarationsNotRead
        x: parent ? parent.width - width : 0
        controller: root.controller
    }
    DashboardStatKpiRow {
        objectName: "vatAdvanceRow"
        visible: !root.franchise && root.vat.advance > 0.005
        width: parent.width
        label: qsTr("Acomptes versés")
        labelColor: "#A7F3D0"
        valueColor: "#A7F3D0"
        valueText: "-" + root.money(root.vat.advance)
    }
    DashboardStatDivider { visible: !root.franchise && root.vat.hasDeadline === true }
    // The days left stay whole: the date to pay by stands at the right on their line when both fit, else on a line of
    // its own below them.
    Item {
        id: deadlineRow
        objectName: "vatDeadline"
        visible: !root.franchise && root.vat.hasDeadline === true
        width: parent.width
        height: oneLine ? statusRow.height : statusRow.height + 2 + payBefore.height
        readonly property color tone: root.deadlineColors[root.vat.deadlineTone] ?? "white"
        // The texts' widths on one line (a wrapped text's implicit width follows its width).
        readonly property real statusWidth: Math.ceil(statusMetrics.advanceWidth) + 1
        readonly property real payBeforeWidth: Math.ceil(payBeforeMetrics.advanceWidth) + 1
        readonly property bool oneLine: 13 + statusWidth + 8 + payBeforeWidth <= width
        TextMetrics { id: statusMetrics; font: deadlineStatus.font; text: deadlineStatus.text }
        TextMetrics { id: payBeforeMetrics; font: payBefore.font; text: payBefore.text }
        Row {
            id: statusRow
            height: Math.max(16, deadlineStatus.height)
            spacing: 4
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.regular(0xf017)
                size: 9
                color: deadlineRow.tone
            }
            ZvLabel {
                id: deadlineStatus
                objectName: "vatDeadlineStatus"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(deadlineRow.statusWidth, deadlineRow.width - 13)
                text: root.vat.deadlineStatus ?? ""
                textStyle: ZvText.sans(deadlineRow.tone, 10, 600)
                wrapMode: Text.WordWrap
            }
        }
        ZvLabel {
            id: payBefore
            objectName: "vatDeadlinePayBefore"
            x: deadlineRow.oneLine ? parent.width - width : 0
            y: deadlineRow.oneLine ? (statusRow.height - height) / 2 : statusRow.height + 2
            width: Math.min(deadlineRow.payBeforeWidth, parent.width)
            text: qsTr("à payer avant le") + " " + (root.vat.deadline ?? "")
            textStyle: ZvText.sans(Qt.rgba(1, 1, 1, 0.6), 10)
            wrapMode: Text.WordWrap
        }
    }

    // The franchise form.
    DashboardStatKpiRow {
        visible: root.franchise
        width: parent.width
        label: qsTr("Chiffre d'affaires de l'année")
        big: true
        countedValue: root.vat.yearHt
        formatter: v => root.money(v)
    }
    ZvStatBar {
        id: gauge
        objectName: "franchiseGauge"
        visible: root.franchise && root.vat.threshold > 0
        width: parent.width
        height: 14
        value: Math.max(0, Math.min(1, (root.vat.franchisePercent ?? 0) / 100))
        delegate: Item {
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 6
                radius: 3
                color: Qt.rgba(1, 1, 1, 0.25)
                Rectangle {
                    width: parent.width * gauge.fraction
                    height: 6
                    radius: 3
                    color: Qt.rgba(1, 1, 1, 0.9)
                }
            }
        }
    }
    DashboardStatKpiRow {
        visible: root.franchise && root.vat.threshold > 0
        width: parent.width
        label: qsTr("Seuil du régime")
        valueText: DashboardFigureText.moneyInt(root.vat.threshold)
    }
    ZvLabel {
        objectName: "franchiseNote"
        visible: root.franchise
        width: parent.width
        wrapMode: Text.WordWrap
        textStyle: ZvText.sans(Qt.rgba(1, 1, 1, 0.8), 10)
        text: !(root.vat.threshold > 0) ? qsTr("Aucune TVA à collecter ni à déduire.")
            : (root.vat.franchisePercent >= 90 ? qsTr("Vous approchez du seuil : au-delà, la franchise est perdue.")
                : qsTr("Encore {left} avant le seuil.").replace("{left}", root.money(root.vat.franchiseLeft)))
    }
}
