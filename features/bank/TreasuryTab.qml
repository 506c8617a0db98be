import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// A tab of the treasury page: "Récap global" or an account with its badge, bank name and IBAN tail.
Item {
    id: root

    property var account: null
    property string label
    property bool active: false

    signal chosen()

    implicitWidth: content.implicitWidth + 24
    implicitHeight: 36

    BankTabFill {
        anchors.fill: parent
        selected: root.active
        hovered: hover.hovered
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        ZvIcon { visible: root.account === null; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF00A); size: 12; color: root.active || hover.hovered ? ZvTheme.textPrimary : ZvTheme.textMuted }
        BankBadge { visible: root.account !== null; anchors.verticalCenter: parent.verticalCenter; size: 20; bgColor: root.account ? root.account.bgColor : null; logo: root.account ? root.account.logo : null; name: root.label }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.label; textFormat: Text.PlainText; textStyle: ZvText.sans(root.active || hover.hovered ? ZvTheme.textPrimary : ZvTheme.textMuted, 12, 500) }
        ZvLabel { visible: root.account !== null; anchors.verticalCenter: parent.verticalCenter; text: "…" + (root.account ? root.account.ibanTail : ""); textStyle: ZvText.sans(ZvTheme.textFaint, 10) }
    }
    ZvHover { id: hover; anchors.fill: parent; focusRadius: 10; onTapped: root.chosen() }
}
