import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets

// The vehicle form inside its modal: brand, model (a select of the brand's models or free text), plate, type, fuel,
// year, colour, CO₂ and, for a new vehicle, the order date; the default and active switches; the error banner and
// the buttons. The form state holds the draft, the model lookups and every rule.
Column {
    id: root

    property VehicleFormState form: null
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "vehicleForm"
    width: parent ? parent.width : 640
    spacing: 16

    Connections {
        target: root.form
        function onCloseRequested(result) { if (root.request) root.request.close(result); }
    }

    Instantiator {
        id: brandDots
        model: root.form ? root.form.brandItems : []
        delegate: QtObject {
            required property var modelData
            property Component dot: Component { VehicleBrandDot { logoUrl: modelData.logoUrl; name: modelData.label } }
        }
    }

    ZvFormGrid {
        width: parent.width
        ZvSelect {
            objectName: "vehicleBrand"
            label: qsTr("Marque")
            required: true
            searchable: true
            placeholder: qsTr("Sélectionner la marque")
            searchPlaceholder: qsTr("Rechercher une marque...")
            // Each brand leads with its dot, made in the context of its own entry.
            items: {
                const brands = root.form ? root.form.brandItems : [];
                const made = brandDots.count; // once the dots exist
                const out = [];
                for (let i = 0; i < brands.length; ++i) {
                    const entry = i < made ? brandDots.objectAt(i) : null;
                    out.push(Object.assign({}, brands[i], entry ? { leading: entry.dot } : {}));
                }
                return out;
            }
            value: root.form ? root.form.brandId : null
            onChanged: (value) => root.form.setBrand(value)
        }
        Item {
            implicitHeight: root.form && root.form.freeModel ? freeModel.implicitHeight : modelSelect.implicitHeight
            ZvTextField {
                id: freeModel
                objectName: "vehicleModelText"
                visible: root.form && root.form.freeModel
                width: parent.width
                label: qsTr("Modèle")
                required: true
                placeholder: qsTr("ex. A3 Sportback")
                prefixIcon: ZvIcons.solid(0xF5E4)
                text: root.form ? root.form.modelText : ""
                onChanged: (text) => root.form.setModelText(text)
            }
            ZvSelect {
                id: modelSelect
                objectName: "vehicleModel"
                visible: !(root.form && root.form.freeModel)
                width: parent.width
                label: qsTr("Modèle")
                required: true
                searchable: true
                searchPlaceholder: qsTr("Rechercher un modèle...")
                enabled: root.form && root.form.brandId !== null && root.form.brandId !== undefined && !root.form.modelsLoading
                placeholder: root.form ? root.form.modelPlaceholder : ""
                items: root.form ? root.form.modelItems : []
                value: root.form && root.form.modelChoice.length > 0 ? root.form.modelChoice : null
                onChanged: (value) => root.form.setModelChoice(value)
            }
        }
        ZvTextField {
            objectName: "vehiclePlate"
            label: qsTr("Plaque d'immatriculation")
            required: true
            placeholder: qsTr("1-ABC-123")
            prefixIcon: ZvIcons.regular(0xF2C2)
            capitalization: "characters"
            text: root.form ? root.form.plate : ""
            onChanged: (text) => root.form.setPlate(text)
        }
        ZvSelect {
            objectName: "vehicleType"
            label: qsTr("Type")
            required: true
            items: root.form ? root.form.typeItems : []
            value: root.form ? root.form.type : null
            onChanged: (value) => root.form.setType(value || "")
        }
        ZvSelect {
            objectName: "vehicleFuel"
            label: qsTr("Carburant")
            required: true
            items: root.form ? root.form.fuelItems : []
            value: root.form ? root.form.fuel : null
            onChanged: (value) => root.form.setFuel(value || "")
        }
        ZvTextField {
            objectName: "vehicleYear"
            label: qsTr("Année")
            placeholder: String(new Date().getFullYear())
            inputMethodHints: Qt.ImhDigitsOnly
            maxLength: 4
            text: root.form ? root.form.yearText : ""
            onChanged: (text) => root.form.setYearText(text)
        }
        ZvTextField {
            objectName: "vehicleColor"
            label: qsTr("Couleur")
            placeholder: qsTr("ex. Gris")
            text: root.form ? root.form.colorText : ""
            onChanged: (text) => root.form.setColorText(text)
        }
        ZvTextField {
            objectName: "vehicleCo2"
            label: qsTr("Émissions CO₂")
            placeholder: "0"
            suffixText: "g/km"
            helperText: qsTr("Influence la déductibilité fiscale")
            inputMethodHints: Qt.ImhDigitsOnly
            maxLength: 3
            text: root.form ? root.form.co2Text : ""
            onChanged: (text) => root.form.setCo2Text(text)
        }
        OpsDateField {
            objectName: "vehicleOrderDate"
            visible: root.form && !root.form.editing
            // Hidden while editing, it keeps no height in the grid.
            height: visible ? implicitHeight : 0
            label: qsTr("Date de commande")
            placeholder: qsTr("jj-mm-aaaa")
            value: root.form && root.form.orderDate.getTime && !isNaN(root.form.orderDate.getTime()) ? root.form.orderDate : null
            onChanged: (day) => root.form.setOrderDate(day)
        }
    }

    Rectangle {
        width: parent.width
        height: switches.implicitHeight + 24
        radius: 12
        color: "transparent"
        border.color: ZvTheme.border
        Column {
            id: switches
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 12
            ZvSwitch {
                objectName: "vehicleDefault"
                width: parent.width
                label: qsTr("Véhicule par défaut")
                description: qsTr("Utilisé pour le barème kilométrique du cahier de route")
                value: root.form ? root.form.isDefault : false
                onChanged: (value) => root.form.setIsDefault(value)
            }
            ZvSwitch {
                objectName: "vehicleActive"
                visible: root.form && root.form.editing
                width: parent.width
                label: qsTr("Véhicule actif")
                description: qsTr("Un véhicule inactif reste visible mais ne peut plus être sélectionné")
                value: root.form ? root.form.isActive : true
                onChanged: (value) => root.form.setIsActive(value)
            }
        }
    }

    ZvBanner {
        objectName: "vehicleError"
        visible: root.form && root.form.saveErrorTitle.length > 0
        width: parent.width
        variant: ZvBannerVariant.Danger
        title: root.form ? root.form.saveErrorTitle : ""
        message: root.form ? root.form.saveError : ""
        icon: ZvIcons.solid(0xF06A)
    }

    Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            objectName: "vehicleCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: root.form && !root.form.saving
            onClicked: root.form.cancel()
        }
        ZvButton {
            objectName: "vehicleSave"
            label: qsTr("Enregistrer")
            variant: ZvButtonVariant.Gradient
            icon: ZvIcons.regular(0xF0C7)
            loading: root.form && root.form.saving
            enabled: root.form && !root.form.saving
            onClicked: root.form.save()
        }
    }
}
