import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Integrations

// The accounting-mail body: sending rules, format, automatic or deferred sending, the period sync and the footer in
// one card, then the history card; without record only the inactive card with "Installer".
Column {
    id: root

    required property IntegrationDetailState detail
    readonly property alias viewState: view
    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)
    readonly property var digitsOnly: ({ filter: function(text) { return text.replace(/[^0-9]/g, ""); } })

    objectName: "accountingIntegrationView"
    spacing: 20

    AccountingViewState {
        id: view
        objectName: "accountingViewState"
        context: AppServices.pageContext
        detail: root.detail
        onChanged: root.detail.load()
    }

    ZvCard {
        objectName: "accountingInactive"
        visible: !view.hasRecord
        width: parent.width
        ZvEmptyState {
            width: parent.width
            icon: ZvIcons.solid(0xF1E6)
            title: qsTr("Cette intégration n'est pas active")
            message: qsTr("Installez ou réactivez {name} pour configurer l'envoi de vos documents à votre comptable.").replace("{name}", view.name)
            action: Component {
                ZvButton { label: qsTr("Installer"); icon: ZvIcons.solid(0x2B); variant: ZvButtonVariant.Gradient; pill: true; onClicked: view.webOnly("Installer") }
            }
        }
    }

    ZvCard {
        visible: view.hasRecord
        width: parent.width
        padding: 0
        Column {
            width: parent.width

            // 1. the rules
            Item {
                width: parent.width
                height: rulesBlock.implicitHeight + 40
                IntegrationSection {
                    id: rulesBlock
                    x: 20; y: 20
                    width: parent.width - 40
                    icon: ZvIcons.solid(0xF0E0)
                    title: "Adresses comptables"
                    ZvLabel { visible: view.ruleCount === 0; text: qsTr("Aucune adresse comptable configurée."); textStyle: ZvText.sm(ZvTheme.textMuted) }
                    Column {
                        width: parent.width
                        spacing: 12
                        Repeater {
                            model: view.rules
                            Rectangle {
                                id: ruleCard
                                required property var modelData
                                required property int index
                                objectName: "accountingRule"
                                property string typed: modelData.email
                                readonly property bool complete: typed.trim().length > 0 && modelData.types.length > 0
                                width: parent.width
                                height: ruleColumn.implicitHeight + 28
                                radius: 12
                                border.width: 2
                                border.color: complete ? ZvTheme.accent : ZvTheme.border
                                color: complete ? ZvTheme.accentSoft : "transparent"
                                Column {
                                    id: ruleColumn
                                    x: 14; y: 14
                                    width: parent.width - 28
                                    spacing: 10
                                    Row {
                                        width: parent.width
                                        spacing: 10
                                        Rectangle {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 26; height: 26; radius: 13
                                            color: ZvTheme.accent
                                            ZvLabel { anchors.centerIn: parent; text: String(ruleCard.index + 1); textStyle: ZvText.tiny("white", 700) }
                                        }
                                        ZvTextField {
                                            width: parent.width - 26 - 36 - 20
                                            label: qsTr("Email comptable")
                                            placeholder: "comptable@fiduciaire.be"
                                            inputMethodHints: Qt.ImhEmailCharactersOnly
                                            text: ruleCard.modelData.email
                                            onChanged: (text) => { ruleCard.typed = text; view.setRuleEmail(ruleCard.index, text); }
                                        }
                                        ZvIconButton {
                                            anchors.bottom: parent.bottom
                                            icon: ZvIcons.solid(0xF1F8)
                                            iconColor: "#EF4444"
                                            tooltip: qsTr("Supprimer")
                                            onClicked: view.removeRule(ruleCard.index)
                                        }
                                    }
                                    Flow {
                                        width: parent.width
                                        spacing: 6
                                        Repeater {
                                            model: view.types
                                            Rectangle {
                                                id: toggle
                                                required property var modelData
                                                readonly property bool on: ruleCard.modelData.types.indexOf(modelData.slug) >= 0
                                                width: toggleRow.implicitWidth + 20
                                                height: 28
                                                radius: 8
                                                color: on ? ZvTheme.accentSoft : ZvTheme.surfaceAlt
                                                border.width: 1
                                                border.color: on ? ZvTheme.accent : ZvTheme.border
                                                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                                                ZvHover { anchors.fill: parent; onTapped: view.toggleRuleType(ruleCard.index, toggle.modelData.slug) }
                                                Row {
                                                    id: toggleRow
                                                    anchors.centerIn: parent
                                                    spacing: 6
                                                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: toggle.on ? ZvIcons.solid(0xF14A) : ZvIcons.regular(0xF0C8); size: 12; color: toggle.on ? ZvTheme.accent : ZvTheme.textMuted }
                                                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: toggle.modelData.label; textStyle: ZvText.xs(toggle.on ? ZvTheme.accentText : ZvTheme.textSecondary, 600) }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Item { width: 1; height: 12 }
                    Rectangle {
                        objectName: "accountingAddRule"
                        width: parent.width
                        height: 44
                        radius: 12
                        color: addHover.hovered ? ZvTheme.accentSoft : "transparent"
                        border.width: 1
                        border.color: ZvTheme.border
                        ZvHover { id: addHover; anchors.fill: parent; focusRadius: 12; onTapped: view.addRule() }
                        Row {
                            anchors.centerIn: parent
                            spacing: 8
                            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0x2B); size: 12; color: ZvTheme.accent }
                            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Ajouter une adresse comptable"); textStyle: ZvText.sm(ZvTheme.accentText, 600) }
                        }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

            // 2. the format
            Item {
                width: parent.width
                height: optionsBlock.implicitHeight + 40
                IntegrationSection {
                    id: optionsBlock
                    x: 20; y: 20
                    width: parent.width - 40
                    icon: ZvIcons.solid(0xF1C9)
                    title: "Options d'envoi"
                    AccountingOptionRow {
                        width: parent.width
                        title: "Format des pièces"
                        subtitle: "XML (facture électronique) par défaut · le PDF est joint automatiquement uniquement si aucun XML n'est disponible"
                        control: Component { ZvBadge { text: qsTr("XML → PDF auto"); variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm } }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

            // 3. automatic or deferred sending
            Item {
                width: parent.width
                height: sendingBlock.implicitHeight + 40
                IntegrationSection {
                    id: sendingBlock
                    x: 20; y: 20
                    width: parent.width - 40
                    icon: view.deferred ? ZvIcons.regular(0xF017) : ZvIcons.solid(0xF0E7)
                    title: view.deferred ? "Cadence d'envoi différé" : "Envoi automatique"
                    ZvLabel {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: view.deferred ? qsTr("Les documents sont regroupés et envoyés automatiquement en un seul lot à la fréquence choisie (au lieu d'un envoi immédiat à la finalisation).")
                                            : qsTr("Envoie chaque document au comptable un nombre de jours défini après sa création. Particularité factures & notes de crédit : le délai démarre à leur envoi à Peppol/B2BRouter, et uniquement si elles y ont été envoyées.")
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                    Item { width: 1; height: 12 }
                    Column {
                        visible: !view.deferred
                        width: parent.width
                        spacing: 12
                        AccountingOptionRow {
                            width: parent.width
                            title: "Activer l'envoi automatique"
                            subtitle: "Désactivé : envoi manuel ou groupé uniquement"
                            control: Component { ZvSwitch { objectName: "accountingAutoSend"; value: view.autoSendEnabled; onChanged: (value) => view.autoSendEnabled = value } }
                        }
                        ZvLabel { text: qsTr("Délai avant envoi"); textStyle: ZvText.sm(ZvTheme.textPrimary, 500) }
                        Flow {
                            width: parent.width
                            spacing: 10
                            ZvTextField {
                                width: 96
                                text: view.days
                                maxLength: 3
                                inputMethodHints: Qt.ImhDigitsOnly
                                inputFilters: [root.digitsOnly]
                                onChanged: (text) => view.days = text
                            }
                            ZvLabel { height: 40; verticalAlignment: Text.AlignVCenter; width: Math.min(implicitWidth, parent.width); wrapMode: Text.Wrap; text: qsTr("jour(s) après création, ou après envoi Peppol pour factures & notes de crédit"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                        }
                    }
                    Grid {
                        visible: view.deferred
                        width: parent.width
                        columns: root.mobile ? 1 : 2
                        columnSpacing: 12
                        rowSpacing: 12
                        ZvSelect {
                            width: root.mobile ? parent.width : (parent.width - 12) / 2
                            label: qsTr("Fréquence")
                            placeholder: qsTr("Sélectionner...")
                            searchPlaceholder: qsTr("Rechercher...")
                            emptyText: qsTr("Aucun résultat")
                            items: [
                                { value: "daily", label: qsTr("Quotidien") },
                                { value: "weekly", label: qsTr("Hebdomadaire (lundi)") },
                                { value: "monthly", label: qsTr("Mensuel (1er du mois)") }
                            ]
                            value: view.frequency
                            onChanged: (value) => view.frequency = value === null || value === undefined ? "" : value
                        }
                        ZvTextField {
                            width: root.mobile ? parent.width : (parent.width - 12) / 2
                            label: qsTr("Heure d'envoi (UTC)")
                            text: view.hour
                            maxLength: 2
                            inputMethodHints: Qt.ImhDigitsOnly
                            inputFilters: [root.digitsOnly]
                            onChanged: (text) => view.hour = text
                        }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

            // 4. the period sync
            Item {
                width: parent.width
                height: periodBlock.implicitHeight + 40
                IntegrationSection {
                    id: periodBlock
                    x: 20; y: 20
                    width: parent.width - 40
                    icon: ZvIcons.regular(0xF133)
                    title: "Clôture TVA : envoyer une période"
                    Component.onCompleted: view.showPeriods()
                    ZvLabel {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr("Envoie tous les documents non transmis jusqu'à la fin de la période choisie, retards des périodes précédentes inclus (rangés par trimestre dans les ZIP).")
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                    Item { width: 1; height: 12 }
                    Flow {
                        width: parent.width
                        spacing: 6
                        Repeater {
                            model: view.periods
                            Rectangle {
                                id: periodChip
                                required property var modelData
                                objectName: "accountingPeriod_" + modelData.key
                                width: periodText.implicitWidth + 20
                                height: 28
                                radius: 14
                                color: modelData.selected ? ZvTheme.accent : ZvTheme.surfaceAlt
                                border.width: 1
                                border.color: modelData.selected ? ZvTheme.accent : ZvTheme.border
                                ZvHover { anchors.fill: parent; focusRadius: 14; onTapped: view.choosePeriod(periodChip.modelData.key) }
                                ZvLabel { id: periodText; anchors.centerIn: parent; text: periodChip.modelData.label; textStyle: ZvText.xs(periodChip.modelData.selected ? "white" : ZvTheme.textSecondary, 600) }
                            }
                        }
                    }
                    Item { width: 1; height: 12 }
                    Flow {
                        width: parent.width
                        spacing: 14
                        Repeater {
                            model: [{ slug: "invoices", label: qsTr("Ventes") }, { slug: "purchases", label: qsTr("Achats") }, { slug: "credit-notes", label: qsTr("Notes de crédit") }]
                            Item {
                                id: kind
                                required property var modelData
                                readonly property bool on: view.periodTypes.indexOf(modelData.slug) >= 0
                                width: kindRow.implicitWidth
                                height: kindRow.implicitHeight
                                Row {
                                    id: kindRow
                                    spacing: 6
                                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: kind.on ? ZvIcons.solid(0xF14A) : ZvIcons.regular(0xF0C8); size: 13; color: kind.on ? ZvTheme.accent : ZvTheme.textMuted }
                                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: kind.modelData.label; textStyle: ZvText.sm(ZvTheme.textPrimary) }
                                }
                                ZvHover { anchors.fill: parent; focusRadius: 4; onTapped: view.togglePeriodType(kind.modelData.slug) }
                            }
                        }
                    }
                    Item { width: 1; height: 12 }
                    Flow {
                        width: parent.width
                        spacing: 12
                        ZvButton {
                            objectName: "accountingPeriodSend"
                            label: view.periodSending ? qsTr("Envoi en cours…") : qsTr("Synchroniser maintenant")
                            icon: ZvIcons.regular(0xF1D8)
                            variant: ZvButtonVariant.Gradient
                            pill: true
                            size: ZvButtonSize.Sm
                            enabled: !view.periodSending && view.periodTypes.length > 0
                            onClicked: view.periodSend()
                        }
                        ZvLabel { objectName: "accountingPreview"; width: Math.min(implicitWidth, parent.width); topPadding: 7; wrapMode: Text.Wrap; text: view.preview; textStyle: ZvText.sm(ZvTheme.textMuted) }
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

            // 5. the footer
            Item {
                width: parent.width
                height: footer.height + 40
                Item {
                    id: footer
                    x: 20; y: 20
                    width: parent.width - 40
                    height: root.mobile ? leftButtons.height + 12 + saveButton.height : Math.max(leftButtons.height, saveButton.height)
                    Flow {
                        id: leftButtons
                        width: root.mobile ? parent.width : parent.width - saveButton.width - 12
                        spacing: 8
                        ZvButton { label: qsTr("Envoyer un test"); icon: ZvIcons.regular(0xF1D8); variant: ZvButtonVariant.Secondary; tooltip: qsTr("Disponible sur le web"); onClicked: view.webOnly("Envoyer un test") }
                        ZvButton { objectName: "accountingBatch"; label: qsTr("Envoi groupé"); icon: ZvIcons.solid(0xF674); variant: ZvButtonVariant.Secondary; loading: view.batchSending; enabled: !view.batchSending; onClicked: view.batchSend() }
                    }
                    ZvButton {
                        id: saveButton
                        objectName: "accountingSave"
                        x: root.mobile ? 0 : parent.width - width
                        y: root.mobile ? leftButtons.height + 12 : 0
                        width: root.mobile ? parent.width : implicitWidth
                        fullWidth: root.mobile
                        label: qsTr("Sauvegarder")
                        icon: ZvIcons.regular(0xF0C7)
                        variant: ZvButtonVariant.Gradient
                        pill: true
                        loading: view.saving
                        enabled: !view.saving
                        onClicked: view.save()
                    }
                }
            }
        }
    }

    ZvCard {
        visible: view.hasRecord
        width: parent.width
        padding: 20
        IntegrationSection {
            width: parent.width
            icon: ZvIcons.solid(0xF1DA)
            title: "Historique des envois"
            AccountingStats { width: parent.width; tiles: view.statsTiles }
            Item { width: 1; height: 14 }
            ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: qsTr("Le détail des envois (filtres, renvoi, sélection de documents) est disponible sur la version web."); textStyle: ZvText.xs(ZvTheme.textMuted) }
            Item { width: 1; height: 10 }
            ZvButton { label: qsTr("Voir l'historique sur le web"); icon: ZvIcons.solid(0xF08E); variant: ZvButtonVariant.Secondary; size: ZvButtonSize.Sm; onClicked: view.openHistory() }
        }
    }
}
