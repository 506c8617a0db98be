import QtQuick
import Orvantis.Ui

// List cards: rows with a total and a "Voir tout" link; a long list scrolling inside 300 px; an
// empty card with its empty state; a card with no rows and no empty state (header only); a long
// title cut before the link; a card with its own body.
Rectangle {
    id: root
    implicitHeight: grid.height + 48
    color: ZvTheme.pageBg

    readonly property bool wide: width >= 768

    component SampleRow: ZvTransactionRow {
        leading: Component { ZvPaymentTypeBox {} }
        date: "12/03/2024"
        tappable: true
    }
    component Total: ZvCountUp {
        value: 3
        duration: 900
        format: (v) => "(" + Math.round(v) + ")"
        textStyle: ZvText.xs(ZvTheme.textMuted, 600)
    }

    Component { id: rowA; SampleRow { title: "Facture F-2024-0012"; subtitle: "Dupont SPRL"; amount: 1250; linked: true } }
    Component { id: rowB; SampleRow { title: "Loyer bureau"; amount: -850; expense: true } }
    Component { id: rowC; SampleRow { title: "Vente au comptoir"; subtitle: "Espèces"; amount: 42.5 } }

    property real cardWidth: 0

    // The cards take their width and every positioner places its items before the scene's
    // height is read.
    onWidthChanged: {
        cardWidth = wide ? (width - 48 - 16) / 2 : width - 48
        settle(grid)
    }
    function settle(item) {
        for (let i = 0; i < item.children.length; ++i)
            settle(item.children[i])
        if (typeof item.forceLayout === "function")
            item.forceLayout()
    }

    Grid {
        id: grid
        x: 24
        y: 24
        columns: root.wide ? 2 : 1
        spacing: 16

        ZvListCard {
            width: root.cardWidth
            icon: ZvIcons.solid(0xf0ec)
            title: "Transactions récentes"
            total: Component { Total {} }
            linkLabel: "Voir tout"
            rows: [rowA, rowB, rowC]
        }
        ZvListCard {
            width: root.cardWidth
            icon: ZvIcons.solid(0xf0ec)
            title: "Liste longue (défile dans 300 px)"
            linkLabel: "Voir tout"
            rows: [rowA, rowB, rowC, rowA, rowB, rowC, rowA, rowB, rowC]
        }
        ZvListCard {
            width: root.cardWidth
            icon: ZvIcons.solid(0xf571)
            title: "Factures impayées"
            linkLabel: "Voir tout"
            empty: Component {
                ZvListEmpty {
                    icon: ZvIcons.solid(0xf058)
                    message: "Aucune facture impayée"
                    iconColor: "#FF059669"
                }
            }
        }
        ZvListCard {
            width: root.cardWidth
            icon: ZvIcons.solid(0xf0e7)
            title: "Sans lignes ni état vide : l'en-tête seul"
        }
        ZvListCard {
            width: root.cardWidth
            icon: ZvIcons.solid(0xf005)
            title: "Un titre de carte beaucoup trop long pour tenir sur la ligne avant le lien"
            linkLabel: "Voir tout"
            rows: [rowC]
        }
        ZvListCard {
            width: root.cardWidth
            icon: ZvIcons.solid(0xf0e7)
            title: "Accès rapide"
            body: Component {
                ZvLabel {
                    padding: 12
                    text: "Un corps libre remplace la zone des lignes."
                    textStyle: ZvText.sm(ZvTheme.textSecondary)
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
