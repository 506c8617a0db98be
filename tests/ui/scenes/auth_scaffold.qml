import QtQuick
import QtQuick.Layouts
import Orvantis.Ui

// The signed-out scaffold around a sample form: wordmark (or the cover panel on desktop widths),
// two fields (one with an error), a password field with its toggle, the button, a glass dropdown
// and a secondary button; a corner button. The look must not change with the theme.
Rectangle {
    id: root
    implicitHeight: width < 768 ? 844 : 860
    color: ZvTheme.pageBg

    ZvAuthScaffold {
        anchors.fill: parent
        coverImage: "assets/brand/auth_cover.jpg"
        showCover: true
        coverKicker: "Pour les indépendants et les petites entreprises"
        coverTitle: "Fin de trimestre. Votre comptable a déjà tout."
        coverSubtitle: "La plateforme tout-en-un qui reconnecte l'indépendant et son comptable."
        coverChips: ["Factures", "Peppol", "TVA", "Banque"]
        corner: Rectangle {
            width: 52
            height: 52
            radius: 26
            color: "#7C3AED"
            ZvIcon { anchors.centerIn: parent; icon: "fa-solid fa-headset"; size: 20; color: "white" }
        }

        ColumnLayout {
            spacing: 16

            ZvLabel {
                text: "Connexion"
                textStyle: ZvText.poppins(24, "white", 0, 0, 600)
            }
            ZvAuthTextField {
                Layout.fillWidth: true
                label: "Adresse e-mail"
                hint: "vous@exemple.be"
                icon: "fa-regular fa-envelope"
                text: "lucas.peeters@"
                errorText: "Adresse e-mail invalide"
            }
            ZvAuthTextField {
                Layout.fillWidth: true
                label: "Mot de passe"
                hint: "Votre mot de passe"
                icon: "fa-solid fa-lock"
                password: true
                showToggle: true
                text: "secret-password"
            }
            GlassDropdown {
                Layout.fillWidth: true
                placeholder: "Sélectionnez un pays"
                items: [ZvAuthKit.item(1, "Belgique", "", "BE"), ZvAuthKit.item(2, "France", "", "FR")]
                value: 1
            }
            CgvLabel {
                Layout.fillWidth: true
            }
            ZvAuthButton {
                Layout.fillWidth: true
                label: "Se connecter"
                onClicked: {}
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ZvAuthButton {
                    Layout.fillWidth: true
                    secondary: true
                    icon: "fa-brands fa-google"
                    label: "Google"
                    onClicked: {}
                }
                ZvAuthButton {
                    Layout.fillWidth: true
                    loading: true
                    label: "Envoi"
                    onClicked: {}
                }
            }
        }
    }
}
