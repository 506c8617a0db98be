import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Suppliers

// The supplier form ("/suppliers/create", "/suppliers/<id>/edit"): the header card with the VIES
// line, then the company, address and automation cards beside the contact, category, tags,
// Peppol and (when editing) code cards; "Annuler" and "Enregistrer" at the bottom. The state
// loads, checks and saves; the view binds to it.
Rectangle {
    id: root

    property int supplierId: 0
    readonly property alias formState: form
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real inset: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8

    objectName: "supplierFormPage"
    color: ZvTheme.pageBg

    SupplierFormPageState {
        id: form
        objectName: "supplierFormState"
        context: AppServices.pageContext
        demoController: AppServices.demo
        supplierId: root.supplierId
    }
    Component.onDestruction: form.dispose()

    Flickable {
        id: scroller
        objectName: "supplierFormScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * root.inset + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Controls.ScrollBar.vertical: ZvScrollBar { }

        Column {
            id: body
            x: root.inset
            y: root.inset
            width: scroller.width - 2 * root.inset
            spacing: 16

            ZvDemoTarget {
                targetId: "suppliers.form.header"
                visible: !form.hasError
                width: body.width
                height: header.implicitHeight
                FormHeaderCard {
                    id: header
                    width: parent.width
                    heading: form.editing ? qsTr("Modifier le fournisseur") : qsTr("Créer un fournisseur")
                    subheading: form.editing ? qsTr("Mettez à jour les informations de {fournisseur}.").replace("{fournisseur}", form.displayName.length > 0 ? form.displayName : qsTr("ce fournisseur"))
                                             : qsTr("Remplissez le formulaire ci-dessous pour ajouter un nouveau fournisseur.")
                    saveEnabled: form.saveEnabled
                    onBackClicked: form.back()
                    onSaveClicked: form.save()
                    saving: form.saving
                    status: Component {
                        ViesStatusLine {
                            width: parent ? parent.width : 200
                            state: form.viesState
                            detail: form.viesName
                        }
                    }
                }
            }

            ListErrorState {
                objectName: "supplierFormError"
                visible: form.hasError
                width: body.width
                title: qsTr("Chargement impossible")
                message: form.error
                onRetryRequested: form.load()
            }

            ZvCard {
                objectName: "supplierFormLoading"
                visible: form.loading && !form.hasError
                width: body.width
                ZvSkeletonLines {
                    width: parent.width
                    lines: 6
                }
            }

            TwoColumn {
                objectName: "supplierFormColumns"
                visible: !form.loading && !form.hasError
                width: body.width
                breakpoint: 1024
                rightFraction: 0.34
                gap: 24
                leftParts: [
                    SupplierFormMain { formState: form }
                ]
                rightParts: [
                    SupplierFormSide { formState: form }
                ]
            }

            Row {
                visible: !form.loading && !form.hasError
                anchors.right: parent.right
                spacing: 10
                ZvButton {
                    objectName: "supplierFormCancel"
                    label: "Annuler"
                    variant: ZvButtonVariant.Secondary
                    onClicked: form.back()
                }
                ZvDemoTarget {
                    targetId: "suppliers.form.save"
                    width: saveButton.implicitWidth
                    height: saveButton.implicitHeight
                    ZvButton {
                        id: saveButton
                        objectName: "supplierFormSave"
                        label: "Enregistrer"
                        icon: ZvIcons.regular(0xF0C7)
                        loading: form.saving
                        enabled: form.saveEnabled
                        onClicked: form.save()
                    }
                }
            }
        }
    }
}
