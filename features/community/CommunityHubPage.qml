import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community": the skeleton while the status loads, the error view, the notice of a switched-off community, the
// member's hub, or the join invitation.
OpsPage {
    id: root

    readonly property alias pageState: hubState
    readonly property bool mobile: ZvBreakpoint.isMobile(root.windowWidth)
    readonly property var indigoGradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))

    objectName: "communityHubPage"

    CommunityHubPageState {
        id: hubState
        objectName: "communityHubState"
        context: AppServices.pageContext
    }

    Loader {
        width: parent.width
        sourceComponent: {
            if (hubState.loading)
                return skeleton;
            if (hubState.hasError)
                return errorView;
            if (hubState.member)
                return hubView;
            return hubState.communityEnabled ? joinView : disabledView;
        }
    }

    Component {
        id: errorView
        CommunityErrorView {
            failure: hubState.failure
            message: hubState.error
            onRetryRequested: hubState.load()
            onCommunityRequested: hubState.go("/community")
        }
    }

    Component {
        id: disabledView
        CommunityWebOnlyCard {
            onOpenRequested: (path) => hubState.openOnWeb(path)
            cardIcon: ZvIcons.solid(0xF0C0)
            title: qsTr("Communauté")
            message: qsTr("Désactivé")
            webPath: "/community"
        }
    }

    Component {
        id: skeleton
        Column {
            objectName: "communityHubSkeleton"
            spacing: 16
            ZvCard { width: parent.width; ZvSkeletonLines { width: parent.width; lines: 2 } }
            CommunityGrid {
                id: skeletonGrid
                width: parent.width
                desktopColumns: 4
                tabletColumns: 4
                mobileColumns: 2
                Repeater {
                    model: 4
                    CommunityStatCard { width: skeletonGrid.itemWidth; statIcon: ZvIcons.regular(0xF111); loading: true }
                }
            }
            CommunityTwoColumns {
                width: parent.width
                main: Component {
                    Column {
                        spacing: 24
                        CommunitySection { width: parent.width; sectionTitle: qsTr("Derniers sujets du forum"); sectionIcon: ZvIcons.regular(0xF086); loading: true }
                        CommunitySection { width: parent.width; sectionTitle: qsTr("Dernières publications"); sectionIcon: ZvIcons.regular(0xF1EA); iconColor: "#FF8B5CF6"; loading: true }
                    }
                }
                side: Component {
                    CommunitySection { sectionTitle: qsTr("Événements à venir"); sectionIcon: ZvIcons.regular(0xF133); iconColor: "#FF10B981"; loading: true }
                }
            }
        }
    }

    Component {
        id: joinView
        Item {
            objectName: "communityJoinView"
            implicitHeight: joinColumn.height
            Column {
                id: joinColumn
                width: Math.min(parent.width, 768)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                Rectangle {
                    width: parent.width
                    height: hero.height + 64
                    radius: 24
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#FF4F46E5" }
                        GradientStop { position: 1; color: "#FF9333EA" }
                    }
                    Column {
                        id: hero
                        y: 32
                        width: parent.width - 48
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 14
                        ZvIconBox {
                            anchors.horizontalCenter: parent.horizontalCenter
                            icon: ZvIcons.solid(0xF0C0)
                            size: 64
                            iconColor: "white"
                            backgroundColor: "#33FFFFFF"
                        }
                        ZvLabel {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: qsTr("Rejoignez la communauté Orvantis")
                            textStyle: ZvText.sans("white", root.mobile ? 22 : 30, Font.Bold)
                        }
                        ZvLabel {
                            width: Math.min(parent.width, 576)
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: qsTr("Échangez, partagez et innovez avec des milliers d'entrepreneurs")
                            textStyle: ZvText.base("#E6FFFFFF")
                        }
                    }
                }
                CommunityGrid {
                    id: featureGrid
                    width: parent.width
                    desktopColumns: 3
                    tabletColumns: 2
                    mobileColumns: 1
                    spacing: 16
                    Repeater {
                        model: [
                            { icon: ZvIcons.regular(0xF086), from: "#FF3B82F6", to: "#FF6366F1", text: qsTr("Forum d'entraide complet") },
                            { icon: ZvIcons.regular(0xF133), from: "#FF22C55E", to: "#FF14B8A6", text: qsTr("Événements et rencontres") },
                            { icon: ZvIcons.regular(0xF0EB), from: "#FFF59E0B", to: "#FFF97316", text: qsTr("Proposez des fonctionnalités") },
                            { icon: ZvIcons.solid(0xF559), from: "#FFEC4899", to: "#FFF43F5E", text: qsTr("Badges et niveaux") },
                            { icon: ZvIcons.solid(0xF54E), from: "#FF8B5CF6", to: "#FF9333EA", text: qsTr("Annuaire des shops") },
                            { icon: ZvIcons.solid(0xF0C1), from: "#FF06B6D4", to: "#FF3B82F6", text: qsTr("Réseau professionnel") }
                        ]
                        delegate: ZvCard {
                            required property var modelData
                            width: featureGrid.itemWidth
                            padding: 14
                            Row {
                                width: parent.width
                                spacing: 12
                                ZvIconBox {
                                    anchors.verticalCenter: parent.verticalCenter
                                    icon: modelData.icon
                                    size: 40
                                    iconColor: "white"
                                    gradient: ZvGradients.linear([modelData.from, modelData.to], [], Qt.point(-1, -1), Qt.point(1, 1))
                                }
                                ZvLabel {
                                    width: parent.width - 52
                                    anchors.verticalCenter: parent.verticalCenter
                                    wrapMode: Text.WordWrap
                                    text: modelData.text
                                    textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium)
                                }
                            }
                        }
                    }
                }
                CommunityCta {
                    objectName: "communityJoin"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: qsTr("Rejoindre gratuitement")
                    icon: ZvIcons.solid(0xF135)
                    size: ZvButtonSize.Lg
                    loading: hubState.joining
                    onClicked: hubState.join()
                }
            }
        }
    }

    Component {
        id: hubView
        Column {
            objectName: "communityHubView"
            spacing: 16
            CommunityHeader {
                width: parent.width
                title: hubState.welcomeTitle
                subtitle: hubState.levelLine
                iconGlyph: ZvIcons.solid(0xF015)
                iconGradient: root.indigoGradient
                actions: [
                    Component {
                        ZvButton {
                            objectName: "communityMyProfile"
                            label: root.mobile ? "" : qsTr("Mon profil")
                            icon: ZvIcons.regular(0xF007)
                            variant: ZvButtonVariant.Secondary
                            size: ZvButtonSize.Sm
                            onClicked: hubState.go("/community/profile/" + hubState.memberId)
                        }
                    },
                    Component {
                        ZvIconButton {
                            objectName: "communityEditProfile"
                            icon: ZvIcons.solid(0xF013)
                            tooltip: qsTr("Modifier le profil")
                            onClicked: hubState.go("/community/profile/edit")
                        }
                    }
                ]
                bottomComponent: Component {
                    Column {
                        spacing: 10
                        CommunityXpBar {
                            width: parent.width
                            leftText: hubState.xpLeft
                            rightText: hubState.xpRight
                            fraction: hubState.xpFraction
                        }
                        CommunityNavBar { width: parent.width; onPathChosen: (path) => hubState.go(path) }
                    }
                }
            }
            CommunityGrid {
                id: counterGrid
                width: parent.width
                desktopColumns: 4
                tabletColumns: 4
                mobileColumns: 2
                Repeater {
                    model: [
                        { icon: ZvIcons.solid(0xF0C0), tint: "#FF4F46E5", background: "#FFEEF2FF" },
                        { icon: ZvIcons.regular(0xF086), tint: "#FF2563EB", background: "#FFEFF6FF" },
                        { icon: ZvIcons.regular(0xF0EB), tint: "#FFD97706", background: "#FFFFFBEB" },
                        { icon: ZvIcons.regular(0xF133), tint: "#FF059669", background: "#FFECFDF5" }
                    ]
                    delegate: CommunityStatCard {
                        required property var modelData
                        required property int index
                        width: counterGrid.itemWidth
                        statIcon: modelData.icon
                        tint: modelData.tint
                        tintBackground: modelData.background
                        label: hubState.counters[index].label
                        valueText: hubState.counters[index].value
                    }
                }
            }
            CommunityTwoColumns {
                width: parent.width
                main: Component {
                    Column {
                        spacing: 24
                        CommunitySection {
                            objectName: "communityHubTopics"
                            onViewAllRequested: (path) => hubState.go(path)
                            width: parent.width
                            sectionTitle: qsTr("Derniers sujets du forum")
                            sectionIcon: ZvIcons.regular(0xF086)
                            viewAllPath: "/community/forum"
                            rows: hubState.topics
                            rowDelegate: Component {
                                CommunityRow {
                                    width: parent ? parent.width : 0
                                    divided: index > 0
                                    onTapped: hubState.go(modelData.path)
                                    Item {
                                        width: parent.width
                                        height: Math.max(topicTexts.height, 20)
                                        Column {
                                            id: topicTexts
                                            width: parent.width - topicMeta.width - 8
                                            spacing: 2
                                            ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.title; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
                                            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: modelData.subtitle; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                        }
                                        Row {
                                            id: topicMeta
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: 10
                                            ZvIcon { icon: ZvIcons.regular(0xF06E); size: 11; color: ZvTheme.textFaint; anchors.verticalCenter: parent.verticalCenter }
                                            ZvLabel { text: modelData.views; textStyle: ZvText.xs(ZvTheme.textFaint) }
                                            ZvIcon { icon: ZvIcons.regular(0xF075); size: 11; color: ZvTheme.textFaint; anchors.verticalCenter: parent.verticalCenter }
                                            ZvLabel { text: modelData.replies; textStyle: ZvText.xs(ZvTheme.textFaint) }
                                        }
                                    }
                                }
                            }
                        }
                        CommunitySection {
                            objectName: "communityHubPosts"
                            onViewAllRequested: (path) => hubState.go(path)
                            width: parent.width
                            sectionTitle: qsTr("Dernières publications")
                            sectionIcon: ZvIcons.regular(0xF1EA)
                            iconColor: "#FF8B5CF6"
                            viewAllPath: "/community/feed"
                            emptyText: qsTr("Aucune publication pour le moment.")
                            rows: hubState.posts
                            rowDelegate: Component {
                                CommunityRow {
                                    width: parent ? parent.width : 0
                                    divided: index > 0
                                    onTapped: hubState.go(modelData.path)
                                    Row {
                                        width: parent.width
                                        spacing: 10
                                        CommunityAvatar { displayName: modelData.name; avatarUrl: modelData.avatarUrl; size: 32 }
                                        Column {
                                            width: parent.width - 42
                                            spacing: 2
                                            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: modelData.line; textStyle: ZvText.xs(ZvTheme.textMuted, Font.Medium) }
                                            ZvLabel { width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; text: modelData.text; textStyle: ZvText.sm(ZvTheme.textPrimary) }
                                        }
                                    }
                                }
                            }
                        }
                        CommunitySection {
                            objectName: "communityHubFeatures"
                            onViewAllRequested: (path) => hubState.go(path)
                            width: parent.width
                            sectionTitle: qsTr("Top fonctionnalités demandées")
                            sectionIcon: ZvIcons.regular(0xF0EB)
                            iconColor: "#FFF59E0B"
                            viewAllPath: "/community/features"
                            emptyText: qsTr("Aucune demande pour le moment.")
                            rows: hubState.features
                            rowDelegate: Component {
                                CommunityRow {
                                    width: parent ? parent.width : 0
                                    divided: index > 0
                                    onTapped: hubState.go(modelData.path)
                                    Item {
                                        width: parent.width
                                        height: featureTexts.height
                                        Column {
                                            id: featureTexts
                                            width: parent.width - votes.width - 8
                                            spacing: 2
                                            ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.title; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
                                            ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.author; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                        }
                                        CommunityPill {
                                            id: votes
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            rounded: false
                                            text: modelData.votes
                                            pillIcon: ZvIcons.solid(0xF062)
                                            tone: CommunityLooks.tone("#FFEEF2FF", "#FF4F46E5", ZvTheme.isDark)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                side: Component {
                    Column {
                        spacing: 24
                        CommunitySection {
                            objectName: "communityHubEvents"
                            onViewAllRequested: (path) => hubState.go(path)
                            width: parent.width
                            sectionTitle: qsTr("Événements à venir")
                            sectionIcon: ZvIcons.regular(0xF133)
                            iconColor: "#FF10B981"
                            viewAllPath: "/community/events"
                            emptyText: qsTr("Aucun événement pour le moment.")
                            rows: hubState.events
                            rowDelegate: Component {
                                CommunityRow {
                                    width: parent ? parent.width : 0
                                    divided: index > 0
                                    onTapped: hubState.go(modelData.path)
                                    Column {
                                        width: parent.width
                                        spacing: 3
                                        ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.title; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
                                        CommunityMeta { metaIcon: ZvIcons.regular(0xF017); text: modelData.start; maximumWidth: parent.width }
                                        CommunityMeta { objectName: "communityHubEventPlace"; metaIcon: ZvIcons.solid(0xF3C5); text: modelData.place; maximumWidth: parent.width }
                                    }
                                }
                            }
                        }
                        CommunitySection {
                            objectName: "communityHubContributors"
                            onViewAllRequested: (path) => hubState.go(path)
                            width: parent.width
                            sectionTitle: qsTr("Top contributeurs")
                            sectionIcon: ZvIcons.solid(0xF091)
                            iconColor: "#FFF59E0B"
                            viewAllPath: "/community/leaderboard"
                            rows: hubState.contributors
                            rowDelegate: Component {
                                CommunityRow {
                                    width: parent ? parent.width : 0
                                    divided: index > 0
                                    onTapped: hubState.go(modelData.path)
                                    Row {
                                        width: parent.width
                                        spacing: 10
                                        ZvLabel { width: 18; anchors.verticalCenter: parent.verticalCenter; text: modelData.position; textStyle: ZvText.sm(modelData.positionColor, Font.Bold) }
                                        CommunityAvatar { displayName: modelData.name; avatarUrl: modelData.avatarUrl; size: 28 }
                                        ZvLabel {
                                            width: parent.width - 18 - 28 - xpLabel.width - 30
                                            anchors.verticalCenter: parent.verticalCenter
                                            elide: Text.ElideRight
                                            text: modelData.name
                                            textStyle: ZvText.sm(ZvTheme.textPrimary)
                                        }
                                        ZvLabel { id: xpLabel; anchors.verticalCenter: parent.verticalCenter; text: modelData.xp; textStyle: ZvText.xs(ZvTheme.isDark ? "#FF818CF8" : "#FF4F46E5", Font.DemiBold) }
                                    }
                                }
                            }
                        }
                        CommunitySection {
                            objectName: "communityHubBadges"
                            onViewAllRequested: (path) => hubState.go(path)
                            width: parent.width
                            sectionTitle: qsTr("Badges")
                            sectionIcon: ZvIcons.solid(0xF559)
                            iconColor: "#FFEC4899"
                            viewAllPath: "/community/badges"
                            body: Component {
                                Item {
                                    implicitHeight: hubState.badges.length > 0 ? badgeFlow.height + 8 : 48
                                    ZvLabel {
                                        visible: hubState.badges.length === 0
                                        anchors.centerIn: parent
                                        text: qsTr("Non obtenu")
                                        textStyle: ZvText.sm(ZvTheme.textFaint)
                                    }
                                    Flow {
                                        id: badgeFlow
                                        x: 8
                                        y: 4
                                        width: parent.width - 16
                                        spacing: 6
                                        Repeater {
                                            model: hubState.badges
                                            CommunityBadgeChip { required property var modelData; badge: modelData }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
