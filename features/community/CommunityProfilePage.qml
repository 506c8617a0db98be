import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/profile/<id>": a member's identity, level, progress, latest topics and posts, and badges.
OpsPage {
    id: root

    property string routeId
    readonly property alias pageState: profileState
    readonly property bool mobile: ZvBreakpoint.isMobile(root.windowWidth)

    objectName: "communityProfilePage"

    CommunityProfileState {
        id: profileState
        objectName: "communityProfileState"
        routeId: root.routeId
        context: AppServices.pageContext
    }

    CommunityLoading { visible: profileState.loading; width: parent.width; lines: 8 }
    Loader {
        active: !profileState.loading && profileState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: profileState.failure; message: profileState.error; onRetryRequested: profileState.load(); onCommunityRequested: profileState.go("/community") }
    }

    Column {
        visible: !profileState.loading && !profileState.hasError
        width: parent.width
        spacing: 16

        CommunityBackLink { label: qsTr("Communauté"); onClicked: profileState.go("/community") }

        ZvCard {
            objectName: "communityProfileCard"
            width: parent.width
            padding: 0
            clipContent: true
            Column {
                width: parent.width
                Rectangle {
                    width: parent.width
                    height: 96
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#FF6366F1" }
                        GradientStop { position: 0.5; color: "#FF8B5CF6" }
                        GradientStop { position: 1; color: "#FFA855F7" }
                    }
                }
                Item {
                    width: parent.width
                    height: identityBlock.height - 24
                    Item {
                        id: identityBlock
                        x: 20
                        y: -40
                        width: parent.width - 40
                        height: root.mobile ? avatarFrame.height + identity.height + editButton.height + 24 : Math.max(avatarFrame.height, identity.height + 40)
                        Rectangle {
                            id: avatarFrame
                            width: 88
                            height: 88
                            radius: 24
                            color: ZvTheme.surface
                            ZvAvatar {
                                anchors.centerIn: parent
                                size: 80
                                square: true
                                name: profileState.identity.name || ""
                                initials: profileState.identity.initial || ""
                                imageUrl: profileState.identity.avatarUrl || ""
                            }
                        }
                        Column {
                            id: identity
                            x: root.mobile ? 0 : avatarFrame.width + 16
                            y: root.mobile ? avatarFrame.height + 12 : 44
                            width: root.mobile ? parent.width : parent.width - x - (editButton.visible ? editButton.width + 16 : 0)
                            spacing: 8
                            ZvLabel { width: parent.width; elide: Text.ElideRight; text: profileState.identity.name || ""; textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold) }
                            Flow {
                                width: parent.width
                                spacing: 12
                                CommunityPill { text: profileState.identity.levelPill || ""; fontSize: 11; tone: CommunityLooks.tone("#FFEEF2FF", "#FF4338CA", ZvTheme.isDark) }
                                CommunityMeta { metaIcon: ZvIcons.regular(0xF005); text: profileState.identity.xp || ""; size: 12; height: 20 }
                                CommunityMeta { metaIcon: ZvIcons.regular(0xF004); text: profileState.identity.reputation || ""; size: 12; height: 20 }
                                CommunityMeta { metaIcon: ZvIcons.regular(0xF133); text: profileState.identity.joined || ""; size: 12; height: 20 }
                            }
                        }
                        ZvButton {
                            id: editButton
                            objectName: "communityProfileEdit"
                            visible: profileState.own
                            x: root.mobile ? 0 : parent.width - width
                            y: root.mobile ? identity.y + identity.height + 12 : identity.y + identity.height - height
                            label: qsTr("Modifier le profil")
                            icon: ZvIcons.solid(0xF303)
                            variant: ZvButtonVariant.Secondary
                            size: ZvButtonSize.Sm
                            onClicked: profileState.go("/community/profile/edit")
                        }
                    }
                }
                Column {
                    x: 20
                    width: parent.width - 40
                    spacing: 12
                    bottomPadding: 20
                    ZvLabel {
                        visible: text.length > 0
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: profileState.identity.bio || ""
                        textStyle: ZvText.sm(ZvTheme.textSecondary)
                    }
                    CommunityXpBar {
                        width: parent.width
                        leftText: profileState.identity.xpLeft || ""
                        rightText: profileState.identity.xpRight || ""
                        fraction: profileState.identity.xpFraction || 0
                    }
                }
            }
        }

        CommunityTwoColumns {
            width: parent.width
            main: Component {
                Column {
                    spacing: 16
                    CommunitySection {
                        objectName: "communityProfileTopics"
                        width: parent.width
                        sectionTitle: qsTr("Derniers sujets du forum")
                        sectionIcon: ZvIcons.regular(0xF086)
                        rows: profileState.topics
                        rowDelegate: Component {
                            CommunityRow {
                                width: parent ? parent.width : 0
                                divided: index > 0
                                onTapped: profileState.go(modelData.path)
                                Column {
                                    width: parent.width
                                    spacing: 3
                                    ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.title; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
                                    ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.subtitle; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                }
                            }
                        }
                    }
                    CommunitySection {
                        objectName: "communityProfilePosts"
                        width: parent.width
                        sectionTitle: qsTr("Dernières publications")
                        sectionIcon: ZvIcons.regular(0xF1EA)
                        iconColor: "#FF8B5CF6"
                        emptyText: qsTr("Aucune publication pour le moment.")
                        rows: profileState.posts
                        rowDelegate: Component {
                            CommunityRow {
                                width: parent ? parent.width : 0
                                divided: index > 0
                                onTapped: profileState.go(modelData.path)
                                Column {
                                    width: parent.width
                                    spacing: 3
                                    ZvLabel { width: parent.width; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight; text: modelData.text; textStyle: ZvText.sm(ZvTheme.textPrimary) }
                                    ZvLabel { text: modelData.age; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                }
                            }
                        }
                    }
                }
            }
            side: Component {
                CommunitySection {
                    objectName: "communityProfileBadges"
                    sectionTitle: profileState.identity.badgesTitle || ""
                    sectionIcon: ZvIcons.solid(0xF559)
                    iconColor: "#FFEC4899"
                    emptyText: qsTr("Non obtenu")
                    rows: profileState.badges
                    body: profileState.badges.length > 0 ? badgeGrid : null
                }
            }
        }
    }

    Component {
        id: badgeGrid
        CommunityGrid {
            desktopColumns: 2
            tabletColumns: 2
            mobileColumns: 2
            spacing: 8
            Repeater {
                model: profileState.badges
                delegate: Rectangle {
                    required property var modelData
                    width: parent.itemWidth
                    height: tileColumn.height + 20
                    radius: 12
                    color: CommunityLooks.tile(modelData.tint, modelData.tileColor, 36 / 255, ZvTheme.isDark)
                    Column {
                        id: tileColumn
                        x: 10
                        y: 10
                        width: parent.width - 20
                        spacing: 4
                        ZvIcon { icon: modelData.glyph; size: 16; color: modelData.iconColor }
                        ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.name; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold) }
                        ZvLabel { visible: modelData.date.length > 0; text: modelData.date; textStyle: ZvText.xxs(ZvTheme.textMuted) }
                    }
                }
            }
        }
    }
}
