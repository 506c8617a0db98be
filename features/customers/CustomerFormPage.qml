import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// The customer form ("/customers/create", "/customers/<id>/edit"): the header card with the VIES
// line, then the identity, contacts, company and address cards beside the notification, security,
// birthday, language, VAT and (when editing) status and code cards; "Annuler" and "Enregistrer"
// at the bottom. The state loads, checks and saves; the view binds to it.
Rectangle {
    id: root

    property int customerId: 0
    readonly property alias formState: form

    objectName: "customerFormPage"
    color: ZvTheme.pageBg

    CustomerFormPageState {
        id: form
        objectName: "customerFormState"
        context: AppServices.pageContext
        demoController: AppServices.demo
        customerId: root.customerId
    }
    Component.onDestruction: form.dispose()

    ListPageScaffold {
        id: scaffold
        objectName: "customerFormScroll"
        anchors.fill: parent
        spacing: 16

        ZvDemoTarget {
            targetId: "customers.form.header"
            visible: form.error.length === 0
            width: parent.width
            height: header.implicitHeight
            FormHeaderCard {
                id: header
                width: parent.width
                heading: form.editing ? qsTr("Modifier le client") : qsTr("Créer un client")
                subheading: form.editing ? qsTr("Mettez à jour les informations de {client}.").replace("{client}", form.customerLoaded ? form.displayName : "ce client")
                                         : qsTr("Formulaire pour créer un nouveau client.")
                saveEnabled: form.saveEnabled
                onBackClicked: form.back()
                onSaveClicked: form.save()
                saving: form.saving
                status: Component {
                    ViesStatusLine {
                        width: parent ? parent.width : 200
                        state: form.viesState
                        detail: form.viesDetail
                    }
                }
            }
        }

        ListErrorState {
            objectName: "customerFormError"
            visible: form.error.length > 0
            width: parent.width
            title: qsTr("Chargement impossible")
            message: form.error
            onRetryRequested: form.load()
        }

        ZvCard {
            objectName: "customerFormLoading"
            visible: form.loading && form.error.length === 0
            width: parent.width
            ZvSkeletonLines {
                width: parent.width
                lines: 6
            }
        }

        TwoColumn {
            objectName: "customerFormColumns"
            visible: !form.loading && form.error.length === 0
            width: parent.width
            leftParts: [
                CustomerFormMain { formState: form }
            ]
            rightParts: [
                CustomerFormSide { formState: form }
            ]
        }

        Item {
            objectName: "customerFormActions"
            visible: !form.loading && form.error.length === 0
            width: parent.width
            implicitHeight: actions.implicitHeight
            Row {
                id: actions
                anchors.right: parent.right
                spacing: 10
                ZvButton {
                    objectName: "customerFormCancel"
                    label: "Annuler"
                    variant: ZvButtonVariant.Secondary
                    onClicked: form.back()
                }
                ZvDemoTarget {
                    targetId: "customers.form.save"
                    width: saveButton.implicitWidth
                    height: saveButton.implicitHeight
                    ZvButton {
                        id: saveButton
                        objectName: "customerFormSave"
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
