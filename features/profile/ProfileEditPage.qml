import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Profile

// The user's profile ("/profile/edit?tab=…"): the header with "Annuler" and the save button, the navigation card with
// the user block, then the loading card, the error card, or the active tab under its banner. The navigation stands
// beside the content from 1290 px wide, above it otherwise.
OpsPage {
    id: root

    property string initialTab
    readonly property alias pageState: profileState
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool wide: windowWidth >= 1290
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "profileEditPage"
    maxContentWidth: Number.POSITIVE_INFINITY
    insets: mobile ? 12 : 24

    ProfileEditPageState {
        id: profileState
        objectName: "profileEditPageState"
        initialTab: root.initialTab
        demoController: AppServices.demo
        context: AppServices.pageContext
    }

    ZvPageHeader {
        objectName: "profileHeader"
        width: parent.width
        title: qsTr("Paramètres du profil")
        subtitle: qsTr("Gérez les paramètres et préférences de votre compte")
        icon: ZvIcons.solid(0xF4FE)
        actions: [
            Component {
                ZvButton {
                    objectName: "profileCancel"
                    label: qsTr("Annuler")
                    variant: ZvButtonVariant.Secondary
                    onClicked: profileState.cancel()
                }
            },
            Component {
                ZvDemoTarget {
                    targetId: "profile.save"
                    ZvButton {
                        objectName: "profileSave"
                        label: qsTr("Enregistrer les modifications")
                        variant: ZvButtonVariant.Gradient
                        icon: ZvIcons.regular(0xF0C7)
                        loading: profileState.saving
                        onClicked: if (!profileState.saving) profileState.save()
                    }
                }
            }
        ]
    }

    Item { width: 1; height: 20 }

    Item {
        id: body
        width: parent.width
        height: root.wide ? Math.max(navHolder.height, content.height) : navHolder.height + 20 + content.height

        ZvDemoTarget {
            id: navHolder
            targetId: "profile.nav"
            width: root.wide ? 288 : body.width
            height: navCard.height
            Rectangle {
                id: navCard
                objectName: "profileNavCard"
                width: parent.width
                height: navColumn.implicitHeight
                color: ZvTheme.surface
                border.color: ZvTheme.border
                border.width: 1
                radius: 20
                clip: true

                Column {
                    id: navColumn
                    width: parent.width
                    ZvSettingsNav {
                        objectName: "profileNav"
                        width: parent.width
                        header: userBlock
                        entries: [navAccount, navPersonal, navSecurity, navSettings, navNotifications, navPreferences]
                        selectedKey: profileState.tab
                        onEntrySelected: (key) => profileState.tab = key
                    }
                }
                ZvSettingsNavEntry { id: navAccount; header: true; label: qsTr("Compte") }
                ZvSettingsNavEntry { id: navPersonal; key: "personal"; label: qsTr("Informations personnelles"); icon: ZvIcons.regular(0xF007) }
                ZvSettingsNavEntry { id: navSecurity; key: "security"; label: qsTr("Sécurité"); icon: ZvIcons.solid(0xF3ED) }
                ZvSettingsNavEntry { id: navSettings; header: true; label: qsTr("Paramètres") }
                ZvSettingsNavEntry { id: navNotifications; key: "notifications"; label: qsTr("Notifications"); icon: ZvIcons.regular(0xF0F3) }
                ZvSettingsNavEntry { id: navPreferences; key: "preferences"; label: qsTr("Préférences"); icon: ZvIcons.solid(0xF013) }
            }
        }

        Column {
            id: content
            objectName: "profileContent"
            x: root.wide ? 288 + 24 : 0
            y: root.wide ? 0 : navHolder.height + 20
            width: root.wide ? body.width - 288 - 24 : body.width
            spacing: 20

            ZvCard {
                objectName: "profileLoading"
                visible: profileState.mode === "loading"
                width: parent.width
                ZvLoadingState { width: parent.width; text: qsTr("Chargement du profil...") }
            }
            ZvCard {
                objectName: "profileError"
                visible: profileState.mode === "error"
                width: parent.width
                OpsErrorState {
                    width: parent.width
                    message: profileState.error
                    onRetryRequested: profileState.reload()
                }
            }
            ProfileBanner {
                visible: profileState.mode === "ready" && profileState.tab !== "security"
                width: parent.width
                tab: profileState.tab
            }
            Loader {
                id: tabLoader
                objectName: "profileTab"
                active: profileState.mode === "ready"
                width: parent.width
                sourceComponent: profileState.tab === "security" ? securityTab
                                 : profileState.tab === "notifications" ? notificationsTab
                                 : profileState.tab === "preferences" ? preferencesTab : personalTab
            }
        }
    }

    Component {
        id: userBlock
        Item {
            // Its placeholder while the profile loads only: a failed load leaves the block empty beside the error card.
            implicitHeight: profileState.hasUser ? userRow.implicitHeight : skeleton.visible ? skeleton.implicitHeight : 0
            ZvSkeletonLines { id: skeleton; visible: !profileState.hasUser && profileState.mode === "loading"; width: parent.width; lines: 2 }
            Row {
                id: userRow
                visible: profileState.hasUser
                width: parent.width
                spacing: 12
                Item {
                    width: 56
                    height: 56
                    ZvAvatar {
                        objectName: "profileAvatar"
                        size: 56
                        name: profileState.displayName
                        imageUrl: profileState.avatarPath.length > 0 ? (Ops.absUrl(profileState.avatarPath) || "") : ""
                    }
                    Rectangle {
                        objectName: "profileAvatarCamera"
                        x: 56 - 18
                        y: 56 - 18
                        width: 22
                        height: 22
                        radius: 11
                        color: ZvTheme.accent
                        border.color: ZvTheme.surface
                        border.width: 2
                        opacity: profileState.uploading ? 0.8 : 1
                        ZvIcon {
                            visible: !profileState.uploading
                            anchors.centerIn: parent
                            icon: ZvIcons.solid(0xF030)
                            size: 10
                            color: "white"
                        }
                        ZvSpinner { visible: profileState.uploading; anchors.centerIn: parent; size: 12; color: "white" }
                        ZvHover {
                            anchors.fill: parent
                            enabled: !profileState.uploading
                            cursorShape: Qt.PointingHandCursor
                            onTapped: profileState.uploadAvatar()
                        }
                    }
                }
                Column {
                    width: parent.width - 56 - 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    ZvLabel {
                        objectName: "profileDisplayName"
                        width: parent.width
                        text: profileState.displayName
                        textFormat: Text.PlainText
                        textStyle: ZvText.base(ZvTheme.textPrimary, 600)
                        elide: Text.ElideRight
                    }
                    ZvLabel {
                        width: parent.width
                        text: profileState.email
                        textFormat: Text.PlainText
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                        elide: Text.ElideRight
                    }
                    ZvLabel {
                        objectName: "profileUploadProgress"
                        visible: profileState.uploading && profileState.uploadProgress >= 0
                        text: qsTr("Envoi de la photo… {percent} %").replace("{percent}", Math.round(profileState.uploadProgress * 100))
                        textStyle: ZvText.xs(ZvTheme.accent, 600)
                    }
                    ZvBadge {
                        objectName: "profileVerifiedBadge"
                        text: profileState.emailVerified ? qsTr("Vérifié") : qsTr("E-mail non vérifié")
                        variant: profileState.emailVerified ? ZvBadgeVariant.Success : ZvBadgeVariant.Warning
                        size: ZvBadgeSize.Sm
                    }
                }
            }
        }
    }

    Component { id: personalTab; ProfilePersonalTab { pageState: profileState } }
    Component { id: securityTab; ProfileSecurityTab { pageState: profileState } }
    Component { id: notificationsTab; ProfileNotificationsTab { pageState: profileState } }
    Component { id: preferencesTab; ProfilePreferencesTab { pageState: profileState } }
}
