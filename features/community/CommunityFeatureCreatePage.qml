import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/features/create": the proposal of a feature, checked on submission; the new request opens once sent.
OpsPage {
    id: root

    readonly property alias pageState: formState

    objectName: "communityFeatureCreatePage"
    maxContentWidth: 672

    CommunityFeatureCreateState {
        id: formState
        objectName: "communityFeatureCreateState"
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => formState.go(path)
        width: parent.width
        title: qsTr("Proposer une fonctionnalité")
        backPath: "/community/features"
    }
    Item { width: 1; height: 16 }

    ZvCard {
        objectName: "communityFeatureForm"
        width: parent.width
        Column {
            width: parent.width
            spacing: 16
            ZvTextField {
                objectName: "communityFeatureTitle"
                width: parent.width
                label: qsTr("Titre de la fonctionnalité")
                maxLength: 200
                text: formState.title
                errorText: formState.titleError
                onChanged: (text) => formState.title = text
            }
            ZvTextField {
                objectName: "communityFeatureCategory"
                width: parent.width
                label: qsTr("Catégorie (optionnel)")
                maxLength: 100
                text: formState.category
                onChanged: (text) => formState.category = text
            }
            ZvTextArea {
                objectName: "communityFeatureDescription"
                width: parent.width
                label: qsTr("Décrivez votre idée en détail")
                helperText: qsTr("Markdown supporté : **gras**, *italique*, `code`, > citation")
                minLines: 8
                maxLines: 16
                maxLength: 5000
                text: formState.description
                errorText: formState.descriptionError
                onChanged: (text) => formState.description = text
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
                        onClicked: formState.go("/community/features")
                    }
                    CommunityCta {
                        objectName: "communityFeatureSubmit"
                        size: ZvButtonSize.Sm
                        label: qsTr("Soumettre")
                        icon: ZvIcons.regular(0xF1D8)
                        loading: formState.submitting
                        onClicked: formState.submit()
                    }
                }
            }
        }
    }
}
