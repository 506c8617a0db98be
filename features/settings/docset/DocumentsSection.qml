import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The documents section: the card of the document types (grid of type cards, then the panel of the
// chosen type) and the card of the payment terms and automatic reminders.
Column {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property alias docs: docs

    objectName: "documentsSection"
    spacing: 24

    DocumentsSectionState {
        id: docs
        objectName: "documentsSectionState"
        context: AppServices.pageContext
    }
    Component.onDestruction: docs.leave()

    SettingsSectionShell {
        width: parent.width
        icon: ZvIcons.solid(0xF15B)
        title: qsTr("Modèles de documents")
        subtitle: qsTr("Choisissez le modèle de document par défaut et configurez les options de génération, d’envoi et d’affichage pour chaque type de document.")

        Loader {
            width: parent.width
            sourceComponent: docs.loading ? loadingBody : (docs.hasError ? errorBody : (docs.entries.count === 0 ? emptyBody : typesBody))
        }
    }

    SettingsSectionShell {
        width: parent.width
        icon: ZvIcons.regular(0xF133)
        title: qsTr("Echéances & Rappels")
        subtitle: qsTr("Configurez les délais de paiement et les rappels automatiques pour vos documents.")

        ZvFormGrid {
            width: parent.width
            columnSpacing: 24
            rowSpacing: 20
            minColumnsWidth: 640
            SettingsTextField { controller: root.controller; key: "payment_due_days"; webOnly: true; inputMethodHints: Qt.ImhDigitsOnly
                label: qsTr("Date d'échéance par défaut"); suffixText: qsTr("jours"); placeholder: "30"
                help: qsTr("Nombre de jours à ajouter à la date du document pour calculer la date d'échéance.") }
            SettingsTextField { controller: root.controller; key: "reminder_days_first"; webOnly: true; inputMethodHints: Qt.ImhDigitsOnly
                label: qsTr("Premier rappel"); suffixText: qsTr("jours"); placeholder: "7"
                help: qsTr("Nombre de jours après la date d'échéance pour envoyer le premier rappel.") }
            SettingsTextField { controller: root.controller; key: "reminder_days_interval"; webOnly: true; inputMethodHints: Qt.ImhDigitsOnly
                label: qsTr("Intervalle entre rappels"); suffixText: qsTr("jours"); placeholder: "14"
                help: qsTr("Nombre de jours entre chaque rappel suivant, tant que le paiement n'est pas reçu.") }
            SettingsTextField { controller: root.controller; key: "max_reminders"; webOnly: true; inputMethodHints: Qt.ImhDigitsOnly
                label: qsTr("Nombre maximum de rappels"); suffixText: qsTr("fois"); placeholder: "3"
                help: qsTr("Une mise en demeure sera générée automatiquement lorsque ce nombre est atteint.") }
        }
        Item { width: 1; height: 20 }
        ZvDivider { width: parent.width }
        Item { width: 1; height: 16 }
        ZvLabel { text: qsTr("AUTOMATISATION"); textStyle: ZvText.sans(ZvTheme.textMuted, 11, 600, 0, 0.8) }
        Item { width: 1; height: 12 }
        Loader {
            width: parent.width
            sourceComponent: docs.loading ? loadingBody : remindersBody
        }
        Item { width: 1; height: 16 }
        Rectangle {
            width: parent.width
            height: notice.implicitHeight + 24
            radius: 12
            color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.12) : "#FFFFFBEB"
            border.color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.35) : "#FFFDE68A"
            ZvIcon { id: noticeIcon; x: 12; y: 13; icon: ZvIcons.solid(0xF05A); size: 14; color: "#FFD97706" }
            ZvLabel {
                id: notice
                x: 34
                y: 12
                width: parent.width - 46
                wrapMode: Text.WordWrap
                text: qsTr("Lorsque le nombre maximum de rappels est atteint sans paiement, une mise en demeure sera automatiquement générée et envoyée au client.")
                textStyle: ZvText.xs(ZvTheme.isDark ? "#FFFCD34D" : "#FF92400E")
            }
        }
    }

    Component { id: loadingBody; ZvLoadingState { text: qsTr("Chargement...") } }
    Component { id: errorBody; OpsErrorState { objectName: "documentsError"; message: docs.error; onRetryRequested: docs.load() } }
    Component {
        id: emptyBody
        ZvEmptyState {
            icon: ZvIcons.solid(0xF15B)
            title: qsTr("Aucun type de document")
            message: qsTr("Les types de documents de votre entreprise apparaîtront ici dès qu'ils seront disponibles.")
        }
    }
    Component {
        id: typesBody
        Column {
            id: typesColumn
            width: parent ? parent.width : 0
            spacing: 24
            readonly property int columns: docs.typeColumns(width)
            // A number: it changes only when another type becomes current, not on every save.
            readonly property real shownId: docs.current.id !== undefined ? docs.current.id : -1
            readonly property real cardWidth: (width - 12 * (columns - 1)) / columns
            Flow {
                objectName: "documentTypeGrid"
                width: parent.width
                spacing: 12
                Repeater {
                    model: docs.entries
                    DocTypeCard {
                        required property var modelData
                        width: typesColumn.cardWidth
                        label: modelData.label
                        current: docs.current.id === modelData.id
                        active: modelData.active
                        onActivated: docs.choose(modelData.id)
                    }
                }
            }
            // Keyed by the type: another type builds a fresh panel whose fields start from its settings.
            Repeater {
                model: [typesColumn.shownId]
                DocTypePanel {
                    width: typesColumn.width
                    docs: root.docs
                    pageState: root.pageState
                }
            }
        }
    }
    Component {
        id: remindersBody
        Column {
            width: parent ? parent.width : 0
            spacing: 12
            DocToggleRow {
                width: parent.width
                key: "auto_send"
                icon: ZvIcons.solid(0xF1D8)
                iconColor: "#FF6366F1"
                title: qsTr("Envoi automatique des rappels")
                description: qsTr("Les rappels seront envoyés automatiquement selon les délais configurés. Si désactivé, vous pourrez les envoyer manuellement.")
                value: !!docs.reminders.auto_send
                interactive: !docs.hasError
                onToggled: (v) => docs.saveReminder("auto_send", v)
            }
            DocToggleRow {
                width: parent.width
                key: "auto_formal_notice"
                icon: ZvIcons.solid(0xF0E3)
                iconColor: "#FFEF4444"
                switchColor: "#FFEF4444"
                title: qsTr("Mise en demeure automatique")
                description: qsTr("Génère et envoie automatiquement une mise en demeure lorsque le nombre maximum de rappels est atteint.")
                value: !!docs.reminders.auto_formal_notice
                interactive: !docs.hasError
                onToggled: (v) => docs.saveReminder("auto_formal_notice", v)
            }
            DocToggleRow {
                width: parent.width
                key: "sms_notification"
                icon: ZvIcons.solid(0xF7CD)
                iconColor: "#FF10B981"
                switchColor: "#FF10B981"
                title: qsTr("Rappels par SMS")
                description: qsTr("Envoie également les rappels et mises en demeure par SMS en plus de l'e-mail.")
                value: !!docs.reminders.sms_notification
                interactive: !docs.hasError
                onToggled: (v) => docs.saveReminder("sms_notification", v)
            }
        }
    }
}
