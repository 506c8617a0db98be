import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The "Liaison bancaire" card: whether the bank accounts are synchronised, the accounts with their
// balances next to the cash, and the total treasury; as compact chips or as large cards.
ZvCard {
    id: root

    property DashboardController controller: null
    property bool cardsMode: false

    readonly property bool wide: width >= 480
    readonly property var accounts: figures.accounts
    readonly property bool failed: !!controller && controller.failed.indexOf("bank") >= 0

    function bankSync() { root.controller.go("/integrations/bank-sync") }
    function listing() { root.controller.go("/transactions/listing") }
    function money(v) { return DashboardFigureText.money(v) }

    objectName: "bankLinkCard"
    radius: 20

    DashboardBankFigures {
        id: figures
        controller: root.controller
        onChanged: root.rebuildCards()
    }
    onCardsModeChanged: rebuildCards()
    Component.onCompleted: rebuildCards()

    property list<Item> bankCards
    function rebuildCards() {
        const old = []
        for (let i = 0; i < bankCards.length; ++i)
            old.push(bankCards[i])
        bankCards = []
        for (const card of old)
            card.destroy()
        if (!cardsMode || !figures.linked)
            return
        const made = []
        let position = 0
        const accounts = figures.accounts
        for (let i = 0; i < accounts.count; ++i) {
            const a = accounts.get(i)
            made.push(bankCardComponent.createObject(root, {
                color: a.color, bankName: a.title, accountLabel: a.cardSubtitle, balance: a.balance, share: a.share,
                count: a.unread, logoUrl: a.logoRef, driftPhase: (position++ * 0.33) % 1, target: "bank" }))
        }
        made.push(bankCardComponent.createObject(root, {
            color: "#10B981", bankName: Qt.binding(() => qsTr("Caisse")), accountLabel: Qt.binding(() => qsTr("Espèces")), balance: figures.cash, share: figures.cashShare,
            fallbackIcon: ZvIcons.solid(0xf555), driftPhase: (position++ * 0.33) % 1, target: "cash" }))
        made.push(bankCardComponent.createObject(root, {
            color: "#4F46E5", bankName: Qt.binding(() => qsTr("Trésorerie totale")),
            accountLabel: Qt.binding(() => qsTr("{accountsCount} compte(s) + caisse").replace("{accountsCount}", figures.accounts.count)),
            balance: figures.total, fallbackIcon: ZvIcons.solid(0xe2c5), footerText: Qt.binding(() => qsTr("Voir les transactions")),
            highlighted: true, driftPhase: (position++ * 0.33) % 1, target: "cash" }))
        bankCards = made
    }

    Component {
        id: bankCardComponent
        ZvBankCard {
            property string target
            objectName: "bankCard"
            balanceFormatter: v => root.money(v)
            onTapped: target === "bank" ? root.bankSync() : root.listing()
        }
    }

    Column {
        width: parent.width
        spacing: 12

        Flow {
            id: header
            width: parent.width
            spacing: 8
            Row {
                id: titleGroup
                width: root.wide ? header.width - actions.implicitWidth - 8 : header.width
                spacing: 8
                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.solid(0xf19c)
                    size: 14
                    color: "#4F46E5"
                }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, titleGroup.width - 60)
                    text: qsTr("Liaison bancaire")
                    textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 700)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: "bankUnreadPill"
                    visible: figures.unreadCount > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: unreadText.implicitWidth + 14
                    height: 20
                    radius: 10
                    color: Qt.rgba(0.31, 0.27, 0.9, 0.12)
                    ZvLabel {
                        id: unreadText
                        objectName: "bankUnreadText"
                        anchors.centerIn: parent
                        text: qsTr("{count} nouv.").replace("{count}", figures.unreadCount)
                        textStyle: ZvText.sans("#4F46E5", 10, 700)
                    }
                }
            }
            Row {
                id: actions
                spacing: 10
                Rectangle {
                    objectName: "bankExpiredPill"
                    visible: figures.expired
                    anchors.verticalCenter: parent.verticalCenter
                    width: expiredRow.implicitWidth + 16
                    height: 24
                    radius: 12
                    color: "#FFFBEB"
                    border.color: "#FDE68A"
                    Row {
                        id: expiredRow
                        anchors.centerIn: parent
                        spacing: 5
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xf06a); size: 11; color: "#B45309" }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Connexion à renouveler"); textStyle: ZvText.sans("#B45309", 11, 600) }
                    }
                    ZvHover { anchors.fill: parent; onTapped: root.bankSync() }
                }
                Item {
                    objectName: "bankTransactionsLink"
                    anchors.verticalCenter: parent.verticalCenter
                    width: linkRow.implicitWidth
                    height: 24
                    readonly property color tone: linkArea.hovered ? "#3730A3" : "#4F46E5"
                    Row {
                        id: linkRow
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Voir les transactions"); textStyle: ZvText.sans(linkRow.parent.tone, 12, 600) }
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xf061); size: 11; color: linkRow.parent.tone }
                    }
                    ZvHover { id: linkArea; anchors.fill: parent; onTapped: root.bankSync() }
                }
            }
        }

        // The status could not be read: said, never the invitation to connect a bank that may be linked.
        DashboardCardFailed {
            visible: root.failed
            width: parent.width
            controller: root.controller
        }
        // Not linked: the invitation to connect a bank.
        Item {
            objectName: "bankConnectLine"
            visible: !figures.linked && !root.failed
            width: connectRow.implicitWidth
            height: visible ? connectRow.implicitHeight : 0
            readonly property color tone: connectArea.hovered ? "#4F46E5" : ZvTheme.textSecondary
            Row {
                id: connectRow
                spacing: 8
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xf1e6); size: 13; color: connectRow.parent.tone }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, root.width - 60)
                    wrapMode: Text.WordWrap
                    text: qsTr("Connectez votre banque pour synchroniser vos transactions automatiquement.")
                    textStyle: ZvText.sans(connectRow.parent.tone, 12)
                }
            }
            ZvHover { id: connectArea; anchors.fill: parent; onTapped: root.bankSync() }
        }

        // Linked, compact: chips and the total.
        Item {
            id: compact
            objectName: "bankCompact"
            visible: figures.linked && !root.cardsMode
            readonly property bool side: width >= 640
            width: parent.width
            height: visible ? (side ? Math.max(chips.implicitHeight, total.implicitHeight) : chips.implicitHeight + 12 + total.implicitHeight) : 0
            Flow {
                id: chips
                width: compact.side ? compact.width - total.implicitWidth - 16 : compact.width
                spacing: 12
                Repeater {
                    model: root.accounts
                    DashboardBankChip {
                        required property var modelData
                        objectName: "bankChip"
                        squareColor: modelData.color
                        logo: modelData.logo
                        title: modelData.title
                        subtitle: modelData.compactSubtitle
                        amount: modelData.balance
                        badge: modelData.unread
                        onTapped: root.bankSync()
                    }
                }
                DashboardBankChip {
                    objectName: "cashChip"
                    cash: true
                    squareGradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#10B981" }
                        GradientStop { position: 1; color: "#0D9488" }
                    }
                    icon: ZvIcons.solid(0xf555)
                    title: qsTr("Caisse")
                    subtitle: qsTr("Espèces")
                    amount: figures.cash
                    onTapped: root.listing()
                }
            }
            Column {
                id: total
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: 2
                ZvLabel {
                    anchors.right: parent.right
                    text: qsTr("TRÉSORERIE TOTALE")
                    textStyle: ZvText.sans(ZvTheme.textMuted, 10, 600, 0, 1)
                }
                ZvCountUp {
                    objectName: "bankTotal"
                    anchors.right: parent.right
                    value: figures.total
                    duration: 900
                    format: v => root.money(v)
                    textStyle: ZvText.sans(figures.total >= 0 ? "#059669" : "#EF4444", 24, 900)
                }
            }
        }

        // Linked, cards.
        ZvBankCardsGrid {
            objectName: "bankCardsGrid"
            visible: figures.linked && root.cardsMode
            width: parent.width
            gap: 12
            cards: root.bankCards
        }
    }
}
