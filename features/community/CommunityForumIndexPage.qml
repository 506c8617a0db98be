import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/forum": the category cards with their sub-categories, the recent topics and the statistics.
OpsPage {
    id: root

    readonly property alias pageState: forumState

    objectName: "communityForumIndexPage"

    CommunityForumIndexState {
        id: forumState
        objectName: "communityForumIndexState"
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => forumState.go(path)
        width: parent.width
        title: qsTr("Forum")
        subtitle: qsTr("Catégories")
        iconGlyph: ZvIcons.regular(0xF086)
        backPath: "/community"
        actions: forumState.member ? [newTopic] : []
    }
    Component {
        id: newTopic
        CommunityCta {
            objectName: "communityNewTopic"
            label: qsTr("Nouveau sujet")
            icon: ZvIcons.solid(0x2B)
            size: ZvButtonSize.Sm
            onClicked: forumState.go("/community/forum/topic/create")
        }
    }
    Item { width: 1; height: 16 }

    CommunityTwoColumns {
        width: parent.width
        main: Component {
            Loader {
                sourceComponent: {
                    if (forumState.loading)
                        return loadingCard;
                    if (forumState.hasError)
                        return errorCard;
                    return forumState.categories.length === 0 ? emptyCard : categoryList;
                }
            }
        }
        side: Component {
            Column {
                spacing: 24
                CommunitySection {
                    objectName: "communityForumRecent"
                    width: parent.width
                    sectionTitle: qsTr("Sujets récents")
                    sectionIcon: ZvIcons.solid(0xF1DA)
                    loading: forumState.loadingRecent
                    rows: forumState.recent
                    // Not read when the tree failed: "—", never "no topic".
                    body: forumState.hasError ? notRead : forumState.recent.length === 0 ? noRecent : null
                    rowDelegate: Component {
                        CommunityRow {
                            width: parent ? parent.width : 0
                            divided: index > 0
                            onTapped: forumState.go(modelData.path)
                            Column {
                                width: parent.width
                                spacing: 3
                                ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.title; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
                                Row {
                                    spacing: 6
                                    ZvIcon { icon: ZvIcons.regular(0xF007); size: 10; color: ZvTheme.textFaint; anchors.verticalCenter: parent.verticalCenter }
                                    ZvLabel { text: modelData.author; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                    ZvLabel { text: "·"; textStyle: ZvText.xs(ZvTheme.textFaint) }
                                    ZvIcon { icon: ZvIcons.regular(0xF017); size: 10; color: ZvTheme.textFaint; anchors.verticalCenter: parent.verticalCenter }
                                    ZvLabel { text: modelData.age; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                }
                            }
                        }
                    }
                }
                CommunitySection {
                    objectName: "communityForumStats"
                    width: parent.width
                    sectionTitle: qsTr("Statistiques")
                    sectionIcon: ZvIcons.solid(0xE473)
                    body: Component {
                        Column {
                            spacing: 8
                            padding: 8
                            Repeater {
                                model: [
                                    { icon: ZvIcons.regular(0xF07B), color: "#FF6366F1", label: qsTr("Catégories"), value: forumState.categoriesCount },
                                    { icon: ZvIcons.regular(0xF27A), color: "#FF10B981", label: qsTr("Sujets"), value: forumState.topicsCount }
                                ]
                                delegate: Item {
                                    required property var modelData
                                    width: parent.width - 16
                                    height: 22
                                    ZvIcon { id: statIcon; anchors.verticalCenter: parent.verticalCenter; icon: modelData.icon; size: 13; color: modelData.color }
                                    ZvLabel { x: 24; anchors.verticalCenter: parent.verticalCenter; text: modelData.label; textStyle: ZvText.sm(ZvTheme.textMuted) }
                                    ZvLabel { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: modelData.value; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: noRecent
        Column {
            spacing: 6
            topPadding: 8
            bottomPadding: 8
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.regular(0xF4AD); size: 22; color: ZvTheme.textFaint }
            ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: qsTr("Aucun sujet dans cette catégorie."); textStyle: ZvText.sm(ZvTheme.textFaint) }
        }
    }
    Component {
        id: notRead
        ZvLabel { width: parent ? parent.width : 0; topPadding: 8; bottomPadding: 8; horizontalAlignment: Text.AlignHCenter; text: "—"; textStyle: ZvText.sm(ZvTheme.textFaint) }
    }
    Component {
        id: loadingCard
        ZvCard { ZvSkeletonLines { width: parent.width; lines: 6 } }
    }
    Component {
        id: errorCard
        CommunityErrorView { failure: forumState.failure; message: forumState.error; onRetryRequested: forumState.load(); onCommunityRequested: forumState.go("/community") }
    }
    Component {
        id: emptyCard
        ZvCard { ZvEmptyState { width: parent.width; icon: ZvIcons.regular(0xF07C); title: qsTr("Aucune catégorie") } }
    }
    Component {
        id: categoryList
        Column {
            objectName: "communityForumCategories"
            spacing: 16
            Repeater {
                model: forumState.categories
                delegate: ZvCard {
                    id: card
                    required property var modelData
                    width: parent ? parent.width : 0
                    padding: 0
                    Column {
                        width: parent.width
                        CommunityRow {
                            width: parent.width
                            padding: 16
                            onTapped: forumState.go(card.modelData.path)
                            Item {
                                width: parent.width
                                height: 40
                                ZvIconBox {
                                    id: catIcon
                                    readonly property var tone: CommunityLooks.categoryTone(card.modelData.iconBackground, card.modelData.iconColor, ZvTheme.isDark)
                                    icon: card.modelData.glyph
                                    size: 40
                                    iconSize: 40 * 0.42
                                    radius: 10
                                    backgroundColor: tone.background
                                    iconColor: tone.foreground
                                }
                                Column {
                                    x: 52
                                    width: parent.width - 52 - 120
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 2
                                    ZvLabel { width: parent.width; elide: Text.ElideRight; text: card.modelData.name; textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold) }
                                    ZvLabel {
                                        visible: card.modelData.description.length > 0
                                        width: parent.width
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        text: card.modelData.description
                                        textStyle: ZvText.xs(ZvTheme.textMuted)
                                    }
                                }
                                Row {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 12
                                    ZvIcon { icon: ZvIcons.regular(0xF27A); size: 11; color: ZvTheme.textFaint; anchors.verticalCenter: parent.verticalCenter }
                                    ZvLabel { text: card.modelData.topics; textStyle: ZvText.xs(ZvTheme.textFaint) }
                                    ZvIcon { icon: ZvIcons.solid(0xF054); size: 11; color: ZvTheme.textFaint; anchors.verticalCenter: parent.verticalCenter }
                                }
                            }
                        }
                        Rectangle { visible: card.modelData.children.length > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                        Rectangle {
                            visible: card.modelData.children.length > 0
                            width: parent.width
                            height: visible ? childColumn.height : 0
                            color: ZvTheme.surfaceAlt
                            radius: 20
                            Column {
                                id: childColumn
                                width: parent.width
                                Repeater {
                                    model: card.modelData.children
                                    delegate: CommunityRow {
                                        required property var modelData
                                        required property int index
                                        x: 48
                                        width: childColumn.width - 48
                                        divided: index > 0
                                        onTapped: forumState.go(modelData.path)
                                        Item {
                                            width: parent.width
                                            height: 28
                                            ZvIconBox {
                                                readonly property var tone: CommunityLooks.categoryTone(modelData.iconBackground, modelData.iconColor, ZvTheme.isDark)
                                                icon: modelData.glyph
                                                size: 28
                                                iconSize: 28 * 0.42
                                                radius: 8
                                                backgroundColor: tone.background
                                                iconColor: tone.foreground
                                            }
                                            ZvLabel { x: 38; width: parent.width - 38 - childMeta.width - 8; anchors.verticalCenter: parent.verticalCenter; elide: Text.ElideRight; text: modelData.name; textStyle: ZvText.sm(ZvTheme.textPrimary) }
                                            Row {
                                                id: childMeta
                                                anchors.right: parent.right
                                                anchors.verticalCenter: parent.verticalCenter
                                                spacing: 6
                                                ZvIcon { icon: ZvIcons.regular(0xF27A); size: 10; color: ZvTheme.textFaint; anchors.verticalCenter: parent.verticalCenter }
                                                ZvLabel { text: modelData.topicsText; textStyle: ZvText.xs(ZvTheme.textFaint) }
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
}
