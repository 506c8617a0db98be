import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.CashReceipts

// One cash receipt in its modal: a spinner while it loads, then the load error or the invoiced notice, the fields,
// the VAT summary of the amount typed, the notice that receipts are recorded on the web, and the buttons. What is
// typed only feeds the summary; the save button never runs.
Item {
    id: root

    property PageContext context: null
    property int documentId: -1
    property var paymentTypes: []
    readonly property alias formState: form
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property color amber: "#D97706"

    objectName: "cashReceiptForm"
    width: parent ? parent.width : 640
    implicitHeight: form.loading ? 160 : body.implicitHeight

    CashReceiptFormState {
        id: form
        documentId: root.documentId
        paymentTypes: root.paymentTypes
        context: root.context
    }

    ZvSpinner {
        objectName: "cashReceiptFormSpinner"
        visible: form.loading
        anchors.centerIn: parent
        size: 32
    }

    Column {
        id: body
        visible: !form.loading
        width: parent.width
        spacing: 16

        ZvBanner {
            objectName: "cashReceiptFormError"
            visible: form.hasError
            width: parent.width
            variant: ZvBannerVariant.Danger
            title: qsTr("Erreur de chargement")
            message: form.error
            action: Component {
                ZvButton {
                    objectName: "cashReceiptFormRetry"
                    label: qsTr("Réessayer")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.solid(0xF021)
                    onClicked: form.retry()
                }
            }
        }
        ZvBanner {
            objectName: "cashReceiptFormInvoiced"
            visible: form.invoiced
            width: parent.width
            variant: ZvBannerVariant.Warning
            icon: ZvIcons.solid(0xF023)
            title: qsTr("Reçu facturé")
            message: qsTr("Ce reçu est déjà facturé et ne peut pas être modifié.")
        }

        ZvFormGrid {
            width: parent.width
            columns: 2
            minColumnsWidth: 560
            OpsDateField {
                objectName: "cashReceiptFormDate"
                label: qsTr("Date")
                required: true
                placeholder: "jj-mm-aaaa"
                value: form.date
                onChanged: (day) => form.date = day
            }
            ZvSelect {
                objectName: "cashReceiptFormType"
                label: qsTr("Type d'opération")
                required: true
                placeholder: qsTr("— Sélectionner un type —")
                items: form.operationItems
                value: form.operationType
                onChanged: (value) => form.operationType = value
            }
            Column {
                spacing: 6
                ZvTextField {
                    objectName: "cashReceiptFormAmount"
                    width: parent.width
                    label: qsTr("Montant TTC")
                    required: true
                    placeholder: "0.00"
                    suffixText: "€"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    inputFilters: ZvSchedule.decimalInput
                    text: form.amountText
                    onChanged: (text) => form.amountText = text
                }
                ZvLabel {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTr("Les remboursements et sorties de caisse seront automatiquement négatifs.")
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
            ZvSelect {
                objectName: "cashReceiptFormPayment"
                label: qsTr("Moyen de paiement")
                required: true
                placeholder: qsTr("— Sélectionner une méthode —")
                items: form.paymentTypes
                value: form.paymentTypeId === undefined ? null : form.paymentTypeId
                onChanged: (value) => form.paymentTypeId = value
            }
            ZvSelect {
                objectName: "cashReceiptFormRate"
                label: qsTr("Taux TVA")
                placeholder: qsTr("Sélectionner...")
                items: form.rateItems
                value: form.vatRate
                onChanged: (value) => { if (value !== null && value !== undefined) form.vatRate = value; }
            }
            ZvSelect {
                objectName: "cashReceiptFormCustomer"
                label: qsTr("Client (optionnel)")
                placeholder: qsTr("— Aucun client —")
                searchable: true
                clearable: true
                items: form.customerItems
                value: form.customerId === undefined ? null : form.customerId
                onChanged: (value) => form.customerId = value
            }
        }

        ZvTextArea {
            objectName: "cashReceiptFormDescription"
            width: parent.width
            label: qsTr("Description")
            placeholder: qsTr("Description libre de l'opération...")
            minLines: 3
            maxLines: 5
            text: form.description
            onChanged: (text) => form.description = text
        }
        ZvTextArea {
            objectName: "cashReceiptFormNotes"
            width: parent.width
            label: qsTr("Notes (optionnel)")
            placeholder: qsTr("Notes (optionnel)...")
            minLines: 2
            maxLines: 4
            text: form.notes
            onChanged: (text) => form.notes = text
        }

        Rectangle {
            objectName: "cashReceiptFormSummary"
            width: parent.width
            height: summary.implicitHeight + 32
            radius: 14
            color: ZvTheme.isDark ? Qt.rgba(0.85, 0.47, 0.02, 0.14) : "#FFFBEB"
            border.width: 1
            border.color: ZvTheme.isDark ? Qt.rgba(0.85, 0.47, 0.02, 0.4) : "#FDE68A"
            Column {
                id: summary
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 10
                Row {
                    spacing: 8
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF1EC); size: 14; color: root.amber }
                    ZvLabel { text: qsTr("RÉSUMÉ TVA"); textStyle: ZvText.xs(root.amber, Font.Bold) }
                }
                CashReceiptSummaryRow { objectName: "cashReceiptFormExcluding"; width: parent.width; label: qsTr("Montant HT"); amount: form.excludingText }
                ZvDivider { width: parent.width }
                CashReceiptSummaryRow { objectName: "cashReceiptFormVat"; width: parent.width; label: qsTr("TVA"); amount: form.vatText; amountColor: root.amber }
                ZvDivider { width: parent.width }
                CashReceiptSummaryRow { objectName: "cashReceiptFormIncluding"; width: parent.width; label: qsTr("Montant TTC"); amount: form.includingText; large: true }
            }
        }

        ZvBanner {
            objectName: "cashReceiptFormWebNotice"
            width: parent.width
            variant: ZvBannerVariant.Info
            title: qsTr("Disponible sur la version web")
            message: form.writeNotice
        }

        Flow {
            width: parent.width
            spacing: 10
            layoutDirection: Qt.RightToLeft
            Item {
                implicitWidth: saveButton.implicitWidth
                implicitHeight: saveButton.implicitHeight
                ZvButton {
                    id: saveButton
                    objectName: "cashReceiptFormSave"
                    label: form.saveLabel
                    icon: ZvIcons.solid(0xF0C7)
                    gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, 0), Qt.point(1, 0))
                    enabled: false
                }
                // The disabled button takes no pointer: the notice shows from its frame.
                ZvTooltip { text: form.writeNotice }
            }
            ZvButton {
                objectName: "cashReceiptFormBack"
                label: qsTr("Retour aux reçus")
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF060)
                onClicked: if (root.request) root.request.close(undefined)
            }
        }
    }
}
