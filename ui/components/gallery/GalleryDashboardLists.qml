import QtQuick
import Orvantis.Ui

// Section 9: the dashboard's list cards (best sellers, transactions, top customers side by side
// from a section width of 1024, stacked below), the top zones, then a list skeleton beside an
// empty list.
Column {
    id: section

    property ZvGalleryState gallery

    readonly property bool wide: width >= 1024
    readonly property string logo: ZvAuthKit.assetUrl("assets/gallery/sample_logo.svg").toString()
    readonly property string product: ZvAuthKit.assetUrl("assets/gallery/sample_product.svg").toString()
    readonly property string transfer: ZvAuthKit.assetUrl("assets/gallery/sample_transfer.svg").toString()
    readonly property var money: (v) => section.gallery.money(v)
    readonly property var moneyInt: (v) => section.gallery.moneyInt(v)

    width: parent ? parent.width : 0

    function noop() {}

    component Transaction: ZvTransactionRow { format: section.money }
    component Seller: ZvBestSellerRow {}
    component TopCustomer: ZvTopCustomerRow { format: section.moneyInt }
    component Zone: ZvTopZoneRow { format: section.moneyInt }
    component FirstBank: ZvBankCircle { color: "#FFCA0A45"; logoPath: section.logo; diameter: 28; logoSize: 16 }

    Component { id: tx1; Transaction { leading: Component { FirstBank {} } title: "F2026-0014"; subtitle: "Banque du Brabant"; date: "05 oct. 2026"; amount: 387.2; linked: true; tappable: true } }
    Component {
        id: tx2
        Transaction {
            leading: Component { ZvBankCircle { color: "#FF019EE1"; logoPath: section.logo; diameter: 28; logoSize: 16 } }
            title: "A2026-0006"; subtitle: "Banque de la Meuse"; date: "04 oct. 2026"; amount: 169.4; linked: true; expense: true; tappable: true
        }
    }
    Component { id: tx3; Transaction { leading: Component { ZvPaymentTypeBox { imageUrl: section.transfer; size: 28 } } title: "F2026-0013"; subtitle: "Virement Bancaire"; date: "03 oct. 2026"; amount: 181.5; linked: true; tappable: true } }
    Component {
        id: tx4
        Transaction {
            leading: Component { ZvPaymentTypeBox { imageUrl: section.transfer; badgeColor: "#FF019EE1"; badgeImageUrl: section.logo; size: 28 } }
            title: "F2026-0012"; subtitle: "Virement Bancaire"; date: "02 oct. 2026"; amount: 1306.8; linked: true; tappable: true
        }
    }
    Component { id: tx5; Transaction { leading: Component { ZvPaymentTypeBox { size: 28 } } title: "Dépôt caisse"; subtitle: "Espèces"; date: "01 oct. 2026"; amount: 150; expense: true } }
    Component { id: tx6; Transaction { leading: Component { FirstBank {} } title: "Inconnu"; subtitle: "Banque du Brabant"; date: "30 sept. 2026"; amount: 42.1 } }

    Component { id: best1; Seller { index: 0; name: "Prestation de service"; soldCount: 65; amountLabel: "15,50 €"; tappable: true; stockBar: Component { ZvStockBar { percent: 80; quantity: 24; color: "#FF10B981"; barWidth: 48 } } } }
    Component { id: best2; Seller { index: 1; name: "Vente de produits"; soldCount: 32; amountLabel: "270,00 €"; imageUrl: section.product; tappable: true; stockBar: Component { ZvStockBar { percent: 35; quantity: 7; color: "#FFFBBF24"; barWidth: 48 } } } }
    Component { id: best3; Seller { index: 2; name: "Abonnement mensuel"; soldCount: 12; amountLabel: "49,00 €"; tappable: true; stockBar: Component { ZvStockBar { percent: 0; quantity: 0; color: "#FFF87171"; barWidth: 48 } } } }
    Component { id: best4; Seller { index: 3; name: "Frais de déplacement"; soldCount: 1; amountLabel: "0,50 €"; stockBar: Component { ZvStockBar { percent: 0; quantity: 0; barWidth: 48 } } } }
    Component { id: best5; Seller { index: 4; name: "Produit sans stock, nom très long qui doit être tronqué proprement"; soldCount: 1; amountLabel: "12,00 €" } }

    Component { id: top1; TopCustomer { index: 0; name: "Boulangerie Lemaire"; countryCode: "be"; documentsCount: 3; amount: 5287.7; tappable: true } }
    Component { id: top2; TopCustomer { index: 1; name: "Maison Dubois"; countryCode: "fr"; documentsCount: 2; amount: 4924.7; tappable: true } }
    Component { id: top3; TopCustomer { index: 2; name: "Bakkerij Jansen"; logo: section.logo; countryCode: "nl"; documentsCount: 2; amount: 1560.9; tappable: true } }
    Component { id: top4; TopCustomer { index: 3; name: "Trattoria Rossi"; countryCode: "it"; documentsCount: 1; amount: 254.1; tappable: true } }
    Component { id: top5; TopCustomer { index: 4; name: "Client sans pays"; documentsCount: 1; amount: 193 } }

    Component { id: zone1; Zone { index: 0; zone: "2560"; region: "Nijlen"; countryCode: "be"; customersCount: 1; docsCount: 1; amount: 193 } }
    Component { id: zone2; Zone { index: 1; zone: "4000"; region: "Liège"; countryCode: "be"; customersCount: 2; docsCount: 5; amount: 5287.7 } }
    Component { id: zone3; Zone { index: 2; zone: "75011"; region: "Paris"; countryCode: "fr"; customersCount: 1; docsCount: 2; amount: 1250 } }
    Component { id: zone4; Zone { index: 3; zone: "1000"; countryCode: "lu"; customersCount: 1; docsCount: 1; amount: 80 } }

    Component {
        id: cardB
        ZvListCard { icon: ZvIcons.solid(0xf091); title: "Meilleures ventes"; linkLabel: "Voir tout"; onLinkTapped: section.noop(); maxHeight: 300; rows: [best1, best2, best3, best4, best5] }
    }
    Component {
        id: cardA
        ZvListCard { icon: ZvIcons.solid(0xe528); title: "Dernières transactions"; linkLabel: "Voir tout"; onLinkTapped: section.noop(); maxHeight: 300; rows: [tx1, tx2, tx3, tx4, tx5, tx6] }
    }
    Component {
        id: cardC
        ZvListCard { icon: ZvIcons.solid(0xe561); title: "Meilleurs clients"; linkLabel: "Voir tout"; onLinkTapped: section.noop(); maxHeight: 300; rows: [top1, top2, top3, top4, top5] }
    }

    // Wide: one row of equal shares 20 apart, aligned to the top; narrow: one under the other.
    Item {
        objectName: "galleryDashboardLists"
        width: parent.width
        height: section.wide ? Math.max(b.height, a.height, c.height) : b.height + a.height + c.height + 40
        readonly property real share: section.wide ? (width - 40) / 3 : width
        Loader { id: b; width: parent.share; sourceComponent: cardB }
        Loader {
            id: a
            x: section.wide ? parent.share + 20 : 0
            y: section.wide ? 0 : b.height + 20
            width: parent.share
            sourceComponent: cardA
        }
        Loader {
            id: c
            x: section.wide ? 2 * (parent.share + 20) : 0
            y: section.wide ? 0 : a.y + a.height + 20
            width: parent.share
            sourceComponent: cardC
        }
    }
    Item { width: 1; height: 20 }
    ZvListCard {
        width: parent.width
        icon: ZvIcons.solid(0xf3c5)
        title: "Top zones géographiques"
        maxHeight: 300
        rows: [zone1, zone2, zone3, zone4]
    }
    Item { width: 1; height: 20 }
    Row {
        width: parent.width
        spacing: 20
        ZvListCardSkeleton { width: (parent.width - 20) / 2; rows: 3; withRank: true }
        ZvListEmpty {
            width: (parent.width - 20) / 2
            icon: ZvIcons.solid(0xf091)
            message: "Aucune vente"
            iconColor: "#FFFBBF24"
            background: "#FFFEFCE8"
        }
    }
}
