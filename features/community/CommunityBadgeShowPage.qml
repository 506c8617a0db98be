import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/badges/<slug or id>": one badge; the members who earned it are listed on the web.
OpsPage {
    id: root

    property string slug
    readonly property alias pageState: badgeState

    objectName: "communityBadgeShowPage"
    maxContentWidth: 672

    CommunityBadgeShowState {
        id: badgeState
        objectName: "communityBadgeShowState"
        routeId: root.slug
        context: AppServices.pageContext
    }

    CommunityBackLink { label: qsTr("Badges & Niveaux"); onClicked: badgeState.go("/community/badges") }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: badgeState.loading; width: parent.width; lines: 6 }
    Loader {
        active: !badgeState.loading && badgeState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: badgeState.failure; message: badgeState.error; onRetryRequested: badgeState.load(); onCommunityRequested: badgeState.go("/community") }
    }
    Column {
        visible: !badgeState.loading && !badgeState.hasError
        width: parent.width
        spacing: 16
        ZvCard {
            objectName: "communityBadgeHero"
            width: parent.width
            Column {
                width: parent.width
                spacing: 10
                ZvIconBox {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 80
                    radius: 20
                    iconSize: 34
                    icon: badgeState.badge.glyph
                    backgroundColor: badgeState.badge.tileColor ? CommunityLooks.tile(badgeState.badge.iconColor, badgeState.badge.tileColor, 0.18, ZvTheme.isDark) : "transparent"
                    iconColor: badgeState.badge.iconColor || "transparent"
                }
                Item { width: 1; height: 6 }
                ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; text: badgeState.badge.name || ""; textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold) }
                ZvLabel {
                    visible: text.length > 0
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: badgeState.badge.description || ""
                    textStyle: ZvText.sm(ZvTheme.textMuted)
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    CommunityPill { visible: (badgeState.badge.xp || "").length > 0; text: badgeState.badge.xp || ""; tone: CommunityLooks.tone("#FFEEF2FF", "#FF4338CA", ZvTheme.isDark) }
                    CommunityPill { objectName: "communityBadgeEarned"; visible: badgeState.badge.earned === true; text: qsTr("Obtenu"); pillIcon: ZvIcons.solid(0xF560); tone: CommunityLooks.tone("#FFECFDF5", "#FF047857", ZvTheme.isDark) }
                }
            }
        }
        CommunitySection {
            width: parent.width
            sectionTitle: qsTr("Membres")
            sectionIcon: ZvIcons.solid(0xF0C0)
            body: Component {
                Column {
                    spacing: 8
                    padding: 8
                    ZvLabel { text: qsTr("Disponible uniquement sur la version web"); textStyle: ZvText.sm(ZvTheme.textMuted) }
                    CommunityLink {
                        objectName: "communityBadgeWeb"
                        label: qsTr("Ouvrir sur le web")
                        linkIcon: ZvIcons.solid(0xF08E)
                        tappable: true
                        onActivated: badgeState.openOnWeb(badgeState.webPath)
                    }
                }
            }
        }
    }
}
