import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/features/<id>": the vote box beside (on a phone above) the request, its official answer, the comments
// and the composer for members.
OpsPage {
    id: root

    property string routeId
    readonly property alias pageState: featureState
    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)

    objectName: "communityFeatureShowPage"
    maxContentWidth: 896

    CommunityFeatureShowState {
        id: featureState
        objectName: "communityFeatureShowState"
        routeId: root.routeId
        context: AppServices.pageContext
        onCommentFinished: (posted) => { if (composerLoader.item) composerLoader.item.finish(posted) }
    }

    CommunityBackLink { label: qsTr("Demandes de fonctionnalités"); onClicked: featureState.go("/community/features") }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: featureState.loading; width: parent.width; lines: 8 }
    Loader {
        active: !featureState.loading && featureState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: featureState.failure; message: featureState.error; onRetryRequested: featureState.load(); onCommunityRequested: featureState.go("/community") }
    }

    Component {
        id: voteButtons
        Item {
            readonly property bool row: root.mobile
            implicitWidth: row ? voteRow.implicitWidth : 64
            implicitHeight: row ? voteRow.implicitHeight : voteColumn.implicitHeight
            Component {
                id: forButton
                ZvIconButton {
                    objectName: "communityVoteFor"
                    icon: ZvIcons.solid(0xF077)
                    tooltip: qsTr("Voter pour")
                    sending: featureState.voting
                    // The plain look draws its background only under the pointer: the active vote is filled.
                    filled: featureState.myVote === 1
                    iconColor: featureState.myVote === 1 ? "#FF4F46E5" : ZvTheme.textMuted
                    backgroundColor: featureState.myVote === 1 ? Qt.rgba(0.31, 0.27, 0.9, 0.12) : "transparent"
                    onClicked: featureState.vote(1)
                }
            }
            Component {
                id: againstButton
                ZvIconButton {
                    objectName: "communityVoteAgainst"
                    icon: ZvIcons.solid(0xF078)
                    tooltip: qsTr("Voter contre")
                    sending: featureState.voting
                    // The plain look draws its background only under the pointer: the active vote is filled.
                    filled: featureState.myVote === -1
                    iconColor: featureState.myVote === -1 ? "#FFEF4444" : ZvTheme.textMuted
                    backgroundColor: featureState.myVote === -1 ? Qt.rgba(0.94, 0.27, 0.27, 0.12) : "transparent"
                    onClicked: featureState.vote(-1)
                }
            }
            Row {
                id: voteRow
                visible: parent.row
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Loader { anchors.verticalCenter: parent.verticalCenter; sourceComponent: forButton }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: String(featureState.votesCount); textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold) }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Votes"); textStyle: ZvText.sm(ZvTheme.textMuted) }
                Loader { anchors.verticalCenter: parent.verticalCenter; sourceComponent: againstButton }
            }
            Column {
                id: voteColumn
                visible: !parent.row
                width: parent.width
                spacing: 4
                Loader { anchors.horizontalCenter: parent.horizontalCenter; sourceComponent: forButton }
                ZvLabel { objectName: "communityVoteCount"; anchors.horizontalCenter: parent.horizontalCenter; text: String(featureState.votesCount); textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold) }
                ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Votes"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                Loader { anchors.horizontalCenter: parent.horizontalCenter; sourceComponent: againstButton }
            }
        }
    }

    Item {
        visible: !featureState.loading && !featureState.hasError
        width: parent.width
        height: visible ? (root.mobile ? voteCard.height + 16 + content.height : Math.max(voteCard.height, content.height)) : 0

        ZvCard {
            id: voteCard
            objectName: "communityVoteCard"
            width: root.mobile ? parent.width : 96
            Loader { anchors.horizontalCenter: parent.horizontalCenter; sourceComponent: voteButtons }
        }

        Column {
            id: content
            x: root.mobile ? 0 : voteCard.width + 16
            y: root.mobile ? voteCard.height + 16 : 0
            width: parent.width - x
            spacing: 16

            ZvCard {
                objectName: "communityFeatureCard"
                width: parent.width
                padding: 0
                Column {
                    width: parent.width
                    Column {
                        x: 20
                        width: parent.width - 40
                        topPadding: 20
                        bottomPadding: 20
                        spacing: 10
                        Flow {
                            width: parent.width
                            spacing: 6
                            CommunityPill { text: featureState.feature.statusLabel || ""; fontSize: 11; tone: CommunityLooks.featureStatusTone(featureState.feature.status || "", ZvTheme.isDark) }
                            CommunityPill {
                                visible: (featureState.feature.categoryLabel || "").length > 0
                                text: featureState.feature.categoryLabel || ""
                                fontSize: 11
                                tone: CommunityLooks.tone("#FFF3F4F6", "#FF4B5563", ZvTheme.isDark)
                            }
                        }
                        ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: featureState.feature.title || ""; textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold) }
                        Flow {
                            width: parent.width
                            spacing: 6
                            CommunityLink { visible: featureState.feature.hasAuthor === true; label: featureState.feature.authorName || ""; path: featureState.feature.authorPath || ""; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Medium); onActivated: (path) => featureState.go(path) }
                            ZvLabel { text: "·"; textStyle: ZvText.xs(ZvTheme.textFaint) }
                            ZvLabel { text: featureState.feature.age || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
                            ZvLabel { text: "·"; textStyle: ZvText.xs(ZvTheme.textFaint) }
                            CommunityMeta { metaIcon: ZvIcons.regular(0xF075); text: String(featureState.feature.comments || 0); color: ZvTheme.textMuted }
                        }
                        CommunityRichText { width: parent.width; plain: featureState.feature.text || "" }
                    }
                    Rectangle {
                        objectName: "communityOfficialAnswer"
                        visible: (featureState.feature.adminResponse || "").length > 0
                        width: parent.width
                        height: visible ? answerColumn.height + 32 : 0
                        radius: 16
                        color: ZvTheme.isDark ? Qt.rgba(0.31, 0.27, 0.9, 0.14) : "#FFEEF2FF"
                        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                        Column {
                            id: answerColumn
                            x: 20
                            y: 16
                            width: parent.width - 40
                            spacing: 6
                            Row {
                                spacing: 8
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF3ED); size: 13; color: "#FF4F46E5" }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Réponse officielle"); textStyle: ZvText.sm("#FF4F46E5", Font.DemiBold) }
                            }
                            CommunityRichText { width: parent.width; plain: featureState.feature.adminResponse || "" }
                        }
                    }
                }
            }

            CommunitySection {
                objectName: "communityFeatureComments"
                width: parent.width
                sectionTitle: featureState.commentsTitle
                rows: featureState.comments
                body: featureState.comments.length > 0 ? commentsBody : null
            }
            Component {
                id: commentsBody
                Column {
                    width: parent ? parent.width : 0
                    padding: 8
                    spacing: 12
                    Repeater {
                        model: featureState.comments
                        delegate: CommunityCommentCard { required property var modelData; width: parent ? parent.width - 16 : 0; comment: modelData }
                    }
                }
            }

            Loader {
                id: composerLoader
                active: featureState.member
                visible: active
                width: parent.width
                sourceComponent: CommunityComposer {
                    placeholder: qsTr("Écrire un commentaire...")
                    minLines: 3
                    maxLength: 2000
                    onSubmitted: (text) => featureState.comment(text)
                }
            }
        }
    }
}
