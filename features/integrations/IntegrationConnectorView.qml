import QtQuick
import Orvantis.Ui
import Orvantis.Integrations

// The accounting connector's body: connection, settings and the sending history; two columns on a desktop.
Item {
    id: root

    required property IntegrationDetailState detail
    readonly property bool desktop: ZvBreakpoint.isDesktop(Window.width > 0 ? Window.width : width)

    height: desktop ? Math.max(connection.height, rightColumn.height) : connection.height + 16 + rightColumn.height

    ZvCard {
        id: connection
        width: root.desktop ? (root.width - 20) / 3 : root.width
        padding: 20
        IntegrationSection {
            width: parent.width
            icon: ZvIcons.solid(0xF0C1)
            title: "Connexion"
            ZvLabel {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("Choisissez votre logiciel comptable sur la page sécurisée Chift et autorisez Orvantis. Les factures, notes de crédit et achats seront ensuite transmis automatiquement avec leurs lignes, le tiers et le PDF.")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
            Item { width: 1; height: 14 }
            ZvButton {
                width: parent.width
                fullWidth: true
                label: qsTr("Connecter mon logiciel comptable")
                icon: ZvIcons.solid(0xF0C1)
                variant: ZvButtonVariant.Gradient
                pill: true
                onClicked: root.detail.webOnly("Connecter mon logiciel comptable", "chift")
            }
            Item { width: 1; height: 18 }
            ZvLabel { text: qsTr("Logiciels compatibles").toUpperCase(); textStyle: ZvText.sans(ZvTheme.textMuted, 10, 700, 0, 0.5) }
            Item { width: 1; height: 8 }
            Flow {
                width: parent.width
                spacing: 6
                Repeater {
                    model: ["Exact Online", "Octopus", "WinBooks", "Yuki", "Odoo", "Xero", "Sage", "BOB 50", "AFAS", "Cegid Loop", "Horus"]
                    ZvBadge { required property string modelData; text: modelData; size: ZvBadgeSize.Sm; variant: ZvBadgeVariant.Neutral }
                }
            }
        }
    }

    Column {
        id: rightColumn
        x: root.desktop ? connection.width + 20 : 0
        y: root.desktop ? 0 : connection.height + 16
        width: root.desktop ? root.width - connection.width - 20 : root.width
        spacing: root.desktop ? 20 : 16

        ZvCard {
            width: parent.width
            padding: 20
            IntegrationSection {
                width: parent.width
                icon: ZvIcons.solid(0xF1DE)
                title: "Réglages"
                ZvLabel { text: qsTr("Documents à transmettre"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                Item { width: 1; height: 8 }
                Flow {
                    width: parent.width
                    spacing: 6
                    ZvBadge { text: qsTr("Factures de vente"); size: ZvBadgeSize.Sm; variant: ZvBadgeVariant.Indigo }
                    ZvBadge { text: qsTr("Notes de crédit"); size: ZvBadgeSize.Sm; variant: ZvBadgeVariant.Indigo }
                    ZvBadge { text: qsTr("Achats (factures fournisseurs)"); size: ZvBadgeSize.Sm; variant: ZvBadgeVariant.Indigo }
                    ZvBadge { text: qsTr("Reçus"); size: ZvBadgeSize.Sm; variant: ZvBadgeVariant.Indigo }
                }
                Item { width: 1; height: 8 }
                ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: qsTr("Les devis et proformas ne sont pas des pièces comptables : ils ne sont pas transmis."); textStyle: ZvText.xs(ZvTheme.textMuted) }
                Item { width: 1; height: 14 }
                ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: qsTr("Chaque heure, les nouveaux documents finalisés sont poussés vers votre logiciel comptable."); textStyle: ZvText.xs(ZvTheme.textMuted) }
                Item { width: 1; height: 14 }
                ZvButton {
                    label: qsTr("Modifier les réglages sur le web")
                    icon: ZvIcons.solid(0xF08E)
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    onClicked: root.detail.openWebPath("/integrations/chift")
                }
            }
        }
        ZvCard {
            width: parent.width
            padding: 20
            IntegrationSection {
                width: parent.width
                icon: ZvIcons.solid(0xF1DA)
                title: "Historique des envois"
                ZvEmptyState {
                    objectName: "connectorNoRecord"
                    visible: !root.detail.hasConnectorRecord
                    width: parent.width
                    compact: true
                    icon: ZvIcons.solid(0xF1E6)
                    title: qsTr("Connectez d'abord votre logiciel comptable.")
                }
                AccountingStats {
                    objectName: "connectorStats"
                    visible: root.detail.hasConnectorRecord
                    width: parent.width
                    tiles: root.detail.hasConnectorRecord ? root.detail.connectorStats.tiles : []
                }
            }
        }
    }
}
