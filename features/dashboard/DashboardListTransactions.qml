import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Dernières transactions" card: the period's latest transactions with the bank or means of
// payment, the linked document (opened on tap) and the signed amount.
ZvListCard {
    id: root

    property DashboardController controller: null

    objectName: "recentTransactionsCard"
    icon: ZvIcons.solid(0xe528)
    title: "Dernières transactions"
    linkLabel: qsTr("Voir tout")
    onLinkTapped: root.controller.go("/transactions/listing")
    model: lists.transactions

    DashboardListFigures {
        id: lists
        controller: root.controller
    }

    delegate: ZvTransactionRow {
        id: row
        required property int index
        required property var modelData
        objectName: "transactionRow"
        width: parent ? parent.width : 0
        title: modelData.title
        subtitle: modelData.subtitle
        date: modelData.date
        amount: modelData.amount
        format: v => DashboardFigureText.money(v)
        linked: modelData.linked
        expense: modelData.expense
        tappable: modelData.path.length > 0
        onTapped: if (modelData.path.length > 0) root.controller.go(modelData.path)
        leading: modelData.bankCircle ? circle : typeBox
        Component {
            id: circle
            ZvBankCircle {
                objectName: "transactionBankCircle"
                diameter: 28
                logoSize: 16
                color: row.modelData.circleColor
                logoPath: row.modelData.circleImage
            }
        }
        Component {
            id: typeBox
            ZvPaymentTypeBox {
                objectName: "transactionTypeBox"
                size: 28
                imageUrl: row.modelData.typeImage.length > 0 ? row.modelData.typeImage : null
                badgeColor: row.modelData.hasBadge && row.modelData.badgeColor !== undefined ? row.modelData.badgeColor : "transparent"
                badgeImageUrl: row.modelData.hasBadge && row.modelData.badgeImage.length > 0 ? row.modelData.badgeImage : null
            }
        }
    }
    // Not read (its request failed): said, never "nothing there".
    empty: root.controller && root.controller.failed.indexOf("transactions") >= 0 ? failedState : noneState
    Component {
        id: failedState
        DashboardCardFailed { controller: root.controller }
    }
    Component {
        id: noneState
        ZvListEmpty {
            objectName: "transactionsEmpty"
            icon: ZvIcons.solid(0xf362)
            message: qsTr("Aucune transaction récente")
        }
    }
}
