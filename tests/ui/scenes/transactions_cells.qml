import QtQuick
import Orvantis.Ui
import Orvantis.Transactions

// The transactions listing's cells on fixed descriptions: the payment type cell in each of its cases, the source
// badges, and the treasury badges in a row and stacked.
Rectangle {
    id: scene
    implicitHeight: 560
    color: ZvTheme.pageBg

    readonly property var cells: [
        { kind: "none" },
        { kind: "bank", name: "BNP Paribas Fortis", ibanLine: "BE71 0961 2345 6769", chip: { url: "", dark: true, fill: "#FF00965E", iconColor: "white" } },
        { kind: "bank", name: "Banque sans compte connu", ibanLine: "•••• 6769", chip: { url: "", dark: false, fill: "#FFF3F4F6", iconColor: "#FF4B5563" } },
        { kind: "card", text: "VISA •••• 4242", icon: 0xF1F0, iconSet: "brands", iconColor: "#FF1D4ED8" },
        { kind: "card", text: "Mastercard •••• 5454", icon: 0xF1F1, iconSet: "brands", iconColor: "#FFEA580C" },
        { kind: "card", text: "Amex •••• 0005", icon: 0xF09D, iconSet: "regular", iconColor: "" },
        { kind: "type", name: "Espèces", image: "", icon: 0xF0D6, iconSet: "solid" },
        { kind: "type", name: "Virement bancaire", image: "", icon: 0xF09D, iconSet: "regular" }
    ]
    readonly property var sources: [
        { icon: 0xF19C, regular: false, background: "#FFDBEAFE", foreground: "#FF1D4ED8", tooltip: "Sync bancaire" },
        { icon: 0xF09D, regular: true, background: "#FFE0E7FF", foreground: "#FF4338CA", tooltip: "Stripe" },
        { icon: 0xF09D, regular: true, background: "#FFEDE9FE", foreground: "#FF6D28D9", tooltip: "Mollie" },
        { icon: 0xF044, regular: true, background: "#FFDCFCE7", foreground: "#FF15803D", tooltip: "Interne" }
    ]
    readonly property var badges: [
        { kind: "account", index: 0, label: "BNP Paribas Fortis …6769", value: "12 480,17 €", tooltip: "", chip: { url: "", dark: true, fill: "#FF00965E", iconColor: "white" } },
        { kind: "account", index: 1, label: "Belfius …0123", value: "5 200,00 €", tooltip: "", chip: { url: "", dark: true, fill: "#FFC30045", iconColor: "white" } },
        { kind: "total", label: "Trésorerie totale", value: "18 904,17 €", tooltip: "" },
        { kind: "cash", label: "Solde de caisse", value: "1 224,00 €", tooltip: "" }
    ]

    Column {
        x: 16
        y: 16
        width: scene.width - 32
        spacing: 16
        Flow {
            width: parent.width
            spacing: 12
            Repeater {
                model: scene.cells
                Rectangle {
                    required property var modelData
                    width: 210
                    height: 49
                    color: ZvTheme.surface
                    PaymentTypeCell { x: 8; width: 194; anchors.verticalCenter: parent.verticalCenter; cell: parent.modelData }
                }
            }
        }
        Row {
            spacing: 12
            Repeater {
                model: scene.sources
                SourceBadge { required property var modelData; badge: modelData }
            }
        }
        TreasuryBadges { width: parent.width; badges: scene.badges }
        TreasuryBadges { width: 288; stacked: true; badges: scene.badges }
    }
}
