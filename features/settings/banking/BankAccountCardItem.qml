import QtQuick
import Orvantis.Ui
import Orvantis.Bank
import Orvantis.Settings

// One bank account of the banking section: the bank's badge, the name, the masked and the grouped IBAN with its BIC
// and copy button, the chips (statements, transactions, sync state) and the actions. The default account is tinted
// green; an inactive one is grey at 60 %.
Item {
    id: root

    required property var row
    required property BankingSectionState section

    implicitHeight: card.implicitHeight + 10

    Rectangle {
        id: card
        y: 10
        width: parent.width
        implicitHeight: Math.max(body.implicitHeight, actions.implicitHeight) + 32
        height: implicitHeight
        radius: 16
        opacity: root.row.isActive ? 1 : 0.6
        color: !root.row.isActive ? (ZvTheme.isDark ? "#FF1F2937" : "#FFF3F4F6")
            : root.row.isDefault ? (ZvTheme.isDark ? Qt.rgba(0.06, 0.73, 0.51, 0.12) : "#FFF0FDF4") : ZvTheme.surface
        border.width: root.row.isDefault ? 2 : 1
        border.color: root.row.isDefault ? "#FF86EFAC" : ZvTheme.border

        BankBadge {
            id: badge
            x: 16
            y: 16
            size: 56
            bgColor: root.row.badgeColor
            logo: root.row.badgeLogo === undefined ? null : root.row.badgeLogo
            name: root.row.badgeName
        }
        Column {
            id: body
            anchors.left: badge.right
            anchors.leftMargin: 12
            anchors.right: actions.left
            anchors.rightMargin: 8
            y: 16
            spacing: 6
            ZvLabel { width: parent.width; elide: Text.ElideRight; text: root.row.title; textStyle: ZvText.base(ZvTheme.textPrimary, 700) }
            ZvLabel { text: root.row.masked; textStyle: ZvText.mono(ZvTheme.textMuted, 12) }
            Rectangle {
                width: parent.width
                height: ibanColumn.implicitHeight + 16
                radius: 10
                color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF9FAFB"
                border.width: 1
                border.color: ZvTheme.border
                Column {
                    id: ibanColumn
                    x: 10
                    y: 8
                    width: parent.width - 20 - copy.width - 6
                    spacing: 2
                    ZvLabel { text: qsTr("IBAN").toUpperCase(); textStyle: ZvText.upper(ZvTheme.textMuted, 10) }
                    Flickable {
                        width: parent.width
                        height: ibanText.implicitHeight
                        contentWidth: ibanText.implicitWidth
                        clip: true
                        flickableDirection: Flickable.HorizontalFlick
                        interactive: contentWidth > width
                        ZvLabel { id: ibanText; objectName: "bankAccountIban"; text: root.row.iban; textStyle: ZvText.mono(ZvTheme.textPrimary, 13, 600) }
                    }
                    ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: qsTr("BIC/SWIFT") + "  " + root.row.bic; textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
                ZvIconButton {
                    id: copy
                    objectName: "bankAccountCopy"
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    size: 30
                    icon: ZvIcons.regular(0xF0C5)
                    tooltip: qsTr("Copier l'IBAN")
                    onClicked: root.section.copyIban(root.row.id)
                }
            }
            Flow {
                width: parent.width
                spacing: 8
                BankingChip {
                    icon: ZvIcons.solid(0xF15C)
                    label: qsTr("Extraits bancaires")
                    tooltip: qsTr("Les extraits bancaires se gèrent sur le web pour le moment.")
                }
                BankingChip {
                    objectName: "bankAccountTransactions"
                    visible: root.row.showTransactions
                    icon: ZvIcons.solid(0xF0EC)
                    label: qsTr("Voir les transactions")
                    suffix: root.row.balance !== undefined ? root.row.balance : ""
                    foreground: root.row.balanceNegative === true ? "#FFDC2626" : "#FF059669"
                    background: root.row.balanceNegative === true ? "#FFFEF2F2" : "#FFECFDF5"
                    borderColor: root.row.balanceNegative === true ? "#FFFECACA" : "#FFA7F3D0"
                    actionable: true
                    onTapped: root.section.openTransactions(root.row.id)
                }
                BankingChip {
                    objectName: "bankAccountConnected"
                    visible: root.row.connected
                    label: qsTr("Bank Sync connecté")
                    dotColor: "#FF22C55E"
                    foreground: "#FF059669"
                    background: "#FFECFDF5"
                    borderColor: "#FFA7F3D0"
                    tooltip: root.row.connectedTooltip !== undefined ? root.row.connectedTooltip : ""
                }
                ZvDropdownMenu {
                    id: reconnect
                    visible: !root.row.connected && root.row.expired
                    menuWidth: 230
                    placement: ZvPopoverPlacement.Auto
                    entries: [
                        ZvMenuItem { label: qsTr("Reconnecter cette banque"); icon: ZvIcons.solid(0xF021); onTriggered: root.section.connectBank() }
                    ]
                    BankingChip {
                        objectName: "bankAccountExpired"
                        icon: ZvIcons.material("error")
                        label: qsTr("Autorisation expirée")
                        arrow: true
                        foreground: "#FFD97706"
                        background: "#FFFFFBEB"
                        borderColor: "#FFFDE68A"
                        actionable: true
                        onTapped: reconnect.open()
                    }
                }
            }
        }
        Column {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 16
            spacing: 6
            ZvIconButton {
                objectName: "bankAccountSetDefault"
                visible: !root.row.isDefault
                size: 32
                icon: ZvIcons.regular(0xF005)
                tooltip: qsTr("Définir comme compte par défaut")
                onClicked: root.section.setDefaultAccount(root.row.id)
            }
            Item {
                visible: root.row.isDefault
                width: 32
                height: 32
                ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF005); size: 15; color: "#FFF59E0B" }
                ZvTooltip { text: qsTr("Compte par défaut") }
            }
            ZvIconButton {
                objectName: "bankAccountEdit"
                size: 32
                icon: ZvIcons.solid(0xF303)
                tooltip: qsTr("Modifier le compte")
                onClicked: root.section.openAccount(root.row.id)
            }
            ZvIconButton {
                objectName: "bankAccountToggle"
                size: 32
                icon: root.row.isActive ? ZvIcons.regular(0xF070) : ZvIcons.regular(0xF06E)
                tooltip: root.row.isActive ? qsTr("Désactiver le compte") : qsTr("Activer le compte")
                onClicked: root.section.toggleAccount(root.row.id)
            }
            ZvIconButton {
                objectName: root.row.hasTransactions ? "bankAccountArchive" : "bankAccountDelete"
                size: 32
                icon: root.row.hasTransactions ? ZvIcons.solid(0xF187) : ZvIcons.regular(0xF2ED)
                iconColor: root.row.hasTransactions ? ZvTheme.textMuted : "#FFDC2626"
                tooltip: root.row.hasTransactions ? qsTr("Archiver le compte") : qsTr("Supprimer le compte")
                onClicked: root.row.hasTransactions ? root.section.toggleAccount(root.row.id) : root.section.deleteAccount(root.row.id)
            }
        }
    }
    BankingFloatingBadge {
        visible: root.row.isDefault
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 0
        label: qsTr("Compte par défaut")
        icon: ZvIcons.solid(0xF005)
        colors: ["#FF10B981", "#FF059669"]
    }
    BankingFloatingBadge {
        visible: !root.row.isActive
        x: 16
        y: 0
        label: qsTr("Inactif")
        icon: ZvIcons.solid(0xF04C)
        colors: ["#FF9CA3AF", "#FF6B7280"]
    }
}
