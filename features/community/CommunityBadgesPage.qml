import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/badges": every badge of the community and the level ladder with the levels reached.
OpsPage {
    id: root

    readonly property alias pageState: badgesState

    objectName: "communityBadgesPage"

    CommunityBadgesState {
        id: badgesState
        objectName: "communityBadgesState"
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => badgesState.go(path)
        width: parent.width
        title: qsTr("Badges & Niveaux")
        iconGlyph: ZvIcons.solid(0xF559)
        iconGradient: ZvGradients.linear(["#FFEC4899", "#FFF43F5E"], [], Qt.point(-1, -1), Qt.point(1, 1))
        backPath: "/community"
    }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: badgesState.loading; width: parent.width; lines: 8 }
    Loader {
        active: !badgesState.loading && badgesState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: badgesState.failure; message: badgesState.error; onRetryRequested: badgesState.load(); onCommunityRequested: badgesState.go("/community") }
    }
    CommunityTwoColumns {
        visible: !badgesState.loading && !badgesState.hasError
        width: parent.width
        main: Component {
            Column {
                spacing: 12
                ZvLabel { text: qsTr("Tous les badges"); textStyle: ZvText.lg(ZvTheme.textPrimary, Font.DemiBold) }
                CommunityGrid {
                    objectName: "communityBadgeGrid"
                    width: parent.width
                    desktopColumns: 2
                    tabletColumns: 2
                    mobileColumns: 1
                    spacing: 12
                    Repeater {
                        model: badgesState.badges
                        delegate: CommunityBadgeCard { required property var modelData; width: parent.itemWidth; badge: modelData; onTap: badgesState.go(modelData.path) }
                    }
                }
            }
        }
        side: Component {
            Column {
                spacing: 12
                ZvLabel { text: qsTr("Niveaux"); textStyle: ZvText.lg(ZvTheme.textPrimary, Font.DemiBold) }
                ZvCard {
                    width: parent.width
                    padding: 8
                    Column {
                        width: parent.width
                        Repeater {
                            model: badgesState.levels
                            delegate: Column {
                                required property var modelData
                                required property int index
                                width: parent ? parent.width : 0
                                Rectangle { visible: index > 0; width: parent.width; height: 1; color: Qt.rgba(ZvTheme.border.r, ZvTheme.border.g, ZvTheme.border.b, 0.6) }
                                CommunityLevelRow { width: parent.width; level: modelData }
                            }
                        }
                    }
                }
            }
        }
    }
}
