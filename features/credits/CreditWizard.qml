import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Credits

// The credit wizard inside its modal: the step indicator, the current step (type and lender; amounts and
// schedule with the live totals; the preview), the "Champ requis" banner and the button bar. The state checks
// the steps, computes the totals and creates the credit; the modal closes with true after a creation.
Column {
    id: root

    property string direction: "borrowed"
    readonly property alias wizardState: wizard
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "creditWizard"
    width: parent ? parent.width : 640
    spacing: 0

    CreditWizardState {
        id: wizard
        context: AppServices.pageContext
        direction: root.direction
        onFinished: (created) => { if (root.request) root.request.close(created); }
    }

    ZvScheduleStepIndicator {
        width: parent.width
        current: wizard.step
        labels: ["Informations", qsTr("Montants & échéances"), qsTr("Aperçu & fichiers")]
        accent: "#0D9488"
    }
    Item { width: 1; height: 20 }

    Loader {
        width: parent.width
        sourceComponent: wizard.step === 1 ? stepOne : wizard.step === 2 ? stepTwo : stepThree
    }

    Item { width: 1; height: wizard.stepError.length > 0 ? 12 : 0 }
    ZvBanner {
        objectName: "creditWizardError"
        visible: wizard.stepError.length > 0
        width: parent.width
        variant: ZvBannerVariant.Danger
        title: qsTr("Champ requis")
        message: wizard.stepError
        icon: ZvIcons.solid(0xF071)
    }
    Item { width: 1; height: 20 }
    Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
    Item { width: 1; height: 14 }
    Flow {
        width: parent.width
        spacing: 8
        layoutDirection: Qt.LeftToRight
        ZvButton {
            objectName: "creditWizardBack"
            visible: wizard.step > 1
            label: qsTr("Précédent")
            variant: ZvButtonVariant.Ghost
            icon: ZvIcons.solid(0xF060)
            enabled: !wizard.submitting
            onClicked: wizard.back()
        }
        Item { width: Math.max(0, root.width - 8 * 2 - (wizard.step > 1 ? 130 : 0) - 120 - 170); height: 1 }
        ZvButton {
            objectName: "creditWizardCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: !wizard.submitting
            onClicked: { if (root.request) root.request.close(false); }
        }
        ZvButton {
            objectName: "creditWizardNext"
            visible: wizard.step < 3
            label: qsTr("Suivant")
            color: "#0D9488"
            trailingIcon: ZvIcons.solid(0xF061)
            onClicked: wizard.next()
        }
        ZvButton {
            objectName: "creditWizardSubmit"
            visible: wizard.step === 3
            label: qsTr("Créer le crédit")
            color: "#059669"
            icon: ZvIcons.solid(0xF00C)
            loading: wizard.submitting
            enabled: !wizard.submitting
            onClicked: wizard.submit()
        }
    }

    Component {
        id: stepOne
        Column {
            spacing: 16
            Column {
                width: parent.width
                spacing: 8
                ZvFieldLabel { text: qsTr("Type de crédit"); required: true }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: (CreditTypes.language, CreditTypes.all())
                        CreditTypeCard {
                            required property var modelData
                            width: (parent.width - 16) / 3
                            info: modelData
                            chosen: wizard.creditType === modelData.key
                            onTapped: wizard.creditType = modelData.key
                        }
                    }
                }
            }
            ZvTextField {
                objectName: "creditWizardLender"
                width: parent.width
                required: true
                label: wizard.direction === "granted" ? qsTr("Emprunteur") : qsTr("Organisme prêteur")
                placeholder: wizard.direction === "granted" ? qsTr("Nom de la personne ou de la société") : qsTr("Ex: BNP Paribas, Belfius, Cofidis...")
                initialValue: wizard.lender
                onChanged: (text) => wizard.lender = text
            }
            ZvTextField {
                width: parent.width
                label: qsTr("Numéro de contrat")
                placeholder: qsTr("Ex: CRED-2024-001234")
                initialValue: wizard.contractNumber
                onChanged: (text) => wizard.contractNumber = text
            }
            ZvSelect {
                width: parent.width
                label: qsTr("Compte débiteur")
                placeholder: qsTr("Sélectionner un compte bancaire")
                searchable: true
                searchPlaceholder: "Rechercher par organisme, référence..."
                icon: ZvIcons.solid(0xF19C)
                clearable: wizard.bankAccountId !== null && wizard.bankAccountId !== undefined
                // The accounts not read are said, never "none".
                emptyText: wizard.notRead.indexOf("accounts") >= 0 ? qsTr("Chargement impossible") : qsTr("Aucun compte sélectionné")
                items: wizard.bankAccountItems
                value: wizard.bankAccountId
                onChanged: (value) => wizard.bankAccountId = value
            }
            Column {
                width: parent.width
                spacing: 4
                ZvFieldLabel { text: qsTr("Mode de paiement par défaut") }
                Flow {
                    width: parent.width
                    spacing: 6
                    opacity: 0.5
                    Repeater {
                        model: wizard.paymentTypes
                        Rectangle {
                            required property var modelData
                            width: chip.implicitWidth + 16
                            height: 30
                            radius: 15
                            color: ZvTheme.surface
                            border.width: modelData.slug === "banktransfert" ? 2 : 1
                            border.color: modelData.slug === "banktransfert" ? "#0D9488" : ZvTheme.border
                            Row {
                                id: chip
                                anchors.centerIn: parent
                                spacing: 6
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF09D); size: 12; color: ZvTheme.textSecondary }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.parent.modelData.label; textStyle: ZvText.xs(ZvTheme.textSecondary) }
                            }
                        }
                    }
                }
                // The payment types not read are said, never an empty row.
                ZvLabel {
                    visible: wizard.notRead.indexOf("paymentTypes") >= 0
                    text: qsTr("Chargement impossible")
                    textStyle: ZvText.xs("#EF4444")
                }
                ZvLabel {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("Utilisé automatiquement pour \"Marquer comme payé\". Non modifiable dans l'application : l'API mobile choisit le virement si un compte débiteur est lié, sinon les espèces.")
                    textStyle: ZvText.xxs(ZvTheme.textMuted)
                }
            }
            ZvTextArea {
                width: parent.width
                label: qsTr("Description / Notes")
                placeholder: qsTr("Détails du crédit...")
                minLines: 2
                maxLines: 4
                initialValue: wizard.description
                onChanged: (text) => wizard.description = text
            }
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
                    objectName: "creditWizardBorrowed"
                    label: qsTr("Montant emprunté"); required: true; placeholder: "0,00"; suffixText: "€"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
                    text: wizard.borrowedText
                    onChanged: (text) => wizard.borrowedText = text
                }
                ZvTextField {
                    objectName: "creditWizardRate"
                    label: qsTr("Taux d'intérêt annuel (%)"); placeholder: "0"; suffixText: "%"; helperText: qsTr("Laissez à 0 pour aucun intérêt")
                    inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
                    text: wizard.rateText
                    onChanged: (text) => wizard.rateText = text
                }
                ZvTextField {
                    label: qsTr("Assurance (montant total)"); placeholder: "0,00"; suffixText: "€"; helperText: qsTr("Montant total de l'assurance sur la durée du crédit")
                    inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
                    text: wizard.insuranceText
                    onChanged: (text) => wizard.insuranceText = text
                }
                ZvTextField {
                    label: qsTr("Frais de dossier"); placeholder: "0,00"; suffixText: "€"; helperText: qsTr("Frais uniques ajoutés au coût total")
                    inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
                    text: wizard.feesText
                    onChanged: (text) => wizard.feesText = text
                }
                ZvTextField {
                    objectName: "creditWizardCount"
                    label: qsTr("Nombre de mensualités"); required: true
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: wizard.countText
                    onChanged: (text) => wizard.countText = text
                }
                ZvSelect {
                    label: qsTr("Fréquence")
                    items: ZvSchedule.frequencyLabels().map((entry) => ({ value: entry.key, label: entry.label }))
                    value: wizard.frequency
                    onChanged: (value) => wizard.frequency = value ? String(value) : "monthly"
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
                        objectName: "creditWizardDesired"
                        width: parent.width
                        placeholder: qsTr("Tapez le montant souhaité"); suffixText: "€"
                        helperText: qsTr("Entrez la mensualité souhaitée pour calculer automatiquement le taux d'intérêt")
                        inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
                        initialValue: wizard.desiredText
                        onChanged: (text) => wizard.desiredText = text
                    }
                }
            }
            OpsDateField {
                width: parent.width
                label: qsTr("Date de début"); required: true; placeholder: "jj-mm-aaaa"
                value: wizard.startDate
                onChanged: (day) => wizard.startDate = day
            }
            Rectangle {
                objectName: "creditWizardTotals"
                width: parent.width
                height: totals.implicitHeight + 28
                radius: ZvRadius.rLg
                color: ZvTheme.isDark ? "#1F14B8A6" : "#F0FDFA"
                Column {
                    id: totals
                    x: 14; y: 14
                    width: parent.width - 28
                    spacing: 8
                    ZvScheduleCalcRow { width: parent.width; label: qsTr("Montant par mensualité"); value: wizard.installmentText; large: true }
                    ZvScheduleCalcRow { width: parent.width; visible: wizard.showInterestLine; label: qsTr("Total des intérêts"); value: wizard.totalInterestText; valueColor: "#D97706" }
                    ZvScheduleCalcRow { width: parent.width; label: qsTr("Coût total du crédit"); value: wizard.grandTotalText }
                }
            }
        }
    }

    Component {
        id: stepThree
        ZvSchedulePreviewTable {
            rows: wizard.previewRows
            count: wizard.count
            showInsurance: true
            unitLabel: qsTr("N°")
        }
    }
}
