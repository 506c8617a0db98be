import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SocialContributions

// The creation wizard inside its modal: counter and period, amounts and instalments, means of payment, documents.
// "Annuler" closes with false, a creation with true.
Column {
    id: root

    readonly property alias wizardState: wizard
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "scWizard"
    width: parent ? parent.width : 560
    spacing: 16

    SocialContributionWizardState {
        id: wizard
        context: AppServices.pageContext
        onCreated: if (root.request) root.request.close(true)
    }

    WizardStepIndicator {
        width: parent.width
        current: wizard.step
        labels: [qsTr("Guichet & Période"), qsTr("Montants & Échéances"), qsTr("Mode de paiement"), qsTr("Documents")]
    }

    Component { id: counterLogo; CounterLogo {} }

    // Step 1: counter, year, quarter, type, notes.
    Column {
        visible: wizard.step === 1
        width: parent.width
        spacing: 14
        ZvSelect {
            objectName: "scWizardCounter"
            width: parent.width
            label: qsTr("Guichet d'entreprise")
            placeholder: qsTr("Sélectionnez votre guichet d'entreprise")
            searchable: true
            searchPlaceholder: qsTr("Rechercher une cotisation...")
            // The counters not read are said, never "none".
            emptyText: wizard.notRead.indexOf("counters") >= 0 ? qsTr("Chargement impossible") : "-"
            clearable: wizard.counterId > 0
            // Each counter shows its logo, 18 px, before its name.
            items: wizard.counterItems.map(c => Object.assign({ leading: counterLogo, leadingProperties: { logo: c.logo, size: 18 } }, c))
            value: wizard.counterId > 0 ? wizard.counterId : null
            onChanged: (value) => wizard.chooseCounter(value === null || value === undefined ? 0 : Number(value))
        }
        ZvFormGrid {
            width: parent.width
            columns: 2
            minColumnsWidth: 300
            ZvSelect {
                objectName: "scWizardYear"
                label: qsTr("Année fiscale")
                required: true
                items: SocialContributionVocabulary.years().map(y => ({ value: y, label: String(y) }))
                value: wizard.year
                onChanged: (value) => { if (value !== null && value !== undefined) wizard.chooseYear(Number(value)); }
            }
            ZvSelect {
                objectName: "scWizardQuarter"
                label: qsTr("Trimestre")
                items: [{ value: 0, label: qsTr("Optionnel · spécifier le trimestre") }].concat([1, 2, 3, 4].map(q => ({ value: q, label: qsTr("Q{q}").replace("{q}", q) })))
                value: wizard.quarter
                onChanged: (value) => wizard.setQuarter(value === null || value === undefined ? 0 : Number(value))
            }
        }
        ZvLabel { text: qsTr("Type de cotisation") + " *"; textStyle: ZvText.sm(ZvTheme.textSecondary, Font.Medium) }
        Flow {
            id: typeCards
            width: parent.width
            spacing: 8
            Repeater {
                model: SocialContributionVocabulary.types()
                ContributionTypeCard {
                    required property var modelData
                    objectName: "scWizardTypeCard"
                    width: (typeCards.width - 16) / 3
                    info: modelData
                    selected: wizard.contributionType === modelData.slug
                    onTapped: wizard.chooseType(modelData.slug)
                }
            }
        }
        ZvTextField {
            objectName: "scWizardNotes"
            width: parent.width
            label: qsTr("Notes / Description")
            minLines: 2
            maxLines: 4
            initialValue: wizard.notes
            onChanged: text => wizard.notes = text
        }
    }

    // Step 2: amounts and instalments.
    Column {
        visible: wizard.step === 2
        width: parent.width
        spacing: 14
        Rectangle {
            visible: wizard.quarter > 0
            width: parent.width
            height: quarterNote.implicitHeight + 20
            radius: 10
            color: ZvTheme.isDark ? "#1F14B8A6" : "#F0FDFA"
            border.width: 1
            border.color: "#5914B8A6"
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZvIcon { icon: ZvIcons.solid(0xF05A); size: 14; color: "#0D9488" }
                ZvLabel { id: quarterNote; width: root.width - 60; wrapMode: Text.Wrap; text: qsTr("Acompte trimestriel : 1 seule échéance sera créée automatiquement."); textStyle: ZvText.sm(ZvTheme.textPrimary) }
            }
        }
        ZvFormGrid {
            width: parent.width
            columns: 2
            minColumnsWidth: 300
            ZvTextField {
                objectName: "scWizardTotal"
                label: qsTr("Montant total")
                required: true
                placeholder: "0,00"
                suffixText: "€"
                initialValue: wizard.totalText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                inputFilters: ZvSchedule.decimalInput
                onChanged: text => wizard.totalText = text
            }
            ZvTextField {
                objectName: "scWizardCount"
                visible: wizard.quarter === 0
                label: qsTr("Nombre d'échéances")
                required: true
                initialValue: wizard.countText
                inputMethodHints: Qt.ImhDigitsOnly
                onChanged: text => wizard.countText = text
            }
            ZvSelect {
                visible: wizard.quarter === 0
                label: qsTr("Fréquence")
                items: ZvSchedule.frequencyLabels().map(f => ({ value: f.key, label: f.label }))
                value: wizard.frequency
                onChanged: (value) => wizard.chooseFrequency(value === null || value === undefined ? "" : String(value))
            }
            OpsDateField {
                visible: wizard.quarter === 0
                label: qsTr("Date de début")
                required: true
                placeholder: "jj-mm-aaaa"
                value: wizard.startDate
                onChanged: day => { if (day) wizard.chooseStartDate(day); }
            }
        }
        Rectangle {
            visible: wizard.quarter === 0
            width: parent.width
            height: 64
            radius: 10
            color: ZvTheme.isDark ? "#1F14B8A6" : "#F0FDFA"
            Column {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 28
                spacing: 4
                Item {
                    width: parent.width; height: perLabel.implicitHeight
                    ZvLabel { id: perLabel; text: qsTr("Montant par échéance"); textStyle: ZvText.sm(ZvTheme.textSecondary) }
                    ZvLabel { objectName: "scWizardPerInstallment"; anchors.right: parent.right; text: wizard.installmentText; textStyle: ZvText.sm("#0D9488", Font.DemiBold) }
                }
                Item {
                    width: parent.width; height: totalLabel.implicitHeight
                    ZvLabel { id: totalLabel; text: qsTr("Montant total"); textStyle: ZvText.sm(ZvTheme.textSecondary) }
                    ZvLabel { anchors.right: parent.right; text: wizard.totalValueText; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                }
            }
        }
    }

    // Step 3: means of payment.
    Column {
        visible: wizard.step === 3
        width: parent.width
        spacing: 12
        ZvLabel { text: qsTr("Mode de paiement"); textStyle: ZvText.sm(ZvTheme.textSecondary, Font.Medium) }
        // The payment types not read are said, never an empty picker.
        ZvLabel {
            visible: wizard.notRead.indexOf("paymentTypes") >= 0
            text: qsTr("Chargement impossible")
            textStyle: ZvText.xs("#EF4444")
        }
        PaymentTypePicker {
            width: parent.width
            paymentTypes: wizard.paymentTypes
            selectedId: wizard.paymentTypeId > 0 ? wizard.paymentTypeId : null
            accent: "#0D9488"
            onPicked: (type) => wizard.choosePaymentType(type.id)
        }
        ZvSelect {
            visible: wizard.isCard
            width: parent.width
            label: qsTr("Carte bancaire")
            placeholder: qsTr("Carte bancaire")
            icon: ZvIcons.regular(0xF09D)
            emptyText: "-"
            clearable: wizard.bankCardId > 0
            items: wizard.cardItems
            value: wizard.bankCardId > 0 ? wizard.bankCardId : null
            onChanged: (value) => wizard.chooseBankCard(value === null || value === undefined ? 0 : Number(value))
        }
        ZvSelect {
            visible: !wizard.isCard
            width: parent.width
            label: qsTr("Compte bancaire")
            placeholder: qsTr("Compte bancaire")
            icon: ZvIcons.solid(0xF19C)
            searchable: true
            searchPlaceholder: qsTr("Rechercher une cotisation...")
            emptyText: "-"
            clearable: wizard.bankAccountId > 0
            items: wizard.accountItems
            value: wizard.bankAccountId > 0 ? wizard.bankAccountId : null
            onChanged: (value) => wizard.chooseBankAccount(value === null || value === undefined ? 0 : Number(value))
        }
    }

    // Step 4: documents sent after the creation.
    Column {
        visible: wizard.step === 4
        width: parent.width
        spacing: 10
        ZvLabel {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Ajoutez les avis de paiement ou quittances reçus (facultatif). Vous pourrez aussi en ajouter plus tard.")
            textStyle: ZvText.sm(ZvTheme.textSecondary)
        }
        UploadDropzone {
            width: parent.width
            title: qsTr("Glissez vos fichiers ici ou cliquez pour parcourir")
            hint: qsTr("PDF, JPG, PNG · 50 Mo maximum")
            onTapped: wizard.pickFiles()
        }
        Repeater {
            model: wizard.pendingFiles
            Item {
                id: pendingRow
                required property var modelData
                required property int index
                width: parent.width
                height: 44
                Rectangle {
                    id: pendingIcon
                    width: 34; height: 34; radius: 8
                    anchors.verticalCenter: parent.verticalCenter
                    color: pendingRow.modelData.pdf ? (ZvTheme.isDark ? "#2EEF4444" : "#1FEF4444") : (ZvTheme.isDark ? "#2E3B82F6" : "#1F3B82F6")
                    ZvIcon {
                        anchors.centerIn: parent
                        icon: pendingRow.modelData.pdf ? ZvIcons.regular(0xF1C1) : ZvIcons.regular(0xF03E)
                        size: 14
                        color: pendingRow.modelData.pdf ? "#EF4444" : "#3B82F6"
                    }
                }
                Column {
                    x: 44
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 44 - 36
                    ZvLabel { width: parent.width; text: pendingRow.modelData.name; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
                    ZvLabel { text: pendingRow.modelData.kilobytes; textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
                ZvIconButton {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    size: 28; iconSize: 12
                    icon: ZvIcons.solid(0xF00D)
                    iconColor: "#F87171"
                    hoverIconColor: "#DC2626"
                    onClicked: wizard.removePending(pendingRow.index)
                }
            }
        }
        ZvScheduleProgress {
            objectName: "scWizardUploadProgress"
            visible: wizard.submitting && wizard.pendingFiles.length > 0
            width: parent.width
            percent: wizard.uploadProgress * 100
            color: "#14B8A6"
        }
    }

    ZvBanner {
        objectName: "scWizardError"
        visible: wizard.stepError.length > 0
        width: parent.width
        variant: ZvBannerVariant.Danger
        icon: ZvIcons.solid(0xF06A)
        title: qsTr("Champ requis")
        message: wizard.stepError
    }

    ZvDivider { width: parent.width }
    Item {
        width: parent.width
        height: nextButton.implicitHeight
        ZvButton {
            objectName: "scWizardBack"
            visible: wizard.step > 1
            label: qsTr("Retour")
            variant: ZvButtonVariant.Secondary
            icon: ZvIcons.solid(0xF060)
            enabled: !wizard.submitting
            onClicked: wizard.back()
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            ZvButton {
                objectName: "scWizardCancel"
                label: qsTr("Annuler")
                variant: ZvButtonVariant.Secondary
                enabled: !wizard.submitting
                onClicked: if (root.request) root.request.close(false)
            }
            ZvButton {
                id: nextButton
                objectName: "scWizardNext"
                label: wizard.step < 4 ? qsTr("Suivant") : qsTr("Nouvelle cotisation")
                icon: wizard.step < 4 ? null : ZvIcons.solid(0xF00C)
                trailingIcon: wizard.step < 4 ? ZvIcons.solid(0xF061) : null
                color: "#0D9488"
                sending: wizard.step === 4 && wizard.submitting
                onClicked: wizard.step < 4 ? wizard.next() : wizard.submit()
            }
        }
    }
}
