import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Transactions" key-figure card: the period's net total, the bank balance when a bank is
// linked (with the synchronisation pill), the three largest means of payment, the unpaid invoices.
DashboardStatCardFrame {
    id: root

    property DashboardController controller: null
    readonly property var tx: figures.transactions
    readonly property var types: tx.types ?? []

    function money(v) { return DashboardFigureText.money(v) }

    objectName: "statTxCard"
    colors: ["#0EA5E9", "#4F46E5", "#1D4ED8"]
    headerIcon: ZvIcons.solid(0xf362)
    cornerIcon: ZvIcons.regular(0xf09d)
    title: qsTr("Transactions")
    pill: tx.bankLinked ? pillComponent : null

    DashboardStatFigures {
        id: figures
        controller: root.controller
    }
    Component {
        id: pillComponent
        DashboardStatBankPill { expired: root.tx.bankExpired === true }
    }

    DashboardStatKpiRow {
        width: parent.width
        label: qsTr("Total")
        big: true
        countedValue: root.tx.total
        formatter: v => root.money(v)
    }
    DashboardStatKpiRow {
        objectName: "txBankRow"
        width: parent.width
        label: qsTr("Solde bancaire")
        strong: true
        icon: ZvIcons.solid(0xf19c)
        valueText: root.tx.bankLinked ? root.money(root.tx.bankBalance) : "-"
        valueColor: root.tx.bankLinked && root.tx.bankBalance < 0 ? "#FCA5A5" : undefined
    }
    DashboardStatDivider { visible: root.types.length > 0 }
    Repeater {
        model: root.types
        DashboardStatKpiRow {
            required property var modelData
            objectName: "txTypeRow"
            width: parent ? parent.width : 0
            label: modelData.name
            valueText: root.money(modelData.amount)
            valueColor: Qt.rgba(1, 1, 1, 230 / 255)
        }
    }
    DashboardStatDivider {}
    Item {
        id: unpaidRow
        // The amount goes under the pill on a tile too narrow for both side by side: neither is cut.
        readonly property bool sideBySide: tag.implicitWidth + 12 + 8 + unpaidAmount.implicitWidth <= width
        width: parent.width
        height: sideBySide ? 22 : 42
        Rectangle {
            anchors.left: parent.left
            y: unpaidRow.sideBySide ? 2 : 0
            width: Math.min(tag.implicitWidth + 12, parent.width)
            height: 18
            radius: 9
            color: Qt.rgba(1, 1, 1, 0.15)
            ZvLabel {
                id: tag
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 12)
                elide: Text.ElideRight
                text: qsTr("Factures impayées")
                textStyle: ZvText.sans("white", 10, 600)
            }
        }
        ZvCountUp {
            id: unpaidAmount
            objectName: "txUnpaid"
            anchors.right: parent.right
            y: unpaidRow.sideBySide ? (parent.height - height) / 2 : 22
            value: root.tx.unpaidTotal
            duration: 900
            format: v => root.money(v)
            textStyle: ZvText.sans("white", 14, 700)
        }
    }
}
