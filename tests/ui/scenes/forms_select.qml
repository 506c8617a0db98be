import QtQuick
import QtQuick.Layouts
import Orvantis.Ui

// Selects: a country select with an icon and help text, a clearable VAT rate, a compact per-page
// count, an error, a disabled clearable one, a value matching no item; the searchable customer
// select is opened (its menu shows the items, subtitles, leading dots and the selected check).
Rectangle {
    id: root
    implicitHeight: 720
    color: ZvTheme.pageBg

    property var country: "BE"
    property var vat: 21
    property var customer: 2
    property var perPage: 25

    readonly property var countries: [
        { value: "BE", label: "Belgique", searchText: "belgium be" },
        { value: "FR", label: "France", searchText: "fr" },
        { value: "NL", label: "Pays-Bas", searchText: "netherlands nl" },
        { value: "DE", label: "Allemagne", searchText: "germany de" },
        { value: "LU", label: "Luxembourg", searchText: "lu" }
    ]
    readonly property var rates: [
        { value: 0, label: "0 %" }, { value: 6, label: "6 %" }, { value: 12, label: "12 %" }, { value: 21, label: "21 %" }
    ]
    readonly property var customers: [
        { value: 1, label: "Atelier Dupont", subtitle: "BE0123456789", leading: dot, searchText: "client" },
        { value: 2, label: "Boulangerie Lemaire", subtitle: "BE0987654321", leading: dot, searchText: "client" },
        { value: 3, label: "Café du Parc", subtitle: "Gand", icon: "fa-solid fa-mug-hot", searchText: "fournisseur" },
        { value: 4, label: "Garage Peeters", subtitle: "Anvers", icon: "fa-solid fa-car", searchText: "client" }
    ]

    Component {
        id: dot
        Rectangle { implicitWidth: 8; implicitHeight: 8; radius: 4; color: "#FF10B981" }
    }

    GridLayout {
        id: grid
        x: 24
        y: 24
        width: root.width - 48
        columns: root.width >= 768 ? 2 : 1
        columnSpacing: 32
        rowSpacing: 16

        ZvSelect { Layout.alignment: Qt.AlignTop; id: customers; Layout.fillWidth: true; label: "Client"; required: true; items: root.customers; value: root.customer; searchable: true; onChanged: v => root.customer = v }
        ZvSelect { Layout.alignment: Qt.AlignTop; Layout.fillWidth: true; label: "Pays"; icon: "fa-solid fa-globe"; items: root.countries; value: root.country; onChanged: v => root.country = v; helperText: "Pays du siège" }
        ZvSelect { Layout.alignment: Qt.AlignTop; Layout.fillWidth: true; label: "Taux de TVA"; items: root.rates; value: root.vat; clearable: true; onChanged: v => root.vat = v }
        ZvSelect { Layout.alignment: Qt.AlignTop; Layout.preferredWidth: 120; label: "Par page"; compact: true; items: [{ value: 10, label: "10" }, { value: 25, label: "25" }, { value: 50, label: "50" }]; value: root.perPage; onChanged: v => root.perPage = v }
        ZvSelect { Layout.alignment: Qt.AlignTop; Layout.fillWidth: true; label: "Compte bancaire"; items: []; errorText: "Choisissez un compte" }
        ZvSelect { Layout.alignment: Qt.AlignTop; Layout.fillWidth: true; label: "Désactivé"; items: root.rates; value: 6; clearable: true; enabled: false }
        ZvSelect { Layout.alignment: Qt.AlignTop; Layout.fillWidth: true; label: "Inconnu"; items: root.rates; value: 99; clearable: true }
    }

    ZvOverlayHost { anchors.fill: parent }

    Timer {
        running: true
        interval: 1
        onTriggered: customers.openMenu()
    }
}
