import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SupportingDocuments

// The upload form in its modal: in web-only mode the banner and only the label and the file usable; the
// label, the category, date, amount and counterparty grid, the purchase category, the file line, the notes,
// the link box with its picker, the progress while reading and sending, "Annuler" and "Enregistrer".
Column {
    id: root

    property PageContext context: null
    property bool documentsApiAvailable: true
    readonly property alias formState: form
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "sdUploadForm"
    width: parent ? parent.width : 560
    spacing: 14

    SupportingUploadFormState {
        id: form
        context: root.context
        documentsApiAvailable: root.documentsApiAvailable
        onSaved: if (root.request) root.request.close(true)
    }

    ZvBanner {
        objectName: "sdUploadBanner"
        visible: form.fallback
        width: parent.width
        variant: ZvBannerVariant.Info
        title: qsTr("Import lié à une transaction")
        message: qsTr("Sur l'application, la pièce est enregistrée et liée à la transaction bancaire choisie : montant, date et contrepartie sont repris de la transaction, la catégorie est « Autre ». Les autres champs sont {kSdWebOnly}.").replace("{kSdWebOnly}", SupportingDocumentLooks.webOnly())
    }
    ZvTextField {
        objectName: "sdUploadLabel"
        width: parent.width
        label: qsTr("Libellé")
        required: true
        text: form.label
        errorText: form.labelError
        onChanged: (text) => form.label = text
    }
    ZvFormGrid {
        width: parent.width
        columns: 2
        columnSpacing: 12
        rowSpacing: 12
        minColumnsWidth: 360 * 2 + 12
        ZvSelect {
            objectName: "sdUploadCategory"
            label: qsTr("Catégorie")
            required: true
            items: SupportingDocumentLooks.categoryOptions()
            value: form.category
            placeholder: qsTr("Sélectionner...")
            searchPlaceholder: qsTr("Rechercher...")
            emptyText: qsTr("Aucun résultat")
            enabled: !form.fallback
            onChanged: (value) => { if (value !== null && value !== undefined) form.category = value; }
        }
        OpsDateField {
            objectName: "sdUploadDate"
            label: qsTr("Date")
            placeholder: "jj-mm-aaaa"
            value: form.documentDate
            enabled: !form.fallback
            onChanged: (day) => form.documentDate = day
        }
        ZvTextField {
            objectName: "sdUploadAmount"
            label: qsTr("Montant")
            placeholder: "0,00"
            suffixText: "€"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            inputFilters: ZvSchedule.decimalInput
            text: form.amountText
            errorText: form.amountError
            enabled: !form.fallback
            onChanged: (text) => form.amountText = text
        }
        ZvTextField {
            objectName: "sdUploadCounterparty"
            label: qsTr("Contrepartie")
            text: form.counterparty
            enabled: !form.fallback
            onChanged: (text) => form.counterparty = text
        }
    }
    ZvSelect {
        objectName: "sdUploadPurchaseCategory"
        width: parent.width
        label: qsTr("Catégorie de dépense")
        items: form.purchaseCategoryOptions
        value: form.purchaseCategoryId
        searchable: form.purchaseCategoriesSearchable
        searchPlaceholder: qsTr("Rechercher...")
        emptyText: qsTr("Aucun résultat")
        enabled: !form.fallback
        onChanged: (value) => form.purchaseCategoryId = (value === null || value === undefined ? 0 : value)
    }
    Column {
        width: parent.width
        spacing: 6
        Row {
            Text { text: qsTr("Fichier (PDF, JPG, PNG)"); color: ZvTheme.textPrimary; font.pixelSize: 13; font.weight: Font.DemiBold }
            Text { text: " *"; color: "#DC2626"; font.pixelSize: 13; font.weight: Font.DemiBold }
        }
        Row {
            width: parent.width
            spacing: 10
            ZvButton {
                id: pickButton
                objectName: "sdUploadPick"
                label: form.hasFile ? qsTr("Changer") : qsTr("Choisir un fichier")
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF093)
                enabled: !form.busy
                onClicked: form.pick()
            }
            Text {
                objectName: "sdUploadFileName"
                width: parent.width - pickButton.width - 10
                text: form.hasFile ? form.fileName : qsTr("Aucun fichier choisi")
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: form.hasFile ? ZvTheme.textPrimary : ZvTheme.textMuted
                font.pixelSize: 13
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Text {
            objectName: "sdUploadFileError"
            visible: form.fileError.length > 0
            text: form.fileError
            color: "#DC2626"
            font.pixelSize: 12
        }
    }
    ZvTextField {
        objectName: "sdUploadNotes"
        width: parent.width
        label: qsTr("Notes")
        minLines: 2
        maxLines: 2
        text: form.notes
        enabled: !form.fallback
        onChanged: (text) => form.notes = text
    }
    Rectangle {
        objectName: "sdUploadLinkBox"
        width: parent.width
        height: linkColumn.implicitHeight + 24
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: form.transactionError.length > 0 ? "#DC2626" : ZvTheme.border
        Column {
            id: linkColumn
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10
            Item {
                width: parent.width
                height: Math.max(linkTitle.implicitHeight, linkSwitch.implicitHeight)
                Row {
                    id: linkTitle
                    spacing: 8
                    anchors.verticalCenter: parent.verticalCenter
                    ZvIcon { icon: ZvIcons.solid(0xF0C1); size: 13; color: "#14B8A6"; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: qsTr("Lier une transaction"); color: ZvTheme.textPrimary; font.pixelSize: 14; font.weight: Font.Bold }
                }
                ZvSwitch {
                    id: linkSwitch
                    objectName: "sdUploadLinkSwitch"
                    visible: !form.fallback
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: form.linkOn
                    onChanged: (value) => form.linkOn = value
                }
            }
            Text {
                visible: form.linkOn
                width: parent.width
                wrapMode: Text.Wrap
                text: form.fallback ? qsTr("Obligatoire sur l'application : la ligne est classée « Achat ».") : qsTr("La transaction sera classée « Achat ».")
                color: ZvTheme.textMuted
                font.pixelSize: 12
            }
            Loader {
                active: form.linkOn
                visible: active
                width: parent.width
                sourceComponent: TransactionPicker {
                    width: linkColumn.width
                    context: root.context
                    chosen: form.chosen
                    amount: form.amountToMatch
                    onChose: (row) => form.choose(row)
                }
            }
            Text {
                objectName: "sdUploadTxError"
                visible: form.transactionError.length > 0
                text: form.transactionError
                color: "#DC2626"
                font.pixelSize: 12
            }
        }
    }
    Column {
        objectName: "sdUploadProgress"
        visible: form.busy && form.phase.length > 0
        width: parent.width
        spacing: 4
        Text {
            text: form.phase === "reading" ? qsTr("Lecture du fichier...")
                : form.phase === "linking" ? qsTr("Liaison à la transaction...")
                : form.progress >= 0 ? qsTr("Envoi du fichier... %1 %").arg(Math.round(form.progress * 100)) : qsTr("Envoi du fichier...")
            color: ZvTheme.textSecondary
            font.pixelSize: 12
        }
        Rectangle {
            width: parent.width
            height: 6
            radius: 3
            color: ZvTheme.border
            Rectangle {
                width: parent.width * (form.phase === "sending" && form.progress >= 0 ? form.progress : form.phase === "linking" ? 1 : 0.1)
                height: parent.height
                radius: 3
                color: "#14B8A6"
                Behavior on width { NumberAnimation { duration: 150 } }
            }
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 10
        ZvButton {
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            enabled: !form.busy
            onClicked: if (root.request) root.request.dismiss()
        }
        ZvButton {
            objectName: "sdUploadSave"
            label: qsTr("Enregistrer")
            icon: ZvIcons.solid(0xF00C)
            loading: form.busy
            onClicked: form.submit()
        }
    }
}
