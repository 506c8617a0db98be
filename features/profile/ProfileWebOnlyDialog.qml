import QtQuick
import Orvantis.Ui
import Orvantis.Profile

// The body of the authenticator set-up and PIN dialogs: the web front end's steps with every control disabled, and
// the banner that sends the user to the web.
Column {
    id: root

    property string kind: "totp"
    property bool update: false
    property ProfileSecurityState securityState
    readonly property string webOnly: qsTr("Disponible uniquement sur la version web")

    width: parent ? parent.width : 400
    spacing: 14

    Column {
        visible: root.kind === "totp"
        width: parent.width
        spacing: 12
        ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Scannez ce QR code avec votre application Google Authenticator :"); textStyle: ZvText.sm(ZvTheme.textSecondary) }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 180
            radius: 12
            color: ZvTheme.surfaceAlt
            border.color: ZvTheme.border
            Column {
                anchors.centerIn: parent
                width: parent.width - 24
                spacing: 8
                ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF029); size: 56; color: ZvTheme.textMuted; opacity: 0.4 }
                ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: root.webOnly; textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
        }
        ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Ou saisissez cette clé secrète manuellement :"); textStyle: ZvText.sm(ZvTheme.textSecondary) }
        Row {
            spacing: 10
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: "•••• •••• •••• ••••"; textStyle: ZvText.mono(ZvTheme.textPrimary, 13) }
            ZvButton { label: qsTr("Copier"); size: ZvButtonSize.Sm; enabled: false; tooltip: root.webOnly }
        }
        ZvTextField {
            width: parent.width
            label: qsTr("Entrez le code à 6 chiffres généré par l'application")
            placeholder: "000000"
            maxLength: 6
            enabled: false
        }
        ZvButton { width: parent.width; fullWidth: true; label: qsTr("Activer la 2FA"); enabled: false; tooltip: root.webOnly }
    }

    Column {
        visible: root.kind === "pin"
        width: parent.width
        spacing: 12
        ZvTextField { width: parent.width; label: qsTr("Entrez un code PIN à 6 chiffres"); password: true; obscure: true; maxLength: 6; enabled: false }
        ZvTextField { width: parent.width; label: qsTr("Confirmez le code PIN"); password: true; obscure: true; maxLength: 6; enabled: false }
        ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Ce code doit être numérique et contenir exactement 6 chiffres."); textStyle: ZvText.xs(ZvTheme.textMuted) }
        ZvButton { width: parent.width; fullWidth: true; label: qsTr("Enregistrer le code PIN"); enabled: false; tooltip: root.webOnly }
    }

    ZvBanner {
        width: parent.width
        variant: ZvBannerVariant.Info
        title: root.webOnly
        // The web front end's host comes from the tab's state: a type's static function is not reached by its name here.
        readonly property string host: root.securityState ? root.securityState.webHost() : ""
        message: root.kind === "totp"
            ? qsTr("L'application ne peut pas encore générer le QR code ni confirmer le code : terminez l'activation sur {host}.").replace("{host}", host)
            : qsTr("Le code PIN se crée, se modifie et se supprime depuis {host} pour l'instant.").replace("{host}", host)
        action: Component {
            ZvButton {
                label: qsTr("Ouvrir sur le web")
                variant: ZvButtonVariant.Outline
                size: ZvButtonSize.Sm
                icon: ZvIcons.material("open_in_new")
                onClicked: if (root.securityState) root.securityState.openWebProfile()
            }
        }
    }
}
