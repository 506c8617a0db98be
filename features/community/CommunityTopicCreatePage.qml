import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/forum/topic/create[/<category>]": the category, the title and the content of a new topic.
OpsPage {
    id: root

    property int categoryId: -1
    readonly property alias pageState: createState

    objectName: "communityTopicCreatePage"
    maxContentWidth: 672

    CommunityTopicCreateState {
        id: createState
        objectName: "communityTopicCreateState"
        preselected: root.categoryId
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => createState.go(path)
        width: parent.width
        title: qsTr("Créer un sujet")
        iconGlyph: ZvIcons.regular(0xF044)
        backPath: "/community/forum"
    }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: createState.loading; width: parent.width; lines: 6 }
    Loader {
        active: !createState.loading && createState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: createState.failure; message: createState.error; onRetryRequested: createState.load(); onCommunityRequested: createState.go("/community") }
    }
    ZvCard {
        objectName: "communityTopicForm"
        visible: !createState.loading && !createState.hasError
        width: parent.width
        Column {
            width: parent.width
            spacing: 16
            ZvSelect {
                objectName: "communityTopicCategory"
                width: parent.width
                label: qsTr("Sélectionner une catégorie")
                placeholder: qsTr("Sélectionner une catégorie")
                items: createState.options
                value: createState.chosen
                errorText: createState.categoryError
                onChanged: (value) => createState.chosen = value
            }
            ZvTextField {
                objectName: "communityTopicTitle"
                width: parent.width
                label: qsTr("Titre du sujet")
                maxLength: 200
                text: createState.title
                errorText: createState.titleError
                onChanged: (text) => createState.title = text
            }
            ZvTextArea {
                objectName: "communityTopicContent"
                width: parent.width
                label: qsTr("Contenu")
                placeholder: qsTr("Markdown supporté : **gras**, *italique*, `code`, > citation")
                helperText: qsTr("Markdown supporté : **gras**, *italique*, `code`, > citation")
                minLines: 10
                maxLines: 20
                text: createState.content
                errorText: createState.contentError
                onChanged: (text) => createState.content = text
            }
            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
            Row {
                anchors.right: parent.right
                spacing: 10
                ZvButton {
                    objectName: "communityTopicCancel"
                    label: qsTr("Annuler")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    onClicked: createState.go("/community/forum")
                }
                CommunityCta {
                    objectName: "communityTopicSubmit"
                    label: qsTr("Créer un sujet")
                    icon: ZvIcons.regular(0xF1D8)
                    size: ZvButtonSize.Sm
                    loading: createState.submitting
                    onClicked: createState.submit()
                }
            }
        }
    }
}
