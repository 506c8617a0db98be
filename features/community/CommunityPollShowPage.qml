import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/polls/<id>": the poll's question and its options to tick with "Voter", or its results once voted or
// expired.
OpsPage {
    id: root

    property string routeId
    readonly property alias pageState: pollState

    objectName: "communityPollShowPage"
    maxContentWidth: 672

    CommunityPollShowState {
        id: pollState
        objectName: "communityPollShowState"
        routeId: root.routeId
        context: AppServices.pageContext
    }

    CommunityBackLink { label: qsTr("Sondages"); onClicked: pollState.go("/community/polls") }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: pollState.loading; width: parent.width; lines: 6 }
    Loader {
        active: !pollState.loading && pollState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: pollState.failure; message: pollState.error; onRetryRequested: pollState.load(); onCommunityRequested: pollState.go("/community") }
    }
    ZvCard {
        objectName: "communityPollCard"
        visible: !pollState.loading && !pollState.hasError
        width: parent.width
        Column {
            width: parent.width
            spacing: 12
            Item {
                width: parent.width
                height: Math.max(pills.height, ends.height)
                Flow {
                    id: pills
                    width: parent.width - (ends.visible ? ends.width + 12 : 0)
                    spacing: 6
                    CommunityPill { visible: pollState.poll.anonymous === true; text: qsTr("Anonyme"); pillIcon: ZvIcons.solid(0xF21B); fontSize: 11; tone: CommunityLooks.tone("#FFF3F4F6", "#FF4B5563", ZvTheme.isDark) }
                    CommunityPill { text: pollState.poll.typeLabel || ""; fontSize: 11; tone: CommunityLooks.tone("#FFEEF2FF", "#FF4338CA", ZvTheme.isDark) }
                }
                CommunityMeta {
                    id: ends
                    visible: pollState.poll.endsShown === true
                    anchors.right: parent.right
                    metaIcon: pollState.poll.expired ? ZvIcons.solid(0xF023) : ZvIcons.regular(0xF017)
                    color: pollState.poll.expired ? "#FFEF4444" : ZvTheme.textFaint
                    text: pollState.poll.expired ? qsTr("Terminé") : (pollState.poll.endsText || "")
                }
            }
            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: pollState.poll.title || ""; textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold) }
            ZvLabel {
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: pollState.poll.description || ""
                textStyle: ZvText.sm(ZvTheme.textSecondary)
            }
            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: pollState.poll.meta || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }

            Repeater {
                model: pollState.options
                delegate: Item {
                    id: option
                    required property var modelData
                    width: parent ? parent.width : 0
                    height: 48
                    // The results: the share behind the label, the user's own choice checked and tinted.
                    Rectangle {
                        objectName: "communityPollResult"
                        visible: pollState.resultsShown
                        anchors.fill: parent
                        radius: 12
                        color: "transparent"
                        border.color: ZvTheme.border
                        clip: true
                        Rectangle {
                            x: 1
                            y: 1
                            width: (parent.width - 2) * option.modelData.fraction
                            height: parent.height - 2
                            radius: 11
                            color: option.modelData.chosen ? ZvGradients.withOpacity("#FF6366F1", 0.18) : (ZvTheme.isDark ? "#FF1E293B" : "#FFF3F4F6")
                        }
                        Row {
                            x: 14
                            width: parent.width - 28
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            ZvIcon { visible: option.modelData.chosen; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF058); size: 13; color: "#FF4F46E5" }
                            ZvLabel {
                                width: parent.width - resultPct.width - (option.modelData.chosen ? 21 : 0) - 8
                                anchors.verticalCenter: parent.verticalCenter
                                elide: Text.ElideRight
                                text: option.modelData.label
                                textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium)
                            }
                            Row {
                                id: resultPct
                                anchors.verticalCenter: parent.verticalCenter
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: option.modelData.pct; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: option.modelData.votes; textStyle: ZvText.xs(ZvTheme.textMuted) }
                            }
                        }
                    }
                    // The choice: a radio button for a single choice, else a check box.
                    Rectangle {
                        objectName: "communityPollChoice"
                        visible: !pollState.resultsShown
                        anchors.fill: parent
                        radius: 12
                        border.color: option.modelData.selected ? "#FF6366F1" : ZvTheme.border
                        color: option.modelData.selected ? ZvGradients.withOpacity("#FF6366F1", 0.08) : (choiceArea.pointerOver ? ZvTheme.hover : "transparent")
                        Row {
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            ZvIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                icon: pollState.singleChoice ? ZvIcons.material(option.modelData.selected ? "radio_button_checked" : "radio_button_unchecked")
                                                             : ZvIcons.material(option.modelData.selected ? "check_box" : "check_box_outline_blank")
                                size: 18
                                color: option.modelData.selected ? "#FF4F46E5" : ZvTheme.textMuted
                            }
                            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: option.modelData.label; textStyle: ZvText.sm(ZvTheme.textPrimary) }
                        }
                        ZvHover {
                            id: choiceArea
                            anchors.fill: parent
                            focusRadius: 12
                            onTapped: pollState.toggle(option.modelData.id)
                        }
                    }
                }
            }

            Item {
                visible: !pollState.resultsShown && pollState.member
                width: parent.width
                height: visible ? voteButton.height : 0
                CommunityCta {
                    id: voteButton
                    objectName: "communityPollVote"
                    anchors.right: parent.right
                    label: qsTr("Voter")
                    icon: ZvIcons.solid(0xF772)
                    size: ZvButtonSize.Sm
                    enabled: pollState.hasSelection || pollState.voting
                    sending: pollState.voting
                    onClicked: pollState.vote()
                }
            }
        }
    }
}
