import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.PaymentPlans

// The payment plan wizard inside its modal: the step indicator, the current step (kind and counterparty;
// amounts and schedule with the desired-instalment calculator; interest and preview), the "Formulaire incomplet"
// banner and the button bar. The state checks the steps and creates the plan; the modal closes with true after a
// creation.
Column {
    id: root

    readonly property alias wizardState: wizard
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "paymentPlanWizard"
    width: parent ? parent.width : 640
    spacing: 0

    PaymentPlanWizardState {
        id: wizard
        context: AppServices.pageContext
        onFinished: (created) => { if (root.request) root.request.close(created); }
    }

    ZvScheduleStepIndicator {
        width: parent.width
        current: wizard.step
        labels: ["Type & bénéficiaire", qsTr("Montants & échéances"), qsTr("Intérêts & aperçu")]
        accent: "#4F46E5"
    }
    Item { width: 1; height: 20 }

    Loader {
        width: parent.width
        sourceComponent: wizard.step === 1 ? stepOne : wizard.step === 2 ? stepTwo : stepThree
    }

    Item { width: 1; height: wizard.stepError.length > 0 ? 12 : 0 }
    ZvBanner {
        objectName: "paymentPlanWizardError"
        visible: wizard.stepError.length > 0
        width: parent.width
        variant: ZvBannerVariant.Danger
        title: qsTr("Formulaire incomplet")
        message: wizard.stepError
        icon: ZvIcons.solid(0xF06A)
    }
    Item { width: 1; height: 20 }
    Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
    Item { width: 1; height: 14 }
    Item {
        width: parent.width
        height: footer.implicitHeight
        ZvButton {
            objectName: "paymentPlanWizardBack"
            visible: wizard.step > 1
            // On a phone the arrow alone, so that the three buttons keep to one line.
            label: root.width < 420 ? "" : qsTr("Précédent")
            variant: ZvButtonVariant.Ghost
            icon: ZvIcons.solid(0xF060)
            enabled: !wizard.submitting
            onClicked: wizard.back()
        }
        Row {
            id: footer
            anchors.right: parent.right
            spacing: 8
            ZvButton {
                objectName: "paymentPlanWizardCancel"
                label: qsTr("Annuler")
                variant: ZvButtonVariant.Secondary
                enabled: !wizard.submitting
                onClicked: { if (root.request) root.request.close(false); }
            }
            ZvButton {
                objectName: "paymentPlanWizardNext"
                visible: wizard.step < 3
                label: qsTr("Suivant")
                trailingIcon: ZvIcons.solid(0xF061)
                onClicked: wizard.next()
            }
            ZvButton {
                objectName: "paymentPlanWizardSubmit"
                visible: wizard.step === 3
                label: qsTr("Créer le plan")
                color: "#059669"
                icon: ZvIcons.solid(0xF00C)
                sending: wizard.submitting
                onClicked: wizard.submit()
            }
        }
    }

    // One small component per payment type image, kept: the select's rows take a component and nothing else.
    property var imageComponents: ({})
    function imageOf(path) {
        const key = path ? String(path) : "";
        if (!imageComponents[key])
            imageComponents[key] = imageHolder.createObject(root, { path: key }).image;
        return imageComponents[key];
    }
    Component {
        id: imageHolder
        QtObject {
            id: holder
            property string path
            readonly property Component image: Component {
                ZvRemoteImage {
                    path: holder.path.length > 0 ? holder.path : null
                    size: 18
                    fallback: Component { ZvIcon { icon: ZvIcons.solid(0xF09D); size: 14; color: ZvTheme.textMuted } }
                }
            }
        }
    }

    Component {
        id: stepOne
        Column {
            spacing: 16
            ZvFormGrid {
                width: parent.width
                columns: 2
                ZvSelectCard {
                    objectName: "paymentPlanWizardSupplierKind"
                    title: qsTr("Paiement fournisseur")
                    icon: ZvIcons.solid(0xF1AD)
                    selected: wizard.kind === "supplier"
                    onClicked: wizard.kind = "supplier"
                }
                ZvSelectCard {
                    objectName: "paymentPlanWizardCustomerKind"
                    title: qsTr("Paiement client")
                    icon: ZvIcons.solid(0xF007)
                    selected: wizard.kind === "customer"
                    onClicked: wizard.kind = "customer"
                }
            }
            Loader {
                width: parent.width
                active: wizard.kind.length > 0
                visible: active
                sourceComponent: wizard.kind === "supplier" ? supplierSelect : customerSelect
            }
            ZvTextField {
                objectName: "paymentPlanWizardManualName"
                width: parent.width
                label: qsTr("Ou saisir manuellement")
                placeholder: qsTr("Ex: SPF Finances, ONSS...")
                initialValue: wizard.manualName
                onChanged: (text) => wizard.manualName = text
            }
            ZvTextArea {
                width: parent.width
                label: qsTr("Description")
                placeholder: qsTr("Détails du plan de paiement...")
                minLines: 2
                maxLines: 4
                initialValue: wizard.description
                onChanged: (text) => wizard.description = text
            }
            ZvSelect {
                objectName: "paymentPlanWizardPaymentType"
                width: parent.width
                label: qsTr("Mode de paiement")
                placeholder: qsTr("Sélectionner un mode de paiement")
                searchable: true
                searchPlaceholder: qsTr("Rechercher...")
                emptyText: qsTr("Aucun résultat trouvé")
                items: wizard.paymentTypeItems.map((item) => ({ value: item.value, label: item.label, leading: root.imageOf(item.image) }))
                value: wizard.paymentTypeId
                onChanged: (value) => wizard.paymentTypeId = value
            }
        }
    }
    Component {
        id: supplierSelect
        ZvSelect {
            objectName: "paymentPlanWizardSupplier"
            label: qsTr("Fournisseur")
            placeholder: qsTr("Sélectionner un fournisseur")
            searchable: true
            searchPlaceholder: qsTr("Rechercher...")
            emptyText: qsTr("Aucun résultat trouvé")
            icon: ZvIcons.solid(0xF1AD)
            items: wizard.supplierItems.map((item) => ({ value: item.value, label: item.label, icon: ZvIcons.solid(0xF1AD) }))
            value: wizard.supplierId
            onChanged: (value) => wizard.supplierId = value
        }
    }
    Component {
        id: customerSelect
        ZvSelect {
            objectName: "paymentPlanWizardCustomer"
            label: qsTr("Client")
            placeholder: qsTr("Sélectionner un client")
            searchable: true
            searchPlaceholder: qsTr("Rechercher...")
            emptyText: qsTr("Aucun résultat trouvé")
            icon: ZvIcons.solid(0xF007)
            items: wizard.customerItems.map((item) => ({ value: item.value, label: item.label, icon: ZvIcons.solid(0xF007) }))
            value: wizard.customerId
            onChanged: (value) => wizard.customerId = value
        }
    }

    Component {
        id: stepTwo
        Column {
            spacing: 16
            ZvFormGrid {
                width: parent.width
                columns: 2
                minColumnsWidth: 360
                ZvTextField {
                    objectName: "paymentPlanWizardTotal"
                    label: qsTr("Montant total"); required: true; placeholder: "0,00"; suffixText: "€"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
                    // Controlled: the desired instalment rewrites the total.
                    text: wizard.totalText
                    onChanged: (text) => wizard.totalText = text
                }
                ZvTextField {
                    objectName: "paymentPlanWizardCount"
                    label: qsTr("Nombre de mensualités"); required: true
                    inputMethodHints: Qt.ImhDigitsOnly
                    initialValue: wizard.countText
                    onChanged: (text) => wizard.countText = text
                }
                ZvSelect {
                    label: qsTr("Fréquence")
                    items: ZvSchedule.frequencyLabels().map((entry) => ({ value: entry.key, label: entry.label }))
                    value: wizard.frequency
                    onChanged: (value) => wizard.frequency = value ? String(value) : "monthly"
                }
                OpsDateField {
                    label: qsTr("Date de début"); required: true; placeholder: "jj-mm-aaaa"
                    value: wizard.startDate
                    onChanged: (day) => wizard.startDate = day
                }
            }
            Rectangle {
                width: parent.width
                height: desired.implicitHeight + 28
                radius: ZvRadius.rLg
                color: ZvTheme.isDark ? "#1FF59E0B" : "#FFFBEB"
                Column {
                    id: desired
                    x: 14; y: 14
                    width: parent.width - 28
                    spacing: 8
                    Row {
                        spacing: 6
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF1EC); size: 12; color: ZvTheme.isDark ? "#FCD34D" : "#B45309" }
                        ZvLabel { text: qsTr("Mensualité souhaitée"); textStyle: ZvText.xs(ZvTheme.isDark ? "#FCD34D" : "#B45309", Font.DemiBold) }
                    }
                    ZvTextField {
                        objectName: "paymentPlanWizardDesired"
                        width: parent.width
                        placeholder: qsTr("Tapez le montant souhaité"); suffixText: "€"
                        helperText: qsTr("Entrez la mensualité souhaitée pour calculer automatiquement le montant total")
                        inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
                        initialValue: wizard.desiredText
                        onChanged: (text) => wizard.desiredText = text
                    }
                }
            }
            Rectangle {
                objectName: "paymentPlanWizardInstallment"
                width: parent.width
                height: 52
                radius: ZvRadius.rLg
                color: ZvTheme.isDark ? "#1F6366F1" : "#EEF2FF"
                ZvScheduleCalcRow {
                    x: 14
                    width: parent.width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Montant par mensualité")
                    value: wizard.installmentText
                    large: true
                }
            }
        }
    }

    Component {
        id: stepThree
        Column {
            spacing: 16
            ZvTextField {
                objectName: "paymentPlanWizardRate"
                width: parent.width
                label: qsTr("Taux d'intérêt annuel (%)"); placeholder: "0"; suffixText: "%"; helperText: qsTr("Laissez à 0 pour aucun intérêt")
                inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
                initialValue: wizard.rateText
                onChanged: (text) => wizard.rateText = text
            }
            Rectangle {
                objectName: "paymentPlanWizardTotals"
                visible: wizard.showInterest
                width: parent.width
                height: visible ? totals.implicitHeight + 28 : 0
                radius: ZvRadius.rLg
                color: ZvTheme.isDark ? "#1FF59E0B" : "#FFFBEB"
                Column {
                    id: totals
                    x: 14; y: 14
                    width: parent.width - 28
                    spacing: 8
                    ZvScheduleCalcRow { width: parent.width; label: qsTr("Total avec intérêts"); value: wizard.grandTotalText; valueColor: "#D97706" }
                    ZvScheduleCalcRow { width: parent.width; label: qsTr("Montant par mensualité"); value: wizard.grandInstallmentText; large: true }
                }
            }
            ZvSchedulePreviewTable {
                width: parent.width
                rows: wizard.previewRows
                count: wizard.count
                showInsurance: false
            }
        }
    }
}
