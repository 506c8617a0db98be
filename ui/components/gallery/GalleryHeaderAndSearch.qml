import QtQuick
import Orvantis.Ui

// Section 5: page headers (with a toolbar, with actions and the shared period, plain), the search
// bar with the filter button, and a flat search bar.
Column {
    id: section

    property ZvGalleryState gallery

    width: parent ? parent.width : 0
    spacing: 12

    function noop() {}

    component Secondary: ZvButton { variant: ZvButtonVariant.Secondary; onClicked: section.noop() }

    ZvPageHeader {
        width: parent.width
        title: "Clients"
        subtitle: "Gérez votre base de clients"
        icon: ZvIcons.regular(0xf2bb)
        gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
        bottomComponent: Component {
            ZvToolbar {
                property list<Component> items: [
                    Component { Secondary { label: "Listing TVA des clients"; icon: ZvIcons.regular(0xf15c) } },
                    Component { Secondary { label: "Importer"; icon: "upload_outlined"; trailingIcon: "expand_more" } },
                    Component { Secondary { label: "Exporter CSV"; icon: "download_outlined"; trailingIcon: "expand_more" } },
                    Component { Secondary { label: "Sélection multiple"; trailingIcon: "expand_more"; pill: true } }
                ]
                leading: items
                trailing: Component { ZvButton { label: "Créer"; icon: "add"; pill: true; color: "#FF3A0F65"; onClicked: section.noop() } }
            }
        }
    }
    ZvPageHeader {
        width: parent.width
        title: "Tableau de Bord"
        subtitle: "06-09-2026 - 05-10-2026"
        icon: ZvIcons.solid(0xf200)
        gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
        actions: [
            Component { Secondary { label: "Personnaliser"; icon: "dashboard_customize_outlined" } },
            Component {
                ZvDateRangeButton {
                    objectName: "galleryHeaderRange"
                    // The card sizes its texts to the width it is given.
                    width: 250
                    implicitWidth: 250
                    range: section.gallery.range
                    label: "Période"
                    controlHeight: 58
                    onChanged: (range, preset) => section.gallery.range = range
                }
            }
        ]
    }
    ZvPageHeader {
        width: parent.width
        embedded: true
        title: "Nouveau produit"
        subtitle: "Mode simplifié · les informations essentielles"
        icon: ZvIcons.solid(0xf02b)
        gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
        actions: [
            Component { ZvIconButton { icon: "arrow_back"; size: 40; bordered: true; circle: true; onClicked: section.noop() } }
        ]
    }
    Item {
        width: parent.width
        height: Math.max(search.height, filters.height)
        ZvSearchBar {
            id: search
            anchors.left: parent.left
            anchors.right: filters.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            height: 46
            placeholder: "Rechercher un client..."
            debounce: 300
        }
        ZvFilterButton {
            id: filters
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Filtres")
            activeCount: 2
            icon: "tune"
        }
    }
    Item {
        width: 280
        height: flatSearch.height
        ZvSearchBar {
            id: flatSearch
            width: parent.width
            height: 40
            flat: true
            placeholder: "Rechercher..."
            debounce: 300
        }
    }
}
