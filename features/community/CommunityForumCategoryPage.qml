import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/forum/category/<id or slug>": the category's header, its sub-categories and its topics page by page.
OpsPage {
    id: root

    property string routeId
    readonly property alias pageState: categoryState

    objectName: "communityForumCategoryPage"

    CommunityForumCategoryState {
        id: categoryState
        objectName: "communityForumCategoryState"
        routeId: root.routeId
        context: AppServices.pageContext
    }

    ZvPageHeader {
        width: parent.width
        title: categoryState.title
        subtitle: categoryState.subtitle
        leading: Component {
            Row {
                spacing: 10
                ZvIconButton {
                    objectName: "communityBack"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.solid(0xF060)
                    tooltip: qsTr("Forum")
                    onClicked: categoryState.go("/community/forum")
                }
                ZvIconBox {
                    readonly property var tone: categoryState.headerIcon.found ? CommunityLooks.categoryTone(categoryState.headerIcon.iconBackground, categoryState.headerIcon.iconColor, ZvTheme.isDark) : null
                    anchors.verticalCenter: parent.verticalCenter
                    size: 40
                    radius: 10
                    iconSize: 40 * 0.42
                    icon: categoryState.headerIcon.found ? categoryState.headerIcon.glyph : ZvIcons.regular(0xF07B)
                    backgroundColor: categoryState.headerIcon.found ? tone.background : "#FFF3F4F6"
                    iconColor: categoryState.headerIcon.found ? tone.foreground : "#FF6366F1"
                }
            }
        }
        actions: categoryState.member ? [newTopic] : []
    }
    Component {
        id: newTopic
        CommunityCta {
            objectName: "communityNewTopic"
            label: qsTr("Nouveau sujet")
            icon: ZvIcons.solid(0x2B)
            size: ZvButtonSize.Sm
            onClicked: categoryState.go(categoryState.createPath)
        }
    }
    Item { width: 1; height: 16 }

    Column {
        visible: categoryState.children.length > 0
        width: parent.width
        spacing: 10
        Row {
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF0E8); size: 12; color: ZvTheme.textMuted }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Sous-catégories").toUpperCase(); textStyle: ZvText.xs(ZvTheme.textMuted, Font.DemiBold) }
        }
        CommunityGrid {
            objectName: "communitySubCategories"
            width: parent.width
            desktopColumns: 3
            tabletColumns: 2
            mobileColumns: 1
            spacing: 12
            Repeater {
                model: categoryState.children
                delegate: ZvCard {
                    required property var modelData
                    width: parent.itemWidth
                    tappable: true
                    onTap: categoryState.go(modelData.path)
                    Item {
                        width: parent.width
                        height: 32
                        ZvIconBox {
                            readonly property var tone: CommunityLooks.categoryTone(modelData.iconBackground, modelData.iconColor, ZvTheme.isDark)
                            size: 32
                            radius: 8
                            iconSize: 32 * 0.42
                            icon: modelData.glyph
                            backgroundColor: tone.background
                            iconColor: tone.foreground
                        }
                        Column {
                            x: 42
                            width: parent.width - 42
                            anchors.verticalCenter: parent.verticalCenter
                            ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.name; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                            CommunityMeta { metaIcon: ZvIcons.regular(0xF27A); text: modelData.topicsText; size: 11 }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 6 }
    }

    Loader {
        width: parent.width
        sourceComponent: {
            if (categoryState.hasError)
                return errorCard;
            if (categoryState.loading)
                return loadingCard;
            return categoryState.topics.count === 0 ? emptyCard : topicsCard;
        }
    }

    Component {
        id: errorCard
        CommunityErrorView { failure: categoryState.failure; message: categoryState.error; onRetryRequested: categoryState.load(); onCommunityRequested: categoryState.go("/community") }
    }
    Component {
        id: loadingCard
        CommunityLoading { lines: 5 }
    }
    Component {
        id: emptyCard
        ZvCard {
            ZvEmptyState {
                objectName: "communityCategoryEmpty"
                width: parent.width
                icon: ZvIcons.regular(0xF4AD)
                title: qsTr("Aucun sujet dans cette catégorie.")
                action: categoryState.member ? emptyLink : null
            }
        }
    }
    Component {
        id: emptyLink
        CommunityLink { label: qsTr("Nouveau sujet"); linkIcon: ZvIcons.solid(0x2B); path: categoryState.createPath; onActivated: (path) => categoryState.go(path) }
    }
    Component {
        id: topicsCard
        ZvCard {
            padding: 8
            Column {
                width: parent.width
                Repeater {
                    model: categoryState.topics
                    delegate: CommunityTopicRow {
                        required property var modelData
                        required property int index
                        onTapped: categoryState.go(modelData.path)
                        width: parent ? parent.width : 0
                        divided: index > 0
                        topic: modelData
                    }
                }
                Rectangle { visible: categoryState.pageCount > 1; width: parent.width; height: 1; color: ZvTheme.divider }
                CommunityPager {
                    width: parent.width
                    current: categoryState.page
                    last: categoryState.pageCount
                    onPageChosen: (page) => categoryState.page = page
                }
            }
        }
    }
}
