import QtQuick
import Orvantis.Ui

// The inventory's filter dialog: the category (with a search field beyond 8 categories) and the
// stock status; "Réinitialiser" closes with no filter, "Appliquer les filtres" with the choices.
Column {
    id: root

    property var categories: []
    property var initialCategory: 0
    property string initialStatus
    property var categoryId: initialCategory
    property string status: initialStatus
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "inventoryFiltersDialog"
    width: parent ? parent.width : 360
    spacing: 16

    ZvSelect {
        objectName: "inventoryFiltersCategory"
        width: parent.width
        label: qsTr("Catégorie")
        items: root.categories
        value: Number(root.categoryId || 0)
        // The first item is "Toutes les catégories": more than 8 categories get a search field.
        searchable: root.categories.length - 1 > 8
        placeholder: "Sélectionner..."
        searchPlaceholder: "Rechercher..."
        emptyText: "Aucun résultat"
        menuMaxHeight: 320
        onChanged: (value) => root.categoryId = Number(value || 0)
    }

    Column {
        width: parent.width
        spacing: 8
        ZvFieldLabel { text: qsTr("État du stock") }
        Repeater {
            model: [
                { value: "", label: "Tous les états" },
                { value: "in_stock", label: "En stock" },
                { value: "low_stock", label: "Stock faible" },
                { value: "out_of_stock", label: "Rupture" }
            ]
            delegate: ZvRadio {
                required property var modelData
                objectName: "inventoryFiltersStatus"
                value: modelData.value
                groupValue: root.status
                label: qsTr(modelData.label)
                onChanged: (value) => root.status = value
            }
        }
    }

    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            objectName: "inventoryFiltersReset"
            label: qsTr("Réinitialiser")
            variant: ZvButtonVariant.Secondary
            onClicked: { if (root.request) root.request.close({ categoryId: 0, status: "" }); }
        }
        ZvButton {
            objectName: "inventoryFiltersApply"
            label: qsTr("Appliquer les filtres")
            onClicked: { if (root.request) root.request.close({ categoryId: Number(root.categoryId || 0), status: root.status }); }
        }
    }
}
