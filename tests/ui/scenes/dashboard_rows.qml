import QtQuick
import Orvantis.Ui

// The ready-made rows in list cards: transactions (linked, with subtitle, expense, bank badge),
// best sellers (medal and gold ranks, 0, 1 and many sales, stock bars), top customers (logo,
// failing logo, initials, flags, one and many documents) and top zones (with and without region, from a model and a delegate).
Rectangle {
    id: root
    implicitHeight: grid.height + 48
    color: ZvTheme.pageBg

    readonly property bool wide: width >= 768
    readonly property string svg: "qrc:/Orvantis/Ui/flags/be.svg"
    readonly property string png: "qrc:/Orvantis/Ui/assets/brand/logo_sm.png"

    Component { id: t1; ZvTransactionRow { leading: Component { ZvPaymentTypeBox { imageUrl: root.png } } title: "Facture F-2024-0012"; subtitle: "Dupont SPRL"; date: "12/03/2024"; amount: 1250; linked: true; tappable: true } }
    Component { id: t2; ZvTransactionRow { leading: Component { ZvPaymentTypeBox { badgeColor: "#FF059669" } } title: "Loyer du bureau de Namur, mars"; date: "01/03/2024"; amount: -850; expense: true } }
    Component { id: t3; ZvTransactionRow { leading: Component { ZvPaymentTypeBox { badgeImageUrl: root.svg } } title: "Remboursement fournisseur avec un titre très long"; subtitle: "Virement bancaire reçu"; date: "hier"; amount: -45.5 } }

    Component { id: b1; ZvBestSellerRow { index: 0; name: "Café en grains 1 kg"; soldCount: 128; amountLabel: "2 304,00 €"; imageUrl: root.png; tappable: true; stockBar: Component { ZvStockBar { percent: 80; quantity: 42; color: "#FF059669" } } } }
    Component { id: b2; ZvBestSellerRow { index: 1; name: "Thé vert"; soldCount: 1; amountLabel: "6,00 €"; stockBar: Component { ZvStockBar { percent: 12; quantity: 7.5; color: "#FFDC2626" } } } }
    Component { id: b3; ZvBestSellerRow { index: 2; name: "Chocolat chaud"; soldCount: 0; amountLabel: "0,00 €" } }
    Component { id: b4; ZvBestSellerRow { index: 3; name: "Sirop d'érable"; soldCount: 2; amountLabel: "18,00 €"; stockBar: Component { ZvStockBar { percent: 150; quantity: 120 } } } }

    Component { id: c1; ZvTopCustomerRow { index: 0; name: "Dupont SPRL"; logo: root.png; countryCode: "be"; documentsCount: 12; amount: 15230.4; tappable: true } }
    Component { id: c2; ZvTopCustomerRow { index: 1; name: "atelier martin"; logo: "file:///nonexistent/logo.png"; countryCode: "fr"; documentsCount: 1; amount: 980 } }
    Component { id: c3; ZvTopCustomerRow { index: 2; name: "Müller"; documentsCount: 3; amount: 420.5 } }

    readonly property var zones: [
        { zone: "Namur", region: "Wallonie", country: "be", customers: 14, docs: 52, amount: 30450 },
        { zone: "Lille", region: "", country: "fr", customers: 1, docs: 2, amount: 1200 },
        { zone: "Aachen", region: "Nordrhein-Westfalen, une région au nom long", country: "", customers: 3, docs: 9, amount: 640 }
    ]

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
            linkLabel: "Voir tout"
            rows: [t1, t2, t3]
        }
        ZvListCard {
            width: root.cardWidth
            icon: ZvIcons.solid(0xf091)
            title: "Meilleures ventes"
            linkLabel: "Voir tout"
            rows: [b1, b2, b3, b4]
        }
        ZvListCard {
            width: root.cardWidth
            icon: ZvIcons.solid(0xf0c0)
            title: "Meilleurs clients"
            rows: [c1, c2, c3]
        }
        ZvListCard {
            width: root.cardWidth
            icon: ZvIcons.solid(0xf3c5)
            title: "Meilleures zones"
            model: root.zones
            delegate: Component {
                ZvTopZoneRow {
                    required property int index
                    required property var modelData
                    zone: modelData.zone
                    region: modelData.region
                    countryCode: modelData.country
                    customersCount: modelData.customers
                    docsCount: modelData.docs
                    amount: modelData.amount
                }
            }
        }
    }
}
