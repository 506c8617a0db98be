import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// An account of a treasury move: its badge, bank name and IBAN tail, or "·" when the move's account is unknown.
Item {
    id: root

    property var account: null

    implicitWidth: 150
    implicitHeight: 30

    ZvLabel { visible: !root.account; anchors.verticalCenter: parent.verticalCenter; text: "·"; textStyle: ZvText.sans(ZvTheme.textMuted, 12) }
    Row {
        visible: !!root.account
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        BankBadge { anchors.verticalCenter: parent.verticalCenter; size: 24; bgColor: root.account ? root.account.bgColor : null; logo: root.account ? root.account.logo : null; name: root.account ? root.account.bankName : "" }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel { width: Math.min(implicitWidth, root.width - 32); text: root.account ? root.account.bankName : ""; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 500) }
            ZvLabel { text: "…" + (root.account ? root.account.ibanTail : ""); textStyle: ZvText.sans(ZvTheme.textMuted, 10) }
        }
    }
}
