import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/features": the counters, the sort and status tabs, one page of requests and the pager.
OpsPage {
    id: root

    property string sort
    property string status
    readonly property alias pageState: featuresState

    objectName: "communityFeaturesPage"

    CommunityFeaturesState {
        id: featuresState
        objectName: "communityFeaturesState"
        sort: root.sort
        status: root.status
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => featuresState.go(path)
        width: parent.width
        title: qsTr("Demandes de fonctionnalités")
        subtitle: qsTr("Proposer une fonctionnalité")
        iconGlyph: ZvIcons.regular(0xF0EB)
        iconGradient: ZvGradients.linear(["#FFF59E0B", "#FFEA580C"], [], Qt.point(-1, -1), Qt.point(1, 1))
        backPath: "/community"
        actions: featuresState.member ? [proposeFeature] : []
    }
    Component {
        id: proposeFeature
        CommunityCta {
            objectName: "communityProposeFeature"
            label: qsTr("Proposer une fonctionnalité")
            icon: ZvIcons.solid(0x2B)
            size: ZvButtonSize.Sm
            onClicked: featuresState.go("/community/features/create")
        }
    }
    Item { width: 1; height: 16 }

    CommunityGrid {
        width: parent.width
        desktopColumns: 4
        tabletColumns: 4
        mobileColumns: 2
        spacing: 12
        Repeater {
            model: [
                { label: qsTr("Demandes de fonctionnalités"), key: "total", icon: ZvIcons.regular(0xF0EB), tint: "#FFD97706", background: "#FFFFFBEB" },
                { label: qsTr("Planifié"), key: "planned", icon: ZvIcons.regular(0xF274), tint: "#FF2563EB", background: "#FFEFF6FF" },
                { label: qsTr("En cours"), key: "in_progress", icon: ZvIcons.solid(0xF110), tint: "#FF4F46E5", background: "#FFEEF2FF" },
                { label: qsTr("Terminé"), key: "completed", icon: ZvIcons.solid(0xF560), tint: "#FF059669", background: "#FFECFDF5" }
            ]
            delegate: CommunityStatCard {
                required property var modelData
                objectName: "communityFeatureCounter"
                width: parent.itemWidth
                statIcon: modelData.icon
                label: modelData.label
                tint: modelData.tint
                tintBackground: modelData.background
                loading: !featuresState.statsReady
                valueText: featuresState.statsRead ? String(featuresState.stats[modelData.key] || 0) : "—"
            }
        }
    }
    Item { width: 1; height: 16 }

    Flow {
        width: parent.width
        spacing: 12
        ZvTabs {
            objectName: "communityFeatureSortTabs"
            size: ZvTabsSize.Sm
            tabs: [qsTr("Plus votées"), qsTr("Plus récentes"), qsTr("Plus anciennes")]
            selectedIndex: featuresState.sortIndex
            onChanged: (index) => featuresState.chooseSort(index)
        }
        Flickable {
            width: Math.min(statusTabs.implicitWidth, parent.width)
            height: statusTabs.implicitHeight
            contentWidth: statusTabs.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            ZvTabs {
                id: statusTabs
                objectName: "communityFeatureStatusTabs"
                size: ZvTabsSize.Sm
                tabs: [qsTr("Tous"), qsTr("En attente"), qsTr("Planifié"), qsTr("En cours"), qsTr("Terminé")]
                selectedIndex: featuresState.statusIndex
                onChanged: (index) => featuresState.chooseStatus(index)
            }
        }
    }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: featuresState.loading; width: parent.width; lines: 6 }
    Loader {
        active: !featuresState.loading && featuresState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: featuresState.failure; message: featuresState.error; onRetryRequested: featuresState.load(); onCommunityRequested: featuresState.go("/community") }
    }
    ZvCard {
        visible: !featuresState.loading && !featuresState.hasError && featuresState.cards.empty
        width: parent.width
        ZvLabel {
            objectName: "communityFeaturesEmpty"
            width: parent.width
            height: 56
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Aucune demande pour le moment.")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
    }
    Column {
        visible: !featuresState.loading && !featuresState.hasError && !featuresState.cards.empty
        width: parent.width
        spacing: 12
        Repeater {
            model: featuresState.cards
            delegate: ZvCard {
                id: card
                required property var modelData
                objectName: "communityFeatureCard"
                width: parent ? parent.width : 0
                tappable: true
                onTap: featuresState.go(card.modelData.path)
                Item {
                    width: parent.width
                    height: Math.max(voteBox.height, cardColumn.height)
                    Rectangle {
                        id: voteBox
                        width: 56
                        height: 60
                        radius: 12
                        color: ZvTheme.surfaceAlt
                        Column {
                            anchors.centerIn: parent
                            spacing: 2
                            ZvLabel {
                                objectName: "communityFeatureVotes"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: card.modelData.votes
                                textStyle: ZvText.lg(card.modelData.voteTone === "up" ? "#FF4F46E5" : (card.modelData.voteTone === "down" ? "#FFEF4444" : ZvTheme.textMuted), Font.Bold)
                            }
                            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Votes"); textStyle: ZvText.xs(ZvTheme.textMuted).withSize(10) }
                        }
                    }
                    Column {
                        id: cardColumn
                        x: 68
                        width: parent.width - 68
                        spacing: 6
                        Flow {
                            width: parent.width
                            spacing: 6
                            CommunityPill { text: card.modelData.statusLabel; fontSize: 11; tone: CommunityLooks.featureStatusTone(card.modelData.status, ZvTheme.isDark) }
                            CommunityPill {
                                visible: card.modelData.categoryLabel.length > 0
                                text: card.modelData.categoryLabel
                                fontSize: 11
                                tone: CommunityLooks.tone("#FFF3F4F6", "#FF4B5563", ZvTheme.isDark)
                            }
                        }
                        ZvLabel { width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.PlainText; text: card.modelData.title; textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold) }
                        Flow {
                            width: parent.width
                            spacing: 6
                            ZvLabel { text: card.modelData.author; textStyle: ZvText.xs(ZvTheme.textMuted) }
                            ZvLabel { text: "·"; textStyle: ZvText.xs(ZvTheme.textFaint) }
                            ZvLabel { text: card.modelData.age; textStyle: ZvText.xs(ZvTheme.textMuted) }
                            ZvLabel { text: "·"; textStyle: ZvText.xs(ZvTheme.textFaint) }
                            CommunityMeta { metaIcon: ZvIcons.regular(0xF075); text: String(card.modelData.comments); color: ZvTheme.textMuted }
                        }
                    }
                }
            }
        }
        CommunityPager {
            width: parent.width
            current: featuresState.page
            last: featuresState.pageCount
            onPageChosen: (page) => featuresState.page = page
        }
    }
}
