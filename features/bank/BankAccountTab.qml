import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// One tab of the bank page's account bar: "Toutes les transactions", or an account with its badge, bank name, IBAN
// tail, balance (or "solde non communiqué") and the pill of its new lines.
Item {
    id: root

    property var account: null
    property bool allAccounts: false
    property bool selected: false

    signal chosen()

    implicitWidth: content.implicitWidth + 24
    implicitHeight: 48

    // Under the content, whose balance and new-lines tooltips take the hover above it.
    ZvHover { id: hover; anchors.fill: parent; focusRadius: 10; onTapped: if (!root.selected) root.chosen() }
    BankTabFill {
        anchors.fill: parent
        selected: root.selected
        hovered: hover.hovered
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        ZvIcon {
            visible: root.allAccounts
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF00A)
            size: 12
            color: root.selected || hover.hovered ? ZvTheme.textPrimary : ZvTheme.textMuted
        }
        ZvLabel {
            visible: root.allAccounts
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Toutes les transactions")
            textStyle: ZvText.sans(root.selected || hover.hovered ? ZvTheme.textPrimary : ZvTheme.textMuted, 12, 500)
        }
        BankBadge {
            visible: !root.allAccounts
            anchors.verticalCenter: parent.verticalCenter
            size: 20
            bgColor: root.account ? root.account.bgColor : null
            logo: root.account ? root.account.logo : null
            name: root.account ? root.account.bankName : ""
        }
        Column {
            visible: !root.allAccounts
            anchors.verticalCenter: parent.verticalCenter
            Row {
                spacing: 6
                ZvLabel {
                    text: root.account ? root.account.bankName : ""
                    textFormat: Text.PlainText
                    textStyle: ZvText.sans(root.selected || hover.hovered ? ZvTheme.textPrimary : ZvTheme.textMuted, 12, 500)
                }
                ZvLabel { text: "…" + (root.account ? root.account.ibanTail : ""); textStyle: ZvText.sans(ZvTheme.textFaint, 10) }
            }
            ZvLabel {
                objectName: "bankAccountBalance"
                text: root.account && root.account.balanceKnown ? root.account.balanceText : qsTr("solde non communiqué")
                font.italic: !(root.account && root.account.balanceKnown)
                textStyle: root.account && root.account.balanceKnown ? ZvText.sans(root.account.balanceNegative ? "#FFEF4444" : "#FF059669", 11, 700) : ZvText.sans(ZvTheme.textFaint, 11)
                HoverHandler { id: balanceHover }
                ZvTooltip {
                    text: root.account && root.account.balanceKnown ? root.account.balanceTooltip : qsTr("La banque ne transmet pas le solde de ce compte via la connexion PSD2")
                }
            }
        }
    }
    Rectangle {
        objectName: "bankAccountUnread"
        visible: !root.allAccounts && root.account !== null && root.account.unread > 0
        // Inside the tab's corner: the strip of tabs clips what lies beyond its edges.
        x: root.width - width - 2
        y: 2
        z: 2
        width: Math.max(17, unreadLabel.implicitWidth + 8)
        height: 17
        radius: 8.5
        color: "#FF4F46E5"
        ZvLabel { id: unreadLabel; anchors.centerIn: parent; text: root.account ? String(root.account.unread) : ""; textStyle: ZvText.sans("white", 9, 700) }
        HoverHandler { id: unreadHover }
        ZvTooltip { text: qsTr("Nouvelles transactions") }
    }
}
