import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/events/create": the event proposal form, which only the web front end sends: its submit and cover
// buttons show the web-only notice and nothing entered leaves the page.
OpsPage {
    id: root

    readonly property alias pageState: formState

    objectName: "communityEventCreatePage"
    maxContentWidth: 672

    CommunityEventCreateState {
        id: formState
        objectName: "communityEventCreateState"
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => formState.go(path)
        width: parent.width
        title: qsTr("Créer un événement")
        backPath: "/community/events"
    }
    Item { width: 1; height: 16 }
    ZvBanner {
        width: parent.width
        icon: ZvIcons.solid(0xF05A)
        title: qsTr("Disponible uniquement sur la version web")
        message: formState.webNotice
    }
    Item { width: 1; height: 16 }

    ZvCard {
        objectName: "communityEventForm"
        width: parent.width
        Column {
            width: parent.width
            spacing: 16
            ZvTextField { width: parent.width; label: qsTr("Titre de l'événement"); maxLength: 200 }
            ZvFormGrid {
                width: parent.width
                ZvSelect {
                    objectName: "communityEventType"
                    label: qsTr("Type d'événement")
                    items: formState.types
                    value: formState.eventType
                    onChanged: (value) => formState.eventType = value === null || value === undefined ? "" : value
                }
                ZvTextField { label: qsTr("Places maximum"); inputMethodHints: Qt.ImhDigitsOnly }
            }
            ZvTextArea { width: parent.width; label: qsTr("Description"); minLines: 5; maxLines: 10 }
            ZvFormGrid {
                width: parent.width
                ZvTextField { label: qsTr("Date de début"); placeholder: qsTr("jj/mm/aaaa hh:mm") }
                ZvTextField { label: qsTr("Date de fin"); placeholder: qsTr("jj/mm/aaaa hh:mm") }
            }
            ZvTextField { width: parent.width; label: qsTr("Lieu") }
            ZvCheckbox {
                objectName: "communityEventOnline"
                label: qsTr("En ligne")
                value: formState.online
                onToggled: (next) => formState.online = next === true
            }
            ZvTextField {
                objectName: "communityEventLink"
                visible: formState.online
                width: parent.width
                label: qsTr("Lien de connexion")
                inputMethodHints: Qt.ImhUrlCharactersOnly
            }
            Column {
                spacing: 8
                ZvFieldLabel { text: qsTr("Image de couverture") }
                CommunityWebOnlyButton { label: qsTr("Image de couverture"); icon: ZvIcons.regular(0xF03E); secondary: true; onClicked: formState.showWebOnly(label) }
            }
            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
            Item {
                width: parent.width
                height: footerButtons.height
                CommunityMeta {
                    anchors.verticalCenter: parent.verticalCenter
                    metaIcon: ZvIcons.solid(0xF05A)
                    text: qsTr("En attente d'approbation")
                    maximumWidth: parent.width - footerButtons.width - 12
                    wraps: true
                }
                Row {
                    id: footerButtons
                    anchors.right: parent.right
                    spacing: 10
                    ZvButton {
                        label: qsTr("Annuler")
                        variant: ZvButtonVariant.Secondary
                        size: ZvButtonSize.Sm
                        onClicked: formState.go("/community/events")
                    }
                    CommunityWebOnlyButton { objectName: "communityEventSubmit"; label: qsTr("Soumettre"); icon: ZvIcons.regular(0xF1D8); onClicked: formState.showWebOnly(label) }
                }
            }
        }
    }
}
