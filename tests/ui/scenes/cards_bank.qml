import QtQuick
import Orvantis.Ui

// Bank cards: a grid of accounts with shares, a negative balance, a count badge, a link line, the
// cash box and the highlighted total treasury; bank circles with and without logo.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    function euros(v) { return v.toFixed(2).replace(".", ",") + " €" }

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 20

        ZvBankCardsGrid {
            width: column.width
            cards: [
                ZvBankCard { color: "#FF0B5FA5"; bankName: "Banque du Nord"; accountLabel: "BE71 0961 2345 6769"; balance: 12480.5; share: 62.4; count: 3; balanceFormatter: root.euros; driftPhase: 0 },
                ZvBankCard { color: "#FF059669"; bankName: "Crédit Agricole Belgique au nom très long"; accountLabel: "Compte épargne professionnel"; balance: -215.3; share: 12.5; balanceFormatter: root.euros; driftPhase: 0.33 },
                ZvBankCard { color: "#FF334155"; bankName: "Caisse"; accountLabel: "Espèces"; balance: 340; fallbackIcon: ZvIcons.solid(0xf3d1); footerText: "Voir la caisse"; balanceFormatter: root.euros; driftPhase: 0.66 },
                ZvBankCard { highlighted: true; bankName: "Trésorerie totale"; accountLabel: "3 comptes"; balance: 12605.2; count: 12; footerText: "Voir les transactions"; balanceFormatter: root.euros; driftPhase: 0.99 }
            ]
        }
        Row {
            spacing: 12
            ZvBankCircle { color: "#FF0B5FA5" }
            ZvBankCircle { color: "white"; logoPath: "file:///tmp/logo.svg" }
            ZvBankCircle { color: "#FF5902A9" }
        }
    }
}
