import QtQuick
import QtQuick.Layouts
import Orvantis.Ui

// Cards: header with icon, subtitle and trailing badge; gradient icon; trailing only; an icon alone
// (no header); paddings 0 and 24 with radius 16 and 24; a footer bar; a clickable card; a tinted
// card; long title and subtitle cut.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    readonly property bool wide: width >= 768

    onWidthChanged: {
        column.width = width - 48
        column.forceLayout()
    }

    component Body: ZvLabel {
        text: "Le corps de la carte prend toute la largeur intérieure, dans le padding."
        textStyle: ZvText.sm(ZvTheme.textSecondary)
        wrapMode: Text.Wrap
    }

    Column {
        id: column
        x: 24
        y: 24
        spacing: 16

        GridLayout {
            width: column.width
            columns: root.wide ? 2 : 1
            columnSpacing: 16
            rowSpacing: 16

            ZvCard {
                Layout.fillWidth: true
                title: "Informations client"
                subtitle: "Coordonnées et adresse de facturation"
                icon: "fa-solid fa-user"
                trailing: Component { ZvStatusBadge { status: "active" } }
                Body {}
            }
            ZvCard {
                Layout.fillWidth: true
                title: "Chiffre d'affaires"
                subtitle: "Ce mois-ci"
                icon: "fa-solid fa-chart-line"
                gradientIcon: true
                Body {}
            }
            ZvCard {
                Layout.fillWidth: true
                trailing: Component { ZvBadge { text: "Trailing seul"; variant: ZvBadgeVariant.Indigo } }
                Body {}
            }
            ZvCard {
                Layout.fillWidth: true
                icon: "fa-solid fa-user"
                Body { text: "Une icône seule ne fait pas d'en-tête." }
            }
            ZvCard {
                Layout.fillWidth: true
                title: "Padding 0, rayon 16"
                padding: 0
                radius: 16
                Rectangle { height: 60; color: ZvTheme.accentSoft }
            }
            ZvCard {
                Layout.fillWidth: true
                title: "Padding 24, rayon 24"
                padding: 24
                radius: 24
                Rectangle { height: 60; color: ZvTheme.accentSoft }
            }
            ZvCard {
                Layout.fillWidth: true
                title: "Avec pied de carte"
                subtitle: "Le pied coupe le contenu aux coins"
                footer: Component {
                    RowLayout {
                        Item { Layout.fillWidth: true }
                        ZvButton { label: "Annuler"; variant: ZvButtonVariant.Ghost; size: ZvButtonSize.Sm; onClicked: {} }
                        ZvButton { label: "Enregistrer"; size: ZvButtonSize.Sm; onClicked: {} }
                    }
                }
                Body {}
            }
            ZvCard {
                Layout.fillWidth: true
                title: "Carte cliquable"
                tappable: true
                headerDivider: false
                backgroundColor: ZvTheme.isDark ? "#FF1E1B4B" : "#FFF5F3FF"
                Body { text: "Sans séparateur, fond teinté, curseur de clic." }
            }
            ZvCard {
                Layout.fillWidth: true
                title: "Un titre de carte beaucoup trop long pour tenir sur une seule ligne, il est coupé"
                subtitle: "Un sous-titre qui s'étend sur plus de deux lignes est coupé après la deuxième ligne avec une ellipse, ce qui garde l'en-tête compact même avec beaucoup de texte."
                icon: "fa-solid fa-file-lines"
                Body {}
            }
        }
    }
}
