import QtQuick
import Qt5Compat.GraphicalEffects
import Orvantis.Ui

// Section 18: the signed-out frame in a 640 high box with rounded corners: the cover panel, the
// help button in the corner and a sample sign-in form in the glass card.
Item {
    id: box

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    height: 640
    clip: true
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: box.width
            height: box.height
            radius: ZvRadius.rXl
        }
    }

    ZvAuthScaffold {
        anchors.fill: parent
        coverImage: "assets/brand/auth_cover.jpg"
        showCover: true
        coverKicker: "Pour les indépendants et les petites entreprises"
        coverTitle: "Fin de trimestre.\nVotre comptable a\ndéjà tout."
        coverSubtitle: "La plateforme tout-en-un qui reconnecte\nl'indépendant et son comptable."
        coverChips: ["Facturation", "Peppol", "Banque", "Caisse", "Paiements", "IA"]
        maxWidth: 448
        cardPadding: 28
        corner: Component {
            ZvIconButton { icon: "help_outline"; size: 52; iconSize: 22; filled: true; backgroundColor: "#FF4F46E5"; iconColor: "white"; circle: true; onClicked: {} }
        }

        Column {
            ZvLabel { text: qsTr("Connectez-vous"); textStyle: ZvText.poppins(20, "white", 0, 0, 700) }
            Item { width: 1; height: 4 }
            ZvLabel {
                width: parent.width
                text: qsTr("Connectez-vous à votre espace Orvantis.")
                textStyle: ZvText.poppins(13, Qt.rgba(1, 1, 1, 0.6))
                wrapMode: Text.Wrap
            }
            Item { width: 1; height: 20 }
            ZvAuthTextField { width: parent.width; label: "Email"; hint: "Entrez votre email"; icon: "mail_outline" }
            Item { width: 1; height: 14 }
            ZvAuthTextField { width: parent.width; label: "Mot de passe"; hint: "Mot de passe"; password: true; showToggle: true }
            Item { width: 1; height: 18 }
            ZvAuthButton { width: parent.width; label: "Connectez-vous"; onClicked: {} }
            Item { width: 1; height: 14 }
            ZvDivider { width: parent.width; label: "OU"; color: "#33FFFFFF" }
            Item { width: 1; height: 14 }
            ZvAuthButton { width: parent.width; label: "Continuer avec Apple"; icon: "apple"; secondary: true; onClicked: {} }
        }
    }
}
