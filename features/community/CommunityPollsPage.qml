import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/polls": the active polls, then the closed ones.
OpsPage {
    id: root

    readonly property alias pageState: pollsState

    objectName: "communityPollsPage"

    CommunityPollsState {
        id: pollsState
        objectName: "communityPollsState"
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => pollsState.go(path)
        width: parent.width
        title: qsTr("Sondages")
        iconGlyph: ZvIcons.solid(0xF681)
        iconGradient: ZvGradients.linear(["#FF06B6D4", "#FF2563EB"], [], Qt.point(-1, -1), Qt.point(1, 1))
        backPath: "/community"
        actions: pollsState.member ? [createPoll] : []
    }
    Component {
        id: createPoll
        CommunityCta {
            objectName: "communityCreatePoll"
            label: qsTr("Créer un sondage")
            icon: ZvIcons.solid(0x2B)
            size: ZvButtonSize.Sm
            onClicked: pollsState.go("/community/polls/create")
        }
    }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: pollsState.loading; width: parent.width; lines: 6 }
    Loader {
        active: !pollsState.loading && pollsState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: pollsState.failure; message: pollsState.error; onRetryRequested: pollsState.load(); onCommunityRequested: pollsState.go("/community") }
    }
    Column {
        visible: !pollsState.loading && !pollsState.hasError
        width: parent.width
        spacing: 14

        Repeater {
            model: [
                { title: qsTr("Sondages actifs"), color: "#FF10B981", polls: pollsState.active, always: false },
                { title: qsTr("Sondages terminés"), color: "#FF9CA3AF", polls: pollsState.closed, always: true }
            ]
            delegate: Column {
                id: section
                required property var modelData
                visible: modelData.always || modelData.polls.length > 0
                width: parent ? parent.width : 0
                spacing: 12
                Row {
                    spacing: 8
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: section.modelData.color }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: section.modelData.title; textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold) }
                }
                ZvCard {
                    visible: section.modelData.polls.length === 0
                    width: parent.width
                    ZvLabel {
                        objectName: "communityPollsEmpty"
                        width: parent.width
                        height: 56
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Aucun sondage pour le moment.")
                        textStyle: ZvText.sm(ZvTheme.textMuted)
                    }
                }
                CommunityGrid {
                    visible: section.modelData.polls.length > 0
                    width: parent.width
                    desktopColumns: 2
                    tabletColumns: 2
                    mobileColumns: 1
                    spacing: 16
                    Repeater {
                        model: section.modelData.polls
                        delegate: ZvCard {
                            id: card
                            required property var modelData
                            objectName: "communityPollCard"
                            width: parent.itemWidth
                            tappable: true
                            onTap: pollsState.go(card.modelData.path)
                            Column {
                                width: parent.width
                                spacing: 8
                                Item {
                                    width: parent.width
                                    height: typePill.height
                                    CommunityPill { id: typePill; text: card.modelData.typeLabel; fontSize: 11; tone: CommunityLooks.tone("#FFEEF2FF", "#FF4338CA", ZvTheme.isDark) }
                                    CommunityMeta {
                                        visible: card.modelData.expired || card.modelData.ends.length > 0
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        metaIcon: card.modelData.expired ? ZvIcons.solid(0xF023) : ZvIcons.regular(0xF017)
                                        text: card.modelData.expired ? qsTr("Terminé") : card.modelData.ends
                                    }
                                }
                                ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: card.modelData.title; textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold) }
                                ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: card.modelData.meta; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                Repeater {
                                    model: card.modelData.bars
                                    delegate: Column {
                                        required property var modelData
                                        width: parent.width
                                        spacing: 4
                                        Item {
                                            width: parent.width
                                            height: barLabel.height
                                            ZvLabel { id: barLabel; width: parent.width - barPct.width - 8; elide: Text.ElideRight; text: modelData.label; textStyle: ZvText.xs(ZvTheme.textSecondary) }
                                            ZvLabel { id: barPct; anchors.right: parent.right; text: modelData.pct; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                        }
                                        CommunityPollBar { width: parent.width; fraction: modelData.fraction }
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
