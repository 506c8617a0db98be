import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.TaxEstimation

// One salary or indemnity slip in its modal: the type (indemnities), month and year (fixed for an existing slip),
// the four amounts; closes with true once saved.
Column {
    id: root

    property var estimationId: 0
    property var estimationYear: 0
    property bool indemnity: false
    property var slip: undefined
    property var prefill: undefined
    property var prefillIndemnityType: undefined
    readonly property alias formState: form
    readonly property color accent: indemnity ? "#EA580C" : "#4F46E5"
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property bool two: width >= 300

    objectName: "incomeSlipForm"
    width: parent ? parent.width : 420
    spacing: 14

    IncomeSlipFormState {
        id: form
        estimationId: root.estimationId
        estimationYear: root.estimationYear
        indemnity: root.indemnity
        slip: root.slip
        prefill: root.prefill
        prefillIndemnityType: root.prefillIndemnityType
        context: AppServices.pageContext
        onSaved: { if (root.request) root.request.close(true); }
    }

    component Money: ZvTextField {
        width: root.two ? (root.width - 12) / 2 : root.width
        required: true
        placeholder: "0,00"
        suffixText: "€"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        inputFilters: ZvSchedule.decimalInput
    }

    ZvSelect {
        objectName: "slipFormType"
        visible: root.indemnity
        width: parent.width
        label: qsTr("Type d'indemnité")
        items: TaxLooks.indemnityTypes().map((t) => ({ value: t.key, label: t.label }))
        value: form.indemnityType
        onChanged: (value) => { if (value) form.indemnityType = String(value); }
    }
    Flow {
        width: parent.width
        spacing: 12
        ZvSelect {
            objectName: "slipFormMonth"
            width: root.two ? (root.width - 12) / 2 : root.width
            label: qsTr("Mois")
            enabled: !form.editing
            items: TaxLooks.months().map((m) => ({ value: m.key, label: m.label }))
            value: form.month
            onChanged: (value) => { if (value) form.month = Number(value); }
        }
        ZvTextField {
            objectName: "slipFormYear"
            width: root.two ? (root.width - 12) / 2 : root.width
            label: qsTr("Année")
            required: true
            enabled: !form.editing
            inputMethodHints: Qt.ImhDigitsOnly
            text: form.yearText
            onChanged: (text) => form.yearText = text
        }
        Money { objectName: "slipFormGross"; label: qsTr("Brut"); text: form.gross; onChanged: (text) => form.gross = text }
        Money { objectName: "slipFormNet"; label: qsTr("Net"); text: form.net; onChanged: (text) => form.net = text }
        Money { objectName: "slipFormWithholding"; label: qsTr("Précompte"); text: form.withholding; onChanged: (text) => form.withholding = text }
        Money { objectName: "slipFormSocial"; label: qsTr("Cotisations"); required: false; text: form.social; onChanged: (text) => form.social = text }
    }
    ZvLabel { objectName: "slipFormError"; visible: form.hasSaveError; width: parent.width; wrapMode: Text.Wrap; text: form.saveError; textFormat: Text.PlainText; textStyle: ZvText.sm("#DC2626") }
    ZvLabel { visible: form.editing; width: parent.width; wrapMode: Text.Wrap; text: qsTr("Le mois et l'année d'une fiche existante ne sont pas modifiables."); textStyle: ZvText.xs(ZvTheme.textSecondary) }
    Row {
        width: parent.width
        spacing: 12
        ZvButton {
            width: (parent.width - 12) / 2
            fullWidth: true
            variant: ZvButtonVariant.Secondary
            label: qsTr("Annuler")
            enabled: !form.saving
            onClicked: { if (root.request) root.request.close(false); }
        }
        ZvButton {
            objectName: "slipFormSave"
            width: (parent.width - 12) / 2
            fullWidth: true
            label: qsTr("Enregistrer")
            color: root.accent
            loading: form.saving
            onClicked: form.save()
        }
    }
}
