import QtQuick
import Orvantis.Ui

// Tab bars: segmented in three sizes with icons and counts, dark, pill, full width with a long
// label, an index outside the list; underline tabs, wide enough to scroll on a phone; loaders.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    property int segmented: 1
    property int underline: 0
    readonly property var sample: [
        { label: "Toutes", count: 128 },
        { label: "Brouillons", icon: "fa-solid fa-pen", count: 0 },
        { label: "Envoyées", icon: "fa-solid fa-paper-plane" },
        { label: "Payées", count: 42 }
    ]

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 18

        ZvTabs { tabs: root.sample; selectedIndex: root.segmented; onChanged: i => root.segmented = i; size: ZvTabsSize.Sm }
        ZvTabs { tabs: root.sample; selectedIndex: root.segmented; onChanged: i => root.segmented = i }
        ZvTabs { tabs: root.sample; selectedIndex: 0; size: ZvTabsSize.Lg; enabled: false }
        ZvTabs { tabs: root.sample; selectedIndex: 2; dark: true; pill: true; enabled: false }
        ZvTabs { tabs: root.sample; selectedIndex: 3; pill: true; enabled: false }
        ZvTabs {
            width: parent.width
            fullWidth: true
            tabs: [{ label: "Informations générales de l'entreprise et coordonnées" }, { label: "Banque", count: 2 }, { label: "TVA" }]
            selectedIndex: 0
            enabled: false
        }
        ZvTabs { tabs: root.sample; selectedIndex: 9; enabled: false }
        ZvUnderlineTabs {
            width: parent.width
            tabs: [
                { label: "Aperçu", icon: "fa-solid fa-eye" },
                { label: "Factures", count: 12 },
                { label: "Avoirs", count: 0 },
                { label: "Paiements" },
                { label: "Historique des échanges" }
            ]
            selectedIndex: root.underline
            onChanged: i => root.underline = i
        }
        Row {
            spacing: 24
            ZvSpinner { size: 20 }
            ZvSpinner { size: 28; color: "#FF059669"; strokeWidth: 3 }
            ZvKbd { text: "Ctrl+K" }
            ZvKbd { text: "Échap" }
            ZvLink { label: "Voir tout"; onClicked: {} }
            ZvLink { label: "Centre d'aide"; icon: "fa-solid fa-circle-question"; external: true; fontSize: 12; onClicked: {} }
            ZvLink { label: "Supprimer"; color: "#FFDC2626"; bold: false; onClicked: {} }
        }
        Rectangle {
            width: parent.width
            height: 140
            radius: 16
            color: ZvTheme.surface
            border.color: ZvTheme.border
            ZvPageLoader { anchors.fill: parent; message: "Chargement des factures…" }
        }
    }
}
