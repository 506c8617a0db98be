import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic as Controls
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The content of the filter modal: the six sections (status, date, amount, party, VAT period,
// validated) as a side list, or as small tabs on narrow windows, the shown section's controls,
// and the footer with the reset and "Appliquer les filtres" (closes with the new filters).
Item {
    id: root

    property string typeSlug: "invoices"
    property var initial
    property real maxAmount: 0
    property int oldestYear: 0
    readonly property alias modalState: modalState

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool narrow: windowWidth < 640

    objectName: "documentsFilterModal"
    width: parent ? parent.width : 720
    implicitHeight: body.height + footer.height + 1

    DocumentsFilterModalState {
        id: modalState
        objectName: "documentsFilterModalState"
        context: AppServices.pageContext
        typeSlug: root.typeSlug
        initial: root.initial
        maxAmount: root.maxAmount
        oldestYear: root.oldestYear
    }

    Item {
        id: body
        width: root.width
        height: root.narrow ? tabs.height + 12 + 330 : 350

        ZvTabs {
            id: tabs
            visible: root.narrow
            x: 12
            y: 12
            width: parent.width - 24
            size: ZvTabsSize.Sm
            tabs: modalState.sections.map(s => ({ label: s.title, icon: s.icon }))
            selectedIndex: modalState.section
            onChanged: (index) => modalState.section = index
        }

        Column {
            id: sideList
            visible: !root.narrow
            width: 220
            height: parent.height
            topPadding: 12
            spacing: 2
            Repeater {
                model: modalState.sections
                delegate: Rectangle {
                    id: sectionRow
                    required property var modelData
                    required property int index
                    readonly property bool current: modalState.section === index
                    objectName: "filterSection" + index
                    x: 8
                    width: 204
                    height: 40
                    radius: 10
                    color: current ? ZvTheme.accentSoft : sectionHover.hovered ? ZvTheme.hover : "transparent"
                    Row {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: sectionRow.modelData.icon; size: 14; color: sectionRow.current ? ZvTheme.accent : ZvTheme.textMuted }
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 130
                            elide: Text.ElideRight
                            text: sectionRow.modelData.title
                            textStyle: ZvText.s13(sectionRow.current ? ZvTheme.accentText : ZvTheme.textPrimary, sectionRow.current ? 600 : 500)
                        }
                    }
                    Rectangle {
                        visible: sectionRow.modelData.count > 0
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(20, sectionCount.implicitWidth + 10)
                        height: 20
                        radius: 10
                        color: ZvTheme.accent
                        ZvLabel { id: sectionCount; objectName: "sectionCount"; anchors.centerIn: parent; text: String(sectionRow.modelData.count); textStyle: ZvText.xs("white", 600) }
                    }
                    ZvHover { id: sectionHover; anchors.fill: parent; focusRadius: sectionRow.radius; onTapped: modalState.section = sectionRow.index }
                }
            }
        }
        Rectangle {
            visible: !root.narrow
            x: 220
            width: 1
            height: parent.height
            color: ZvTheme.divider
        }

        Flickable {
            id: scroller
            x: root.narrow ? 0 : 221
            y: root.narrow ? tabs.height + 12 : 0
            width: parent.width - x
            height: root.narrow ? 330 : parent.height
            contentWidth: width
            contentHeight: content.height + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Loader {
                id: content
                x: 16
                y: 16
                width: scroller.width - 32
                sourceComponent: [statusSection, dateSection, amountSection, partySection, periodSection, validatedSection][modalState.section]
            }
        }
    }

    Rectangle {
        id: footer
        y: body.height
        width: root.width
        height: 64
        color: "transparent"
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        ZvButton {
            objectName: "filterReset"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Réinitialiser les filtres")
            variant: ZvButtonVariant.Ghost
            size: ZvButtonSize.Sm
            icon: "fa-solid fa-rotate"
            onClicked: modalState.reset()
        }
        ZvButton {
            objectName: "filterApply"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Appliquer les filtres")
            size: ZvButtonSize.Sm
            onClicked: ZvOverlay.close(modalState.collect())
        }
    }

    component SearchField: ZvTextField {
        width: parent ? parent.width : 300
        prefixIcon: "fa-solid fa-magnifying-glass"
        dense: true
    }

    Component {
        id: statusSection
        Column {
            spacing: 14
            SearchField {
                placeholder: qsTr("Rechercher un statut...")
                text: modalState.statusQuery
                onChanged: (text) => modalState.statusQuery = text
            }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: modalState.statusChips
                    delegate: Rectangle {
                        id: statusChip
                        required property var modelData
                        objectName: "statusChip_" + modelData.key
                        width: statusRow.implicitWidth + 24
                        height: 32
                        radius: 16
                        color: modelData.color
                        border.width: modelData.chosen ? 2 : 0
                        border.color: "white"
                        opacity: modelData.chosen ? 1 : statusHover.hovered ? 0.9 : 0.7
                        scale: modelData.chosen || statusHover.hovered ? 1 : 0.95
                        Behavior on opacity { NumberAnimation { duration: 150 } }
                        Behavior on scale { NumberAnimation { duration: 150 } }
                        Row {
                            id: statusRow
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            ZvIcon { visible: statusChip.modelData.chosen; anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-check"; size: 11; color: "white" }
                            ZvLabel { anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: statusChip.modelData.label; textStyle: ZvText.xs("white", 600) }
                        }
                        ZvHover { id: statusHover; anchors.fill: parent; focusRadius: statusChip.radius; onTapped: modalState.toggleStatus(statusChip.modelData.key) }
                    }
                }
            }
        }
    }

    Component {
        id: dateSection
        Column {
            spacing: 14
            ZvLabel { text: qsTr("Année"); textStyle: ZvText.s13(ZvTheme.textMuted, 600) }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: modalState.years
                    delegate: Rectangle {
                        id: yearChip
                        required property var modelData
                        objectName: "yearChip_" + modelData.year
                        width: yearLabel.implicitWidth + 28
                        height: 32
                        radius: 16
                        color: modelData.selected ? ZvTheme.accent : yearHover.hovered ? ZvTheme.hover : ZvTheme.surfaceAlt
                        border.width: 1
                        border.color: modelData.selected ? ZvTheme.accent : ZvTheme.border
                        ZvLabel { id: yearLabel; anchors.centerIn: parent; text: String(yearChip.modelData.year); textStyle: ZvText.s13(yearChip.modelData.selected ? "white" : ZvTheme.textPrimary, 600) }
                        ZvHover { id: yearHover; anchors.fill: parent; focusRadius: yearChip.radius; onTapped: modalState.toggleYear(yearChip.modelData.year) }
                    }
                }
            }
            ZvFormGrid {
                width: parent.width
                columns: 2
                columnSpacing: 16
                minColumnsWidth: 560
                DateField { label: qsTr("Date de début"); value: modalState.filters.from === undefined ? null : modalState.filters.from; onChanged: (day) => modalState.setFrom(day) }
                DateField { label: qsTr("Date de fin"); value: modalState.filters.to === undefined ? null : modalState.filters.to; onChanged: (day) => modalState.setTo(day) }
            }
        }
    }

    Component {
        id: amountSection
        Column {
            spacing: 14
            Item {
                width: parent.width
                height: minText.implicitHeight
                ZvLabel { id: minText; objectName: "amountMinText"; text: qsTr("Montant minimum: ") + modalState.amountStartText; textStyle: ZvText.s13(ZvTheme.textPrimary, 500) }
                ZvLabel { anchors.right: parent.right; objectName: "amountMaxText"; text: qsTr("Montant maximum: ") + modalState.amountEndText; textStyle: ZvText.s13(ZvTheme.textPrimary, 500) }
            }
            Controls.RangeSlider {
                id: slider
                objectName: "amountSlider"
                width: parent.width
                from: 0
                to: modalState.sliderMax
                stepSize: modalState.step
                snapMode: Controls.RangeSlider.SnapAlways
                first.value: Math.max(0, Math.min(modalState.sliderMax, modalState.amountStart))
                second.value: Math.max(0, Math.min(modalState.sliderMax, modalState.amountEnd))
                first.onMoved: modalState.setAmountRange(first.value, second.value)
                second.onMoved: modalState.setAmountRange(first.value, second.value)
            }
            Item {
                width: parent.width
                height: 16
                Repeater {
                    model: modalState.scaleLabels
                    delegate: ZvLabel {
                        required property var modelData
                        required property int index
                        x: Math.max(0, Math.min(parent.width - implicitWidth, index / 4 * parent.width - implicitWidth / 2))
                        text: modelData
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
            }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: modalState.presets
                    delegate: Rectangle {
                        id: preset
                        required property var modelData
                        required property int index
                        objectName: "amountPreset" + index
                        width: presetLabel.implicitWidth + 24
                        height: 30
                        radius: 15
                        color: presetHover.hovered ? ZvTheme.accentSoft : ZvTheme.surfaceAlt
                        border.width: 1
                        border.color: ZvTheme.border
                        ZvLabel { id: presetLabel; anchors.centerIn: parent; text: preset.modelData.label; textStyle: ZvText.xs(ZvTheme.textPrimary, 600) }
                        ZvHover { id: presetHover; anchors.fill: parent; focusRadius: preset.radius; onTapped: modalState.applyPreset(preset.index) }
                    }
                }
            }
        }
    }

    Component {
        id: partySection
        Column {
            spacing: 10
            SearchField {
                placeholder: modalState.partyPlaceholder
                text: modalState.partyQuery
                onChanged: (text) => modalState.partyQuery = text
            }
            ZvSpinner { visible: modalState.loadingParties; size: 20 }
            Repeater {
                model: modalState.loadingParties ? null : modalState.parties
                delegate: ZvCheckbox {
                    required property var modelData
                    objectName: "partyCheck_" + modelData.id
                    label: modelData.label
                    value: modelData.checked
                    onToggled: modalState.toggleParty(modelData.id, modelData.label)
                }
            }
        }
    }

    Component {
        id: periodSection
        Column {
            spacing: 10
            SearchField {
                placeholder: qsTr("Rechercher une période...")
                text: modalState.periodQuery
                onChanged: (text) => modalState.periodQuery = text
            }
            Repeater {
                model: modalState.periods
                delegate: ZvCheckbox {
                    required property var modelData
                    objectName: "periodCheck_" + modelData.key
                    label: modelData.label
                    value: modelData.checked
                    onToggled: modalState.togglePeriod(modelData.key)
                }
            }
        }
    }

    Component {
        id: validatedSection
        Column {
            ZvCheckbox {
                objectName: "validatedCheck"
                label: qsTr("Uniquement les documents validés")
                value: modalState.filters.validated
                onToggled: (next) => modalState.setValidated(next)
            }
        }
    }
}
