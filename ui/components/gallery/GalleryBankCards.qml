import QtQuick
import Orvantis.Ui

// Section 8: the bank cards grid: two bank accounts, the cash box and the highlighted total.
ZvBankCardsGrid {
    id: grid

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    gap: 12

    cards: [
        ZvBankCard {
            color: "#FFCA0A45"
            bankName: "Banque du Brabant"
            accountLabel: "…9923"
            balance: 254.92
            share: 4
            count: 1
            logoUrl: ZvAuthKit.assetUrl("assets/gallery/sample_logo.svg")
            fallbackIcon: ZvIcons.solid(0xf19c)
            driftPhase: 0
            balanceFormatter: (v) => grid.gallery.money(v)
            onTapped: {}
        },
        ZvBankCard {
            color: "#FF019EE1"
            bankName: "Banque de la Meuse"
            accountLabel: "…0755"
            balance: 6024.26
            share: 93
            count: 0
            logoUrl: ZvAuthKit.assetUrl("assets/gallery/sample_logo.svg")
            fallbackIcon: ZvIcons.solid(0xf19c)
            driftPhase: 0.33
            balanceFormatter: (v) => grid.gallery.money(v)
            onTapped: {}
        },
        ZvBankCard {
            color: "#FF10B981"
            bankName: "Caisse"
            accountLabel: "Espèces"
            balance: 211.04
            share: 3
            count: 0
            fallbackIcon: ZvIcons.solid(0xf555)
            driftPhase: 0.66
            balanceFormatter: (v) => grid.gallery.money(v)
            onTapped: {}
        },
        ZvBankCard {
            color: "#FF4F46E5"
            bankName: "Trésorerie totale"
            accountLabel: "2 compte(s) + caisse"
            balance: 6490.22
            count: 0
            fallbackIcon: ZvIcons.solid(0xe2c5)
            footerText: "Voir les transactions"
            highlighted: true
            driftPhase: 0.5
            balanceFormatter: (v) => grid.gallery.money(v)
            onTapped: {}
        }
    ]
}
