import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Catalog
import Orvantis.Customers
import Orvantis.Tags

// The product form ("/products/create", "/products/<id>/edit"): the header row, then a card with
// the image and the name, the prices, tax, category and stock, the tags, the complete mode's
// further fields, and the mode link beside "Enregistrer"; or the error card. The state loads,
// checks and saves; the view binds to it.
ListPageScaffold {
    id: root

    property int productId: 0
    readonly property alias formState: form
    readonly property var f: form

    objectName: "productFormPage"
    maxWidth: 720
    spacing: 16

    ProductFormPageState {
        id: form
        objectName: "productFormState"
        context: AppServices.pageContext
        productId: root.productId
    }

    Item {
        objectName: "productFormHeader"
        visible: !form.hasError
        implicitHeight: Math.max(headerIcon.height, headerText.implicitHeight)
        ZvIconBox {
            id: headerIcon
            icon: ZvIcons.solid(0xF02B)
            size: 44
            backgroundColor: ZvTheme.isDark ? Qt.rgba(0.31, 0.27, 0.9, 0.18) : "#EEF2FF"
            iconColor: "#4F46E5"
        }
        Column {
            id: headerText
            anchors.left: headerIcon.right
            anchors.leftMargin: 12
            anchors.right: backButton.left
            anchors.rightMargin: 12
            anchors.top: parent.top
            anchors.topMargin: Math.max(0, (headerIcon.height - implicitHeight) / 2)
            spacing: 2
            ZvLabel {
                width: parent.width
                text: form.editing ? qsTr("Modifier le produit") : qsTr("Nouveau produit")
                elide: Text.ElideRight
                textStyle: ZvText.lg(ZvTheme.textPrimary, 700)
            }
            ZvLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                text: form.complete ? qsTr("Mode complet · toutes les informations du produit") : qsTr("Mode simplifié · les informations essentielles")
                textStyle: ZvText.sm(ZvTheme.textMuted)
            }
        }
        ZvIconButton {
            id: backButton
            objectName: "productFormBack"
            anchors.right: parent.right
            anchors.verticalCenter: headerIcon.verticalCenter
            icon: ZvIcons.solid(0xF060)
            tooltip: qsTr("Retour")
            onClicked: form.go("/products")
        }
    }

    ListErrorState {
        objectName: "productFormError"
        visible: form.hasError
        title: qsTr("Chargement impossible")
        message: form.error
        onRetryRequested: form.load()
    }

    ZvCard {
        objectName: "productFormCard"
        visible: !form.hasError
        padding: 20

        ZvSkeletonLines {
            objectName: "productFormLoading"
            visible: form.loading
            width: parent.width
            lines: 6
        }

        Column {
            id: fields
            visible: !form.loading
            width: parent.width
            spacing: 18

            Row {
                width: parent.width
                spacing: 16
                Column {
                    spacing: 6
                    ZvFieldLabel { text: qsTr("Image") }
                    ProductFormImage { formState: form }
                }
                ZvTextField {
                    objectName: "productFormName"
                    width: parent.width - 112 - 16
                    label: qsTr("Nom")
                    required: true
                    placeholder: qsTr("Entrez un nom")
                    autofocus: !form.editing
                    text: form.name
                    onChanged: (value) => form.name = value
                }
            }

            ZvFormGrid {
                width: parent.width
                minColumnsWidth: 420
                ZvTextField {
                    objectName: "productFormSalePrice"
                    label: qsTr("Prix de vente HT")
                    required: true
                    placeholder: "0,00"
                    suffixText: "€"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    helperText: form.priceCaption
                    text: form.salePrice
                    onChanged: (value) => form.salePrice = value
                }
                ZvSelect {
                    objectName: "productFormTax"
                    label: qsTr("Taxe")
                    required: true
                    placeholder: "Sélectionner une taxe"
                    items: form.taxOptions
                    value: form.taxId === undefined ? null : form.taxId
                    onChanged: (value) => form.taxId = value
                }
                ZvSelect {
                    objectName: "productFormCategory"
                    label: qsTr("Catégorie")
                    placeholder: "Sélectionner..."
                    items: form.categoryOptions
                    value: form.categoryId
                    onChanged: (value) => form.categoryId = value === null || value === undefined ? 0 : value
                }
                Column {
                    spacing: 6
                    ZvFieldLabel { text: qsTr("Stock") }
                    Rectangle {
                        width: parent.width
                        height: stockSwitch.implicitHeight + 20
                        radius: 10
                        color: "transparent"
                        border.color: ZvTheme.border
                        ZvSwitch {
                            id: stockSwitch
                            objectName: "productFormStockManaged"
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 24
                            label: qsTr("Gérer le stock de ce produit")
                            value: form.stockManaged
                            onChanged: (value) => form.stockManaged = value
                        }
                    }
                }
            }
            ZvFormGrid {
                visible: form.stockManaged
                width: parent.width
                minColumnsWidth: 420
                ZvTextField {
                    objectName: "productFormStockQuantity"
                    label: qsTr("Quantité en stock")
                    placeholder: "0"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: form.stockQuantity
                    onChanged: (value) => form.stockQuantity = value
                }
                ZvTextField {
                    objectName: "productFormAlertQuantity"
                    label: qsTr("Seuil d'alerte")
                    placeholder: "0"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: form.alertQuantity
                    onChanged: (value) => form.alertQuantity = value
                }
            }

            TagPicker {
                objectName: "productFormTags"
                width: parent.width
                selection: form.tags
                hint: qsTr("Retrouvez ce produit par ses tags dans la liste et la recherche globale.")
            }

            ProductFormComplete {
                visible: form.complete
                width: parent.width
                formState: form
            }

            Item {
                width: parent.width
                height: saveButton.implicitHeight
                ZvLink {
                    objectName: "productFormMode"
                    anchors.verticalCenter: parent.verticalCenter
                    label: form.complete ? qsTr("Mode simplifié") : qsTr("Mode complet")
                    icon: form.complete ? ZvIcons.solid(0xF066) : ZvIcons.solid(0xF065)
                    onClicked: form.complete = !form.complete
                }
                ZvButton {
                    id: saveButton
                    objectName: "productFormSave"
                    anchors.right: parent.right
                    label: "Enregistrer"
                    icon: ZvIcons.regular(0xF0C7)
                    variant: ZvButtonVariant.Gradient
                    loading: form.saving
                    onClicked: form.save()
                }
            }
        }
    }
}
