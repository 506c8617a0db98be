import QtQuick
import Orvantis.Ui

// Section 10: a card with an icon header, a card with header, trailing link, skeleton body and
// footer buttons, and a gradient card.
ZvFormGrid {
    id: grid

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    columns: 3
    columnSpacing: 16
    rowSpacing: 16
    minColumnsWidth: 560

    ZvCard {
        title: "Informations générales"
        icon: ZvIcons.regular(0xf007)
        padding: 16
        ZvLabel {
            text: qsTr("Contenu de la carte avec en-tête icône + titre.")
            textStyle: ZvText.sm(ZvTheme.textSecondary)
            wrapMode: Text.Wrap
        }
    }
    ZvCard {
        title: "Activité récente"
        subtitle: "Les derniers mouvements de votre compte"
        icon: ZvIcons.solid(0xf5fd)
        gradientIcon: true
        padding: 16
        trailing: Component { ZvButton { label: "Voir tout"; variant: ZvButtonVariant.Link; onClicked: {} } }
        footer: Component {
            Item {
                implicitHeight: footerRow.height
                Row {
                    id: footerRow
                    anchors.right: parent.right
                    spacing: 8
                    ZvButton { label: "Annuler"; variant: ZvButtonVariant.Secondary; onClicked: {} }
                    ZvButton { label: "Enregistrer"; onClicked: {} }
                }
            }
        }
        ZvSkeletonLines { lines: 3 }
    }
    ZvGradientCard {
        gradient: ZvGradients.linear(["#FF4F46E5", "#FF7C3AED", "#FF9333EA"])
        padding: 20
        radius: 20
        glow: true
        motion: false
        Row {
            id: notifyRow
            width: parent.width
            spacing: 14
            Rectangle {
                width: 48
                height: 48
                radius: 24
                color: Qt.rgba(1, 1, 1, 0.2)
                anchors.verticalCenter: parent.verticalCenter
                ZvIcon { anchors.centerIn: parent; icon: "notifications_outlined"; color: "white"; size: 22 }
            }
            Column {
                width: parent.width - 48 - 14
                anchors.verticalCenter: parent.verticalCenter
                ZvLabel { width: parent.width; text: qsTr("Notifications"); textStyle: ZvText.xxl("white"); elide: Text.ElideRight }
                ZvLabel {
                    width: parent.width
                    text: qsTr("Restez informé de toute l'activité de votre compte")
                    textStyle: ZvText.sm(Qt.rgba(1, 1, 1, 0.9))
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
