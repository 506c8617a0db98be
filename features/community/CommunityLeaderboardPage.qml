import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/leaderboard": one page of the ranking as a table (the user's own row tinted), its pager, and the level ladder.
OpsPage {
    id: root

    readonly property alias pageState: boardState
    readonly property bool mobile: ZvBreakpoint.isMobile(root.windowWidth)

    objectName: "communityLeaderboardPage"

    CommunityLeaderboardState {
        id: boardState
        objectName: "communityLeaderboardState"
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => boardState.go(path)
        width: parent.width
        title: qsTr("Classement")
        subtitle: qsTr("Top contributeurs")
        iconGlyph: ZvIcons.solid(0xF091)
        iconGradient: ZvGradients.linear(["#FFF59E0B", "#FFF97316"], [], Qt.point(-1, -1), Qt.point(1, 1))
        backPath: "/community"
    }
    Item { width: 1; height: 16 }

    CommunityTwoColumns {
        width: parent.width
        mainFlex: 3
        main: Component {
            Loader { sourceComponent: boardState.hasError ? errorCard : table }
        }
        side: Component {
            CommunitySection {
                objectName: "communityLevels"
                sectionTitle: qsTr("Niveaux")
                sectionIcon: ZvIcons.solid(0xF559)
                loading: boardState.levels.length === 0 && boardState.loading
                rows: boardState.levels
                body: boardState.levelsFailed ? levelsFailed : null
                rowDelegate: Component {
                    CommunityLevelRow { width: parent ? parent.width : 0; level: modelData }
                }
            }
        }
    }

    Component {
        id: levelsFailed
        Column {
            objectName: "communityLevelsFailed"
            spacing: 8
            topPadding: 8
            bottomPadding: 8
            ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: qsTr("Impossible de charger les niveaux."); textStyle: ZvText.sm(ZvTheme.textFaint) }
            ZvButton {
                objectName: "communityLevelsRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                label: qsTr("Réessayer")
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF021)
                onClicked: boardState.retryLevels()
            }
        }
    }
    Component {
        id: errorCard
        CommunityErrorView { failure: boardState.failure; message: boardState.error; onRetryRequested: boardState.load(); onCommunityRequested: boardState.go("/community") }
    }

    Component {
        id: table
        ZvCard {
            padding: 0
            clipContent: true
            Column {
                width: parent.width
                Rectangle {
                    width: parent.width
                    height: 40
                    color: ZvTheme.tableHeaderBg
                    CommunityLeaderboardCells {
                        anchors.fill: parent
                        header: true
                        wide: !root.mobile
                    }
                }
                ZvSkeletonLines {
                    visible: boardState.loading
                    x: 16
                    width: parent.width - 32
                    lines: 5
                }
                ZvLabel {
                    visible: !boardState.loading && boardState.rows.count === 0
                    width: parent.width
                    height: 64
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Aucun résultat trouvé.")
                    textStyle: ZvText.sm(ZvTheme.textFaint)
                }
                Repeater {
                    model: boardState.loading ? [] : boardState.rows
                    delegate: CommunityRow {
                        required property var modelData
                        required property int index
                        objectName: "communityLeaderboardRow"
                        width: parent ? parent.width : 0
                        padding: 0
                        divided: index > 0
                        color: modelData.own ? ZvGradients.withOpacity("#FF6366F1", ZvTheme.isDark ? 0.12 : 0.05) : "transparent"
                        onTapped: boardState.go(modelData.path)
                        CommunityLeaderboardCells {
                            width: parent.width
                            height: 52
                            row: modelData
                            wide: !root.mobile
                        }
                    }
                }
                Rectangle { visible: boardState.pageCount > 1; width: parent.width; height: 1; color: ZvTheme.divider }
                CommunityPager {
                    width: parent.width
                    current: boardState.page
                    last: boardState.pageCount
                    onPageChosen: (page) => boardState.page = page
                }
            }
        }
    }
}
