import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The body of "Justifier la ligne": a free reason, the payment of one VAT declaration or a payment against the VAT
// balance. Closes with true once saved.
Item {
    id: root

    property var lineId: 0
    property real amount: 0
    property bool incoming: false
    property string justification
    property string mode

    implicitWidth: 560
    implicitHeight: column.implicitHeight

    BankJustifyState {
        id: st
        objectName: "bankJustifyState"
        context: AppServices.pageContext
        lineId: root.lineId
        amount: root.amount
        incoming: root.incoming
        justification: root.justification
        mode: root.mode
        onSaved: root.ZvOverlay.close(true)
    }

    Column {
        id: column
        width: parent.width
        spacing: 0

        ZvTabs {
            objectName: "bankJustifyTabs"
            width: parent.width
            fullWidth: true
            size: ZvTabsSize.Md
            tabs: [{ label: qsTr("Motif") }, { label: qsTr("Déclaration TVA") }, { label: qsTr("Solde TVA") }]
            selectedIndex: st.tab
            onChanged: (index) => st.selectTab(index)
        }

        Item {
            width: parent.width
            height: content.implicitHeight + 40
            Column {
                id: content
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 8

                // ---- "Motif" ----
                Column {
                    visible: st.tab === 0
                    width: parent.width
                    spacing: 8
                    ZvUpperText { caption: qsTr("Motif de la justification") }
                    ZvTextField {
                        objectName: "bankJustifyMotif"
                        width: parent.width
                        placeholder: qsTr("Ex : frais bancaires du trimestre")
                        maxLength: 120
                        autofocus: st.tab === 0
                        text: st.motif
                        onChanged: (text) => st.motif = text
                        onSubmitted: st.save()
                    }
                    Flow {
                        width: parent.width
                        spacing: 6
                        Repeater {
                            model: st.presets
                            Rectangle {
                                id: preset
                                required property string modelData
                                objectName: "bankJustifyPreset"
                                width: presetLabel.implicitWidth + 20
                                height: 26
                                radius: 13
                                color: ZvTheme.isDark ? "#26F59E0B" : "#FFFEF3C7"
                                border.color: ZvTheme.isDark ? "#66F59E0B" : "#FFFCD34D"
                                ZvLabel { id: presetLabel; anchors.centerIn: parent; text: preset.modelData; textStyle: ZvText.sans(ZvTheme.isDark ? "#FFFCD34D" : "#FFB45309", 12, 600) }
                                ZvHover { anchors.fill: parent; focusRadius: 13; onTapped: st.motif = preset.modelData }
                            }
                        }
                    }
                }

                // ---- "Déclaration TVA" ----
                ZvDotsLoader { visible: st.tab !== 0 && !st.optionsLoaded; anchors.horizontalCenter: parent.horizontalCenter; height: 160 }
                Column {
                    visible: st.tab === 1 && st.optionsLoaded
                    width: parent.width
                    spacing: 8
                    ZvUpperText { caption: qsTr("Déclaration à régler") }
                    ZvSelect {
                        objectName: "bankJustifyDeclaration"
                        width: parent.width
                        items: st.declarationChoices
                        value: st.declarationId === undefined ? null : st.declarationId
                        placeholder: qsTr("Sélectionner...")
                        menuMaxHeight: 320
                        emptyText: qsTr("Aucune déclaration")
                        onChanged: (value) => st.chooseDeclaration(value)
                    }
                    ZvUpperText { caption: qsTr("Montant imputé") }
                    ZvTextField {
                        objectName: "bankJustifyDeclarationAmount"
                        width: parent.width
                        suffixText: "€"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: st.declarationAmount
                        onChanged: (text) => st.declarationAmount = text
                    }
                    ZvLabel { objectName: "bankJustifyRemaining"; text: st.remainingHint; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    Rectangle {
                        objectName: "bankJustifyPenalties"
                        visible: st.penalties > 0
                        width: parent.width
                        height: penaltyRow.implicitHeight + 20
                        radius: 10
                        color: ZvTheme.isDark ? "#1FF59E0B" : "#FFFFFBEB"
                        border.color: ZvTheme.isDark ? "#55F59E0B" : "#FFFDE68A"
                        Row {
                            id: penaltyRow
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF0E3); size: 16; color: "#FFD97706" }
                            Column {
                                spacing: 2
                                ZvLabel { text: qsTr("AMENDES ET INTÉRÊTS DE RETARD"); textStyle: ZvText.sans("#FFD97706", 10, 700) }
                                ZvLabel { objectName: "bankJustifyPenaltiesAmount"; text: st.penaltiesText; textStyle: ZvText.sans(ZvTheme.textPrimary, 15, 700) }
                                ZvLabel { width: content.width - 60; wrapMode: Text.Wrap; text: st.gapText; textStyle: ZvText.xs(ZvTheme.textMuted) }
                            }
                        }
                    }
                }

                // ---- "Solde TVA" ----
                Column {
                    visible: st.tab === 2 && st.optionsLoaded
                    width: parent.width
                    spacing: 8
                    Rectangle {
                        width: parent.width
                        height: balanceColumn.implicitHeight + 24
                        radius: 12
                        color: ZvTheme.isDark ? "#267C3AED" : "#FFF5F3FF"
                        border.color: ZvTheme.isDark ? "#667C3AED" : "#FFDDD6FE"
                        Column {
                            id: balanceColumn
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            ZvLabel { text: qsTr("SOLDE TVA"); textStyle: ZvText.sans("#FF7C3AED", 10, 700) }
                            ZvLabel { objectName: "bankJustifyBalance"; text: st.balanceText; textStyle: ZvText.sans(ZvTheme.textPrimary, 22, 800) }
                            ZvLabel { text: st.dueText; textStyle: ZvText.xs(ZvTheme.textMuted) }
                        }
                    }
                    ZvUpperText { caption: qsTr("Montant imputé") }
                    ZvTextField {
                        objectName: "bankJustifyBalanceAmount"
                        width: parent.width
                        suffixText: "€"
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: st.balanceAmount
                        onChanged: (text) => st.balanceAmount = text
                    }
                    Repeater {
                        model: st.allocation
                        Item {
                            id: allocationRow
                            required property var modelData
                            objectName: "bankJustifyAllocationRow"
                            width: content.width
                            height: 24
                            readonly property color tint: modelData.unassigned ? "#FFD97706" : ZvTheme.textPrimary
                            ZvLabel { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 120; elide: Text.ElideRight; text: allocationRow.modelData.label; textStyle: ZvText.sans(allocationRow.tint, 13) }
                            ZvLabel { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: allocationRow.modelData.amountText; textStyle: ZvText.sans(allocationRow.tint, 13, 600) }
                        }
                    }
                }
            }
        }

        // Room for the footer, which is drawn over the column so it can stay in view.
        Item { id: footerSpace; width: parent.width; height: footer.height }
    }

    // The panel scrolling this body when it is taller than the window allows (the phone sheet): the footer sticks to
    // the bottom of its view instead of scrolling away under the content.
    property Item scroller: null
    property real scrollerOffset: 0
    Component.onCompleted: {
        for (let p = root.parent; p; p = p.parent) {
            if (p.contentY !== undefined && p.contentItem !== undefined) {
                root.scroller = p;
                root.scrollerOffset = root.mapToItem(p.contentItem, 0, 0).y;
                break;
            }
        }
    }

    Item {
        id: footer
        readonly property bool narrow: width < 460
        width: parent.width
        y: root.scroller ? Math.min(footerSpace.y, root.scroller.contentY + root.scroller.height - root.scrollerOffset - height) : footerSpace.y
        height: (narrow ? (errorLabel.visible ? errorLabel.implicitHeight + 12 : 0) + 60 : Math.max(60, errorLabel.implicitHeight + 24)) + 1
        Rectangle { anchors.fill: parent; color: ZvTheme.surface }
        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
        // The error sits beside the buttons on a wide panel and above them on a narrow one, where both do not fit.
        ZvLabel {
            id: errorLabel
            objectName: "bankJustifyError"
            visible: text.length > 0
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: footer.narrow ? parent.right : buttons.left
            anchors.rightMargin: footer.narrow ? 20 : 8
            y: footer.narrow ? 13 : 1 + (footer.height - 1 - implicitHeight) / 2
            wrapMode: Text.Wrap
            text: st.saveError
            textStyle: ZvText.sm("#FFDC2626")
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 20
            y: footer.narrow ? footer.height - 60 + (60 - height) / 2 : 1 + (footer.height - 1 - height) / 2
            spacing: 8
            ZvButton { objectName: "bankJustifyClose"; label: qsTr("Fermer"); variant: ZvButtonVariant.Secondary; onClicked: root.ZvOverlay.dismiss() }
            ZvButton { objectName: "bankJustifySave"; label: qsTr("Enregistrer"); color: "#FF7C3AED"; loading: st.saving; onClicked: st.save() }
        }
    }
}
