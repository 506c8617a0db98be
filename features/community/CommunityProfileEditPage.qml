import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/profile/edit": the signed-in member's public name and biography; the avatar changes on the web.
OpsPage {
    id: root

    readonly property alias pageState: editState

    objectName: "communityProfileEditPage"
    maxContentWidth: 672

    CommunityProfileEditState {
        id: editState
        objectName: "communityProfileEditState"
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => editState.go(path)
        width: parent.width
        title: qsTr("Modifier le profil")
        backPath: editState.cancelPath
    }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: editState.loading; width: parent.width; lines: 6 }
    Loader {
        active: !editState.loading && editState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: editState.failure; message: editState.error; onRetryRequested: editState.load(); onCommunityRequested: editState.go("/community") }
    }
    ZvCard {
        objectName: "communityProfileForm"
        visible: !editState.loading && !editState.hasError
        width: parent.width
        Column {
            width: parent.width
            spacing: 16
            Column {
                width: parent.width
                spacing: 8
                ZvFieldLabel { text: qsTr("Avatar") }
                Row {
                    spacing: 16
                    ZvAvatar { size: 64; square: true; name: editState.avatarName; initials: editState.avatarInitial; imageUrl: editState.avatarUrl }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        CommunityWebOnlyButton { label: qsTr("Choisir un fichier"); icon: ZvIcons.solid(0xF093); secondary: true; onClicked: editState.showWebOnly(label) }
                        ZvLabel { opacity: 0.55; text: qsTr("Disponible uniquement sur la version web"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                }
            }
            ZvTextField {
                objectName: "communityProfileName"
                width: parent.width
                label: qsTr("Mon profil")
                maxLength: 100
                text: editState.name
                errorText: editState.nameError
                onChanged: (text) => editState.name = text
            }
            ZvTextArea {
                objectName: "communityProfileBio"
                width: parent.width
                label: qsTr("Bio")
                minLines: 4
                maxLines: 8
                maxLength: 500
                text: editState.bio
                onChanged: (text) => editState.bio = text
            }
            Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
            Row {
                anchors.right: parent.right
                spacing: 10
                ZvButton {
                    objectName: "communityProfileCancel"
                    label: qsTr("Annuler")
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    onClicked: editState.go(editState.cancelPath)
                }
                CommunityCta {
                    objectName: "communityProfileSave"
                    label: qsTr("Enregistrer")
                    size: ZvButtonSize.Sm
                    loading: editState.saving
                    onClicked: editState.save()
                }
            }
        }
    }
}
