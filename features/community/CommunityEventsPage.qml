import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/events": the upcoming events (the featured ones above them) and the past ones, in two tabs.
OpsPage {
    id: root

    property string tab
    readonly property alias pageState: eventsState

    objectName: "communityEventsPage"

    CommunityEventsState {
        id: eventsState
        objectName: "communityEventsState"
        askedTab: root.tab
        context: AppServices.pageContext
    }

    CommunityHeader {
        onBackRequested: (path) => eventsState.go(path)
        width: parent.width
        title: qsTr("Événements")
        iconGlyph: ZvIcons.regular(0xF133)
        iconGradient: ZvGradients.linear(["#FF10B981", "#FF0D9488"], [], Qt.point(-1, -1), Qt.point(1, 1))
        backPath: "/community"
        actions: eventsState.member ? [createEvent] : []
        bottomComponent: Component {
            Item {
                implicitHeight: tabs.implicitHeight
                ZvTabs {
                    id: tabs
                    objectName: "communityEventsTabs"
                    size: ZvTabsSize.Sm
                    tabs: [qsTr("À venir"), qsTr("Passés")]
                    selectedIndex: eventsState.tabIndex
                    onChanged: (index) => eventsState.chooseTab(index)
                }
            }
        }
    }
    Component {
        id: createEvent
        CommunityCta {
            objectName: "communityCreateEvent"
            label: qsTr("Créer un événement")
            icon: ZvIcons.solid(0x2B)
            size: ZvButtonSize.Sm
            onClicked: eventsState.go("/community/events/create")
        }
    }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: eventsState.loading; width: parent.width; lines: 6 }
    Loader {
        active: !eventsState.loading && eventsState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: eventsState.failure; message: eventsState.error; onRetryRequested: eventsState.load(); onCommunityRequested: eventsState.go("/community") }
    }
    Column {
        visible: !eventsState.loading && !eventsState.hasError
        width: parent.width
        spacing: 16

        Row {
            visible: eventsState.featured.count > 0
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF005); size: 14; color: "#FFF59E0B" }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("En vedette"); textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold) }
        }
        CommunityGrid {
            objectName: "communityFeaturedEvents"
            visible: eventsState.featured.count > 0
            width: parent.width
            desktopColumns: 3
            tabletColumns: 2
            mobileColumns: 1
            spacing: 16
            Repeater {
                model: eventsState.featured
                delegate: Rectangle {
                    id: featured
                    required property var modelData
                    width: parent.itemWidth
                    height: featuredColumn.height + 40
                    radius: 20
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#FF10B981" }
                        GradientStop { position: 1; color: "#FF0D9488" }
                    }
                    border.width: featuredHover.hovered ? 1 : 0
                    border.color: Qt.rgba(1, 1, 1, 0.35)
                    Column {
                        id: featuredColumn
                        x: 20
                        y: 20
                        width: parent.width - 40
                        spacing: 6
                        ZvLabel { text: featured.modelData.typeLabel.toUpperCase(); opacity: 0.85; textStyle: ZvText.xs("white", Font.DemiBold) }
                        ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: featured.modelData.title; textStyle: ZvText.lg("white", Font.Bold) }
                        CommunityMeta { opacity: 0.85; color: "white"; metaIcon: ZvIcons.regular(0xF017); text: featured.modelData.starts; maximumWidth: parent.width }
                        CommunityMeta { opacity: 0.85; color: "white"; metaIcon: ZvIcons.solid(0xF3C5); text: featured.modelData.place; maximumWidth: parent.width }
                        CommunityMeta { opacity: 0.85; color: "white"; metaIcon: ZvIcons.solid(0xF0C0); text: featured.modelData.attendees; maximumWidth: parent.width }
                    }
                    ZvHover {
                        id: featuredHover
                        anchors.fill: parent
                        onTapped: eventsState.go(featured.modelData.path)
                    }
                }
            }
        }

        ZvCard {
            visible: eventsState.events.count === 0
            width: parent.width
            ZvLabel {
                objectName: "communityEventsEmpty"
                width: parent.width
                height: 64
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Aucun événement pour le moment.")
                textStyle: ZvText.sm(ZvTheme.textMuted)
            }
        }
        CommunityGrid {
            objectName: "communityEventCards"
            visible: eventsState.events.count > 0
            width: parent.width
            desktopColumns: 3
            tabletColumns: 2
            mobileColumns: 1
            spacing: 16
            Repeater {
                model: eventsState.events
                delegate: ZvCard {
                    id: card
                    required property var modelData
                    width: parent.itemWidth
                    padding: 0
                    clipContent: true
                    tappable: true
                    onTap: eventsState.go(card.modelData.path)
                    Column {
                        width: parent.width
                        CommunityCover { width: parent.width; height: 128; iconSize: 28; path: card.modelData.cover }
                        Column {
                            x: 16
                            width: parent.width - 32
                            topPadding: 14
                            bottomPadding: 16
                            spacing: 8
                            Flow {
                                width: parent.width
                                spacing: 6
                                CommunityPill { text: card.modelData.typeLabel; fontSize: 11; tone: CommunityLooks.tone("#FFECFDF5", "#FF047857", ZvTheme.isDark) }
                                CommunityPill { visible: card.modelData.online; text: qsTr("En ligne"); pillIcon: ZvIcons.solid(0xF1EB); fontSize: 11; tone: CommunityLooks.tone("#FFEFF6FF", "#FF1D4ED8", ZvTheme.isDark) }
                            }
                            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight; text: card.modelData.title; textStyle: ZvText.base(ZvTheme.textPrimary, Font.DemiBold) }
                            CommunityMeta { color: ZvTheme.textSecondary; metaIcon: ZvIcons.regular(0xF017); text: card.modelData.starts; maximumWidth: parent.width }
                            CommunityMeta { metaIcon: ZvIcons.solid(0xF3C5); text: card.modelData.place; maximumWidth: parent.width }
                            CommunityMeta { metaIcon: ZvIcons.solid(0xF0C0); text: card.modelData.attendeesOfMax; maximumWidth: parent.width }
                        }
                    }
                }
            }
        }
    }
}
