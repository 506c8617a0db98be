import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Balance Ventes / Achats" card: sales and purchases excluding VAT counted up, their shares
// (animated from 50 %) and the two-coloured bar; grey halves when there is nothing to compare.
ZvCard {
    id: root

    property DashboardController controller: null

    objectName: "balanceCard"
    radius: 20

    DashboardBankFigures {
        id: figures
        controller: root.controller
    }
    ZvAnimatedValue {
        id: share
        target: Math.max(0, Math.min(100, figures.salesShare))
        startValue: 50
        duration: 900
    }

    Column {
        width: parent.width
        spacing: 0
        Row {
            spacing: 8
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xf24e)
                size: 13
                color: "#4F46E5"
            }
            ZvLabel {
                text: qsTr("Balance Ventes / Achats")
                textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600)
            }
        }
        Item { width: 1; height: 20 }
        Item {
            width: parent.width
            height: Math.max(salesBox.implicitHeight, purchasesBox.implicitHeight)
            Column {
                id: salesBox
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                spacing: 2
                ZvLabel { text: qsTr("VENTES HT"); textStyle: ZvText.sans("#4F46E5", 10, 600, 0, 0.4) }
                ZvCountUp {
                    objectName: "balanceSales"
                    value: figures.salesHt
                    duration: 900
                    format: v => DashboardFigureText.money(v)
                    textStyle: ZvText.sans(ZvTheme.textPrimary, 20, 800)
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                ZvLabel {
                    objectName: "balanceSalesShare"
                    text: DashboardFigureText.percent(share.value)
                    textStyle: ZvText.sans("#9CA3AF", 12, 600)
                }
                ZvLabel { text: "  /  "; textStyle: ZvText.sans("#D1D5DB", 12, 600) }
                ZvLabel {
                    objectName: "balancePurchasesShare"
                    text: DashboardFigureText.percent(100 - share.value)
                    textStyle: ZvText.sans("#9CA3AF", 12, 600)
                }
            }
            Column {
                id: purchasesBox
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: 2
                ZvLabel {
                    anchors.right: parent.right
                    text: qsTr("ACHATS HT")
                    textStyle: ZvText.sans("#EF4444", 10, 600, 0, 0.4)
                }
                ZvCountUp {
                    objectName: "balancePurchases"
                    anchors.right: parent.right
                    value: figures.purchasesHt
                    duration: 900
                    format: v => DashboardFigureText.money(v)
                    textStyle: ZvText.sans(ZvTheme.textPrimary, 20, 800)
                }
            }
        }
        Item { width: 1; height: 8 }
        Rectangle {
            id: bar
            objectName: "balanceBar"
            readonly property bool empty: figures.balanceEmpty
            readonly property real salesWidth: width * share.value / 100
            width: parent.width
            height: 12
            radius: 6
            color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F3F4F6"
            clip: true
            Rectangle {
                objectName: "balanceSalesSegment"
                width: bar.salesWidth
                height: 12
                radius: 6
                gradient: bar.empty ? null : salesGradient
                color: "#E5E7EB"
                Gradient { id: salesGradient; orientation: Gradient.Horizontal; GradientStop { position: 0; color: "#4F46E5" } GradientStop { position: 1; color: "#818CF8" } }
            }
            Rectangle {
                objectName: "balancePurchasesSegment"
                anchors.right: parent.right
                width: Math.max(0, Math.min(bar.width, bar.width - bar.salesWidth))
                height: 12
                radius: 6
                gradient: bar.empty ? null : purchasesGradient
                color: "#E5E7EB"
                Gradient { id: purchasesGradient; orientation: Gradient.Horizontal; GradientStop { position: 0; color: "#F87171" } GradientStop { position: 1; color: "#EF4444" } }
            }
            Rectangle {
                objectName: "balanceDivider"
                visible: bar.empty
                x: bar.salesWidth - 0.5
                width: 1
                height: 12
                color: "white"
            }
        }
        Item { width: 1; height: 6 }
        Item {
            width: parent.width
            height: 16
            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: "#6366F1" }
                ZvLabel { text: qsTr("Ventes (HT)"); textStyle: ZvText.sans("#4F46E5", 11, 500) }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ZvLabel { text: qsTr("Achats (HT)"); textStyle: ZvText.sans("#EF4444", 11, 500) }
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: "#EF4444" }
            }
        }
    }
}
