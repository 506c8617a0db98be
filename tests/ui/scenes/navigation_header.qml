import QtQuick
import Orvantis.Ui

// Page headers: icon, badge, subtitle and actions with a toolbar strip; embedded; a leading
// component; title only; a long title and a subtitle wrapping to two lines.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    component Act: ZvButton { variant: ZvButtonVariant.Secondary; onClicked: {} }

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 20

        ZvPageHeader {
            width: parent.width
            title: "Factures de vente"
            subtitle: "Créez, envoyez et suivez vos factures clients."
            icon: "fa-solid fa-file-invoice"
            badge: Component { ZvBadge { text: "Peppol"; variant: ZvBadgeVariant.Indigo } }
            actions: [
                Component { Act { label: "Exporter"; icon: "fa-solid fa-download" } },
                Component { ZvButton { label: "Nouvelle facture"; icon: "fa-solid fa-plus"; onClicked: {} } }
            ]
            bottomComponent: Component {
                Row {
                    spacing: 8
                    ZvTabs { tabs: [{ label: "Toutes", count: 12 }, { label: "Impayées", count: 3 }]; selectedIndex: 0; size: ZvTabsSize.Sm; enabled: false }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: embedded.height
            radius: 16
            color: ZvTheme.surface
            border.color: ZvTheme.border
            ZvPageHeader {
                id: embedded
                width: parent.width
                embedded: true
                title: "Nouveau client"
                subtitle: "Renseignez les informations du client."
                icon: "fa-solid fa-user-plus"
                bottomComponent: Component { Rectangle { width: 100; height: 30; color: "red" } }
            }
        }
        ZvPageHeader {
            width: parent.width
            title: "Paramètres"
            leading: Component { Rectangle { width: 40; height: 40; radius: 20; color: "#FF059669"; ZvLabel { anchors.centerIn: parent; text: "AD"; textStyle: ZvText.sm("white", 700) } } }
            actions: [Component { Act { label: "Enregistrer" } }]
        }
        ZvPageHeader {
            width: parent.width
            title: "Sans icône"
        }
        ZvPageHeader {
            width: parent.width
            title: "Un titre de page beaucoup trop long pour tenir sur une seule ligne de l'en-tête, quelle que soit la largeur"
            subtitle: "Un sous-titre lui aussi très long qui doit passer à la ligne une fois, puis s'arrêter avec des points de suspension à la fin de la deuxième ligne sans jamais en montrer une troisième, même sur un téléphone."
            icon: "fa-solid fa-gear"
            actions: [Component { Act { label: "Action" } }]
        }
    }
}
