import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Depreciations

// The depreciation wizard inside its modal: two numbered dots, then step 1 (a purchase document and one of its
// lines, or manual entry) or step 2 (the parameters, the "Formulaire incomplet" banner, back and save). The state
// searches, reads the lines and creates the asset; the modal closes with true after a creation.
Column {
    id: root

    property string currency: "€"
    property var excludedDocIds: []
    property var prefill: null
    readonly property alias wizardState: wizard
    readonly property color amber: "#D97706"
    readonly property color tint: ZvTheme.isDark ? "#24F59E0B" : "#FFFBEB"
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "depreciationWizard"
    width: parent ? parent.width : 640
    spacing: 16

    DepreciationWizardState {
        id: wizard
        context: AppServices.pageContext
        currency: root.currency
        excludedDocIds: root.excludedDocIds
        prefill: root.prefill
        onFinished: (created) => { if (root.request) root.request.close(created); }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0
        Repeater {
            model: 2
            Row {
                required property int index
                readonly property int stepNumber: index + 1
                Rectangle {
                    visible: index > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48; height: 2
                    color: wizard.step >= 2 ? root.amber : (ZvTheme.isDark ? "#2F3F5F" : "#E5E7EB")
                    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
                }
                Rectangle {
                    objectName: "depreciationWizardDot"
                    width: 28; height: 28; radius: 14
                    color: wizard.step === parent.stepNumber ? root.amber : wizard.step > parent.stepNumber ? "#F59E0B" : (ZvTheme.isDark ? "#2F3F5F" : "#E5E7EB")
                    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
                    ZvLabel {
                        anchors.centerIn: parent
                        text: String(parent.parent.stepNumber)
                        textStyle: ZvText.xs(wizard.step >= parent.parent.stepNumber ? "white" : "#9CA3AF", Font.Bold)
                    }
                }
            }
        }
    }

    // A change of step cross-fades in 200 ms.
    ZvCrossFade {
        objectName: "depreciationWizardSteps"
        width: parent.width
        key: String(wizard.step)
        duration: 200
        Loader {
            width: parent.width
            sourceComponent: wizard.step === 1 ? stepOne : stepTwo
        }
    }

    Component {
        id: stepOne
        Column {
            width: parent ? parent.width : 0
            spacing: 12
            ZvTabs {
                objectName: "depreciationWizardSource"
                // Narrower than both labels side by side (a phone): the two tabs share the width.
                fullWidth: parent.width < 440
                width: fullWidth ? parent.width : implicitWidth
                tabs: [{ label: qsTr("Sélectionner un document d'achat"), icon: ZvIcons.solid(0xF002) }, { label: qsTr("Saisie manuelle"), icon: ZvIcons.solid(0xF304) }]
                selectedIndex: wizard.manual ? 1 : 0
                onChanged: (index) => wizard.manual = index === 1
            }
            ZvLabel { visible: wizard.manual; text: qsTr("Saisie manuelle"); textStyle: ZvText.xs(ZvTheme.textMuted) }
            Rectangle {
                objectName: "depreciationWizardPicker"
                visible: !wizard.manual
                width: parent.width
                height: 40
                radius: 10
                color: ZvTheme.inputBg
                border.color: wizard.menuOpen ? root.amber : ZvTheme.inputBorder
                ZvLabel {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 44
                    text: wizard.docLabel.length > 0 ? wizard.docLabel : qsTr("Rechercher un achat...")
                    textFormat: Text.PlainText
                    textStyle: ZvText.sm(wizard.docLabel.length > 0 ? ZvTheme.textPrimary : ZvTheme.textMuted)
                    elide: Text.ElideRight
                }
                ZvIcon {
                    anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.solid(0xF078); size: 11; color: ZvTheme.textMuted
                    rotation: wizard.menuOpen ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
                ZvHover { anchors.fill: parent; focusRadius: parent.radius; onTapped: wizard.menuOpen = !wizard.menuOpen }
            }
            Column {
                visible: !wizard.manual && wizard.menuOpen
                width: parent.width
                spacing: 8
                ZvSearchBar {
                    objectName: "depreciationWizardSearch"
                    width: parent.width
                    height: 38
                    placeholder: qsTr("Rechercher un achat...")
                    debounce: 0
                    autofocus: true
                    onChanged: (text) => wizard.searchChanged(text)
                }
                Flickable {
                    width: parent.width
                    height: Math.min(220, Math.max(40, optionsColumn.implicitHeight))
                    contentHeight: optionsColumn.implicitHeight
                    clip: true
                    Column {
                        id: optionsColumn
                        width: parent.width
                        ZvSpinner { visible: wizard.searching && wizard.options.length === 0; anchors.horizontalCenter: parent.horizontalCenter }
                        ZvLabel { visible: !wizard.searching && wizard.options.length === 0; x: 12; text: "-"; textStyle: ZvText.sm(ZvTheme.textMuted) }
                        Repeater {
                            model: wizard.options
                            Rectangle {
                                id: option
                                required property var modelData
                                readonly property bool chosen: wizard.selectedDocId === modelData.id
                                objectName: "depreciationWizardOption"
                                width: optionsColumn.width
                                height: 48
                                radius: 8
                                color: chosen || optionHover.hovered ? root.tint : "transparent"
                                ZvHover { id: optionHover; anchors.fill: parent; focusRadius: option.radius; onTapped: wizard.selectDoc(option.modelData.id) }
                                Column {
                                    x: 12; anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 40
                                    ZvLabel { width: parent.width; text: option.modelData.label; textFormat: Text.PlainText; textStyle: ZvText.sm(option.chosen ? root.amber : ZvTheme.textPrimary, Font.DemiBold); elide: Text.ElideRight }
                                    ZvLabel { width: parent.width; text: option.modelData.detail; textFormat: Text.PlainText; textStyle: ZvText.xs11(ZvTheme.textMuted); elide: Text.ElideRight }
                                }
                                ZvIcon { visible: option.chosen; anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF00C); size: 12; color: root.amber }
                            }
                        }
                    }
                }
            }
            Column {
                visible: !wizard.manual && wizard.showLines
                width: parent.width
                spacing: 6
                ZvLabel { text: qsTr("ÉLÉMENT AMORTI"); textStyle: ZvText.upper(ZvTheme.textMuted, 10, 0.05, Font.DemiBold) }
                ZvSpinner { visible: wizard.linesLoading }
                Flickable {
                    visible: !wizard.linesLoading
                    width: parent.width
                    height: Math.min(170, linesColumn.implicitHeight)
                    contentHeight: linesColumn.implicitHeight
                    clip: true
                    Column {
                        id: linesColumn
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: [{ id: null, label: qsTr("Document entier"), amount: wizard.docTotal }].concat(wizard.lines)
                            Rectangle {
                                id: tile
                                required property var modelData
                                required property int index
                                readonly property bool chosen: index === 0 ? (wizard.selectedLineId === null || wizard.selectedLineId === undefined) : wizard.selectedLineId === modelData.id
                                objectName: "depreciationWizardLine"
                                width: linesColumn.width
                                height: 36
                                radius: 8
                                color: chosen ? root.tint : tileHover.hovered ? (ZvTheme.isDark ? "#12F59E0B" : "#FFFDF5") : "transparent"
                                border.color: chosen ? "#FBBF24" : tileHover.hovered ? "#FCD34D" : ZvTheme.border
                                ZvHover { id: tileHover; anchors.fill: parent; focusRadius: tile.radius; onTapped: wizard.selectLine(tile.index === 0 ? null : tile.modelData.id) }
                                ZvIcon { visible: tile.index === 0; x: 10; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF15C); size: 11; color: ZvTheme.textMuted }
                                ZvLabel { x: tile.index === 0 ? 28 : 10; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - amountLabel.width - 20; text: tile.modelData.label; textFormat: Text.PlainText; textStyle: ZvText.xs(ZvTheme.textPrimary); elide: Text.ElideRight; maximumLineCount: 1 }
                                ZvLabel { id: amountLabel; anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; text: DepreciationFormats.money(tile.modelData.amount, wizard.currency); textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold) }
                            }
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: next.implicitHeight
                ZvButton {
                    id: next
                    objectName: "depreciationWizardNext"
                    anchors.right: parent.right
                    label: qsTr("Paramètres")
                    color: root.amber
                    trailingIcon: ZvIcons.solid(0xF054)
                    onClicked: wizard.step = 2
                }
            }
        }
    }

    Component {
        id: stepTwo
        Column {
            spacing: 14
            Rectangle {
                objectName: "depreciationWizardBand"
                visible: !wizard.manual && wizard.docLabel.length > 0
                width: parent.width
                height: visible ? 40 : 0
                radius: 10
                color: root.tint
                Row {
                    x: 12; anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF15C); size: 12; color: DepreciationFormats.accent(ZvTheme.isDark) }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: wizard.docLabel; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium); elide: Text.ElideRight }
                }
            }
            ZvTextField {
                objectName: "depreciationWizardName"
                width: parent.width
                label: qsTr("Description du bien"); required: true
                placeholder: qsTr("Ex: MacBook Pro 16\"")
                text: wizard.name
                onChanged: (text) => wizard.name = text
            }
            ZvFormGrid {
                width: parent.width
                columns: 2
                minColumnsWidth: 300
                ZvSelect {
                    objectName: "depreciationWizardCategory"
                    label: qsTr("Catégorie"); required: true
                    items: DepreciationFormats.categories().map((c) => ({ value: c.key, label: c.label, icon: c.icon }))
                    value: wizard.category
                    onChanged: (value) => { if (value) wizard.category = String(value); }
                }
                ZvSelect {
                    objectName: "depreciationWizardMethod"
                    label: qsTr("Méthode")
                    items: [{ value: "linear", label: qsTr("Linéaire") }, { value: "declining_balance", label: qsTr("Dégressif") }]
                    value: wizard.method
                    onChanged: (value) => { if (value) wizard.method = String(value); }
                }
                ZvTextField {
                    objectName: "depreciationWizardCost"
                    label: qsTr("Coût d'acquisition (HT)"); required: true; placeholder: "0,00"; suffixText: wizard.currency
                    inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
                    text: wizard.costText
                    onChanged: (text) => wizard.costText = text
                }
                ZvTextField {
                    objectName: "depreciationWizardResidual"
                    label: qsTr("Valeur résiduelle"); placeholder: "0,00"; suffixText: wizard.currency
                    inputMethodHints: Qt.ImhFormattedNumbersOnly; inputFilters: ZvSchedule.decimalInput
                    text: wizard.residualText
                    onChanged: (text) => wizard.residualText = text
                }
            }
            ZvFormGrid {
                width: parent.width
                columns: 3
                minColumnsWidth: 460
                OpsDateField {
                    label: qsTr("Date d'acquisition"); required: true; placeholder: "jj-mm-aaaa"
                    value: wizard.acquisitionDate
                    onChanged: (day) => wizard.acquisitionDate = day
                }
                OpsDateField {
                    label: qsTr("Début amortissement"); required: true; placeholder: "jj-mm-aaaa"
                    value: wizard.startDate
                    onChanged: (day) => wizard.startDate = day
                }
                ZvSelect {
                    objectName: "depreciationWizardLife"
                    label: qsTr("Durée d'amortissement"); required: true
                    items: wizard.lifeChoices
                    value: wizard.usefulLifeYears
                    onChanged: (value) => { if (value) wizard.usefulLifeYears = Number(value); }
                }
            }
            ZvTextArea {
                width: parent.width
                label: qsTr("Notes")
                placeholder: qsTr("Notes facultatives...")
                minLines: 2
                maxLines: 4
                initialValue: wizard.notes
                onChanged: (text) => wizard.notes = text
            }
            ZvBanner {
                objectName: "depreciationWizardError"
                visible: wizard.saveError.length > 0
                width: parent.width
                variant: ZvBannerVariant.Danger
                title: qsTr("Formulaire incomplet")
                message: wizard.saveError
                icon: ZvIcons.solid(0xF06A)
            }
            Row {
                width: parent.width
                spacing: 12
                ZvButton {
                    objectName: "depreciationWizardBack"
                    width: (parent.width - 12) / 2
                    label: qsTr("Document source")
                    variant: ZvButtonVariant.Secondary
                    icon: ZvIcons.solid(0xF053)
                    enabled: !wizard.saving
                    onClicked: wizard.step = 1
                }
                ZvButton {
                    objectName: "depreciationWizardSave"
                    width: (parent.width - 12) / 2
                    label: qsTr("Enregistrer")
                    color: root.amber
                    icon: ZvIcons.solid(0xF00C)
                    sending: wizard.saving
                    onClicked: wizard.save()
                }
            }
        }
    }
}
