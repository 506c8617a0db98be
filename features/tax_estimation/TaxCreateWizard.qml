import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.TaxEstimation

// The creation wizard in its modal: year and activity, the main job (complementary only), the self-employed
// activity; the amounts are the backend's and cannot be typed. Closes with the created estimation.
Column {
    id: root

    readonly property alias wizardState: wizard
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property string manualHint: qsTr("Saisie manuelle des montants disponible uniquement sur la version web : l'API mobile les synchronise automatiquement depuis vos factures, cotisations et fiches.")

    objectName: "taxCreateWizard"
    width: parent ? parent.width : 560
    spacing: 16

    TaxCreateWizardState {
        id: wizard
        context: AppServices.pageContext
        onCreated: (estimation) => { if (root.request) root.request.close(estimation); }
    }

    ZvScheduleStepIndicator {
        width: parent.width
        current: wizard.step
        labels: ["Année & Type", qsTr("Emploi principal"), qsTr("Activité indépendante")]
        accent: "#4F46E5"
    }

    component InfoBox: Rectangle {
        property var icon
        property color tone
        property string text
        width: root.width
        height: infoText.implicitHeight + 24
        radius: 12
        color: Qt.rgba(tone.r, tone.g, tone.b, 0.08)
        border.width: 1
        border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.35)
        ZvIcon { id: infoIcon; x: 12; y: 12; icon: parent.icon; size: 14; color: parent.tone }
        ZvLabel { id: infoText; anchors.left: infoIcon.right; anchors.leftMargin: 8; anchors.right: parent.right; anchors.rightMargin: 12; y: 12; wrapMode: Text.Wrap; text: parent.text; textFormat: Text.PlainText; textStyle: ZvText.xs(parent.tone) }
    }

    component Amount: ZvTextField {
        width: parent ? parent.width : 200
        text: "0"
        suffixText: "€"
        enabled: false
        ZvTooltip { visible: amountHover.hovered; text: root.manualHint }
        HoverHandler { id: amountHover }
    }

    component TypeCard: Rectangle {
        id: typeCard
        property var icon
        property color tone
        property string title
        property string description
        property string value
        readonly property bool selected: wizard.activity === value
        height: typeColumn.implicitHeight + 28
        radius: 14
        color: selected ? Qt.rgba(0.39, 0.4, 0.95, 0.08) : ZvTheme.surface
        border.width: selected ? 2 : 1
        border.color: selected ? "#6366F1" : typeHover.hovered ? "#C7D2FE" : ZvTheme.border
        ZvHover { id: typeHover; anchors.fill: parent; focusRadius: typeCard.radius; onTapped: wizard.activity = typeCard.value }
        Column {
            id: typeColumn
            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 6
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: typeCard.icon; size: 22; color: typeCard.tone }
            ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: typeCard.title; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
            ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: typeCard.description; textStyle: ZvText.xs(ZvTheme.textSecondary) }
        }
    }

    Column {
        objectName: "taxWizardStep1"
        visible: wizard.step === 1
        width: parent.width
        spacing: 14
        ZvSelect {
            objectName: "taxWizardYear"
            width: parent.width
            label: qsTr("Année fiscale")
            required: true
            items: wizard.years.map((y) => ({ value: y, label: String(y) }))
            value: wizard.year
            onChanged: (value) => { if (value) wizard.year = Number(value); }
        }
        ZvLabel { text: qsTr("Type d'activité"); textStyle: ZvText.xs(ZvTheme.textSecondary, Font.DemiBold) }
        Row {
            width: parent.width
            spacing: 12
            TypeCard {
                objectName: "taxWizardComplementary"
                width: (parent.width - 12) / 2
                icon: ZvIcons.solid(0xF234); tone: "#6366F1"; value: "complementary"
                title: qsTr("Indépendant complémentaire"); description: qsTr("J'ai un emploi principal en parallèle")
            }
            TypeCard {
                objectName: "taxWizardMain"
                width: (parent.width - 12) / 2
                icon: ZvIcons.solid(0xF508); tone: "#8B5CF6"; value: "main"
                title: qsTr("Indépendant principal"); description: qsTr("L'activité indépendante est mon revenu principal")
            }
        }
        ZvTextField {
            objectName: "taxWizardNotes"
            width: parent.width
            label: qsTr("Notes")
            placeholder: qsTr("Notes")
            minLines: 2
            maxLines: 2
            text: wizard.notes
            onChanged: (text) => wizard.notes = text
        }
    }

    Column {
        objectName: "taxWizardStep2"
        visible: wizard.step === 2
        width: parent.width
        spacing: 14
        InfoBox { icon: ZvIcons.solid(0xF05A); tone: "#4F46E5"; text: qsTr("Renseignez les revenus de votre emploi principal. Ces montants seront combinés avec vos revenus d'indépendant pour estimer l'impôt global.") }
        Grid {
            width: parent.width
            columns: width < 320 ? 1 : 2
            columnSpacing: 12
            rowSpacing: 12
            Amount { width: parent.columns === 2 ? (parent.width - 12) / 2 : parent.width; label: qsTr("Salaire brut annuel") }
            Amount { width: parent.columns === 2 ? (parent.width - 12) / 2 : parent.width; label: qsTr("Salaire net annuel") }
        }
        Amount { label: qsTr("Précompte professionnel retenu") }
        Row {
            spacing: 8
            ZvCheckbox {
                objectName: "taxWizardSkip"
                value: wizard.skipSlips
                onToggled: (next) => wizard.skipSlips = next === true
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Passer · je saisirai les fiches de salaire plus tard")
                textStyle: ZvText.sm(ZvTheme.textPrimary)
                // The checkbox beside it is the keyboard's stop; the label only widens what the pointer can press.
                ZvHover { anchors.fill: parent; tabStop: false; cursorShape: Qt.ArrowCursor; onTapped: wizard.skipSlips = !wizard.skipSlips }
            }
        }
        ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: root.manualHint; textStyle: ZvText.xxs("#EA580C") }
    }

    Column {
        objectName: "taxWizardStep3"
        visible: wizard.step === 3
        width: parent.width
        spacing: 14
        InfoBox { icon: ZvIcons.regular(0xF0EB); tone: "#7C3AED"; text: qsTr("Vous pourrez synchroniser automatiquement depuis vos factures et cotisations") }
        Grid {
            width: parent.width
            columns: width < 320 ? 1 : 2
            columnSpacing: 12
            rowSpacing: 12
            Amount { width: parent.columns === 2 ? (parent.width - 12) / 2 : parent.width; label: qsTr("Chiffre d'affaires (HT)") }
            Amount { width: parent.columns === 2 ? (parent.width - 12) / 2 : parent.width; label: qsTr("Charges / Achats (HT)") }
            Amount { width: parent.columns === 2 ? (parent.width - 12) / 2 : parent.width; label: qsTr("Frais professionnels") }
            Amount { width: parent.columns === 2 ? (parent.width - 12) / 2 : parent.width; label: qsTr("Cotisations sociales payées") }
        }
        Amount { label: qsTr("Autres déductions") }
        ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: root.manualHint; textStyle: ZvText.xxs("#EA580C") }
    }

    InfoBox {
        objectName: "taxWizardError"
        visible: wizard.hasSubmitError
        icon: ZvIcons.solid(0xF06A); tone: "#DC2626"; text: wizard.submitError
    }

    Item {
        width: parent.width
        height: next.implicitHeight
        ZvButton {
            objectName: "taxWizardPrevious"
            visible: wizard.step >= 2
            variant: ZvButtonVariant.Secondary
            label: qsTr("Précédent")
            icon: ZvIcons.solid(0xF060)
            enabled: !wizard.submitting
            onClicked: wizard.previous()
        }
        ZvButton {
            id: next
            objectName: "taxWizardNext"
            anchors.right: parent.right
            label: wizard.step < 3 ? qsTr("Suivant") : qsTr("Créer l'estimation")
            icon: wizard.step < 3 ? null : ZvIcons.solid(0xF1EC)
            trailingIcon: wizard.step < 3 ? ZvIcons.solid(0xF061) : null
            sending: wizard.submitting
            onClicked: wizard.step < 3 ? wizard.next() : wizard.submit()
        }
    }
}
