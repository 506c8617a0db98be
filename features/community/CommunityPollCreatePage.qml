import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/polls/create": the poll proposal form, which only the web front end sends: "Soumettre" shows the
// web-only notice and nothing entered leaves the page.
OpsPage {
    id: root

    readonly property alias pageState: formState

    objectName: "communityPollCreatePage"
    maxContentWidth: 672

    CommunityPollCreateState {
        id: formState
        objectName: "communityPollCreateState"
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => formState.go(path)
        width: parent.width
        title: qsTr("Créer un sondage")
        backPath: "/community/polls"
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
        objectName: "communityPollForm"
        width: parent.width
        Column {
            width: parent.width
            spacing: 16
            ZvTextField { width: parent.width; label: qsTr("Question du sondage"); maxLength: 200 }
            ZvTextArea { width: parent.width; label: qsTr("Description (optionnel)"); minLines: 2; maxLines: 5 }
            ZvSelect {
                objectName: "communityPollType"
                width: parent.width
                label: qsTr("Type de sondage")
                items: formState.types
                value: formState.pollType
                onChanged: (value) => formState.pollType = value === null || value === undefined ? "" : value
            }
            ZvTextField { width: parent.width; label: qsTr("Date de fin (optionnel)"); placeholder: qsTr("jj/mm/aaaa hh:mm") }
            Column {
                width: parent.width
                spacing: 8
                ZvFieldLabel { text: qsTr("Options") }
                Repeater {
                    model: formState.options
                    delegate: Item {
                        id: optionRow
                        required property var modelData
                        required property int index
                        objectName: "communityPollOption"
                        width: parent ? parent.width : 0
                        height: optionField.height
                        ZvTextField {
                            id: optionField
                            width: parent.width - (optionRow.modelData.removable ? removeButton.width + 8 : 0)
                            placeholder: optionRow.modelData.placeholder
                            text: optionRow.modelData.text
                            onChanged: (text) => formState.setOptionText(optionRow.index, text)
                        }
                        ZvIconButton {
                            id: removeButton
                            objectName: "communityPollOptionRemove"
                            visible: optionRow.modelData.removable
                            anchors.right: parent.right
                            anchors.verticalCenter: optionField.verticalCenter
                            size: 32
                            icon: ZvIcons.solid(0xF00D)
                            tooltip: qsTr("Retirer")
                            onClicked: formState.removeOption(optionRow.index)
                        }
                    }
                }
                CommunityLink {
                    objectName: "communityPollAddOption"
                    label: qsTr("Ajouter une option")
                    linkIcon: ZvIcons.solid(0x2B)
                    tappable: true
                    onActivated: formState.addOption()
                }
            }
            ZvCheckbox {
                objectName: "communityPollAnonymous"
                label: qsTr("Anonyme")
                value: formState.anonymous
                onToggled: (next) => formState.anonymous = next === true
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
                        onClicked: formState.go("/community/polls")
                    }
                    CommunityWebOnlyButton { objectName: "communityPollSubmit"; label: qsTr("Soumettre"); icon: ZvIcons.regular(0xF1D8); onClicked: formState.showWebOnly(label) }
                }
            }
        }
    }
}
