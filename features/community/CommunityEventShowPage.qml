import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// "/community/events/<id>": the event's cover, pills, title, date, place, organiser and attendance, the registration,
// the description and the attendees.
OpsPage {
    id: root

    property string routeId
    readonly property alias pageState: eventState
    readonly property bool mobile: ZvBreakpoint.isMobile(root.windowWidth)

    objectName: "communityEventShowPage"
    maxContentWidth: 896

    CommunityEventShowState {
        id: eventState
        objectName: "communityEventShowState"
        routeId: root.routeId
        context: AppServices.pageContext
    }

    CommunityBackLink { label: qsTr("Événements"); onClicked: eventState.go("/community/events") }
    Item { width: 1; height: 16 }

    CommunityLoading { visible: eventState.loading; width: parent.width; lines: 8 }
    Loader {
        active: !eventState.loading && eventState.hasError
        visible: active
        width: parent.width
        sourceComponent: CommunityErrorView { failure: eventState.failure; message: eventState.error; onRetryRequested: eventState.load(); onCommunityRequested: eventState.go("/community") }
    }
    Column {
        visible: !eventState.loading && !eventState.hasError
        width: parent.width
        spacing: 16

        ZvCard {
            objectName: "communityEventCard"
            width: parent.width
            padding: 0
            clipContent: true
            Column {
                width: parent.width
                CommunityCover { width: parent.width; height: root.mobile ? 160 : 224; iconSize: 40; path: eventState.event.cover || "" }
                Column {
                    x: 20
                    width: parent.width - 40
                    topPadding: 16
                    bottomPadding: 20
                    spacing: 12
                    Flow {
                        width: parent.width
                        spacing: 6
                        CommunityPill { text: eventState.event.typeLabel || ""; fontSize: 11; tone: CommunityLooks.tone("#FFECFDF5", "#FF047857", ZvTheme.isDark) }
                        CommunityPill { text: eventState.event.statusLabel || ""; fontSize: 11; tone: CommunityLooks.eventStatusTone(eventState.event.status || "", ZvTheme.isDark) }
                    }
                    ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: eventState.event.title || ""; textStyle: ZvText.xl(ZvTheme.textPrimary, Font.Bold) }
                    CommunityGrid {
                        width: parent.width
                        desktopColumns: 2
                        tabletColumns: 2
                        mobileColumns: 1
                        spacing: 10
                        CommunityMeta { width: parent.itemWidth; color: ZvTheme.textPrimary; size: 13; metaIcon: ZvIcons.regular(0xF017); text: eventState.event.when || ""; maximumWidth: parent.itemWidth }
                        CommunityMeta {
                            visible: eventState.event.placeLink !== true
                            width: parent.itemWidth
                            color: ZvTheme.textPrimary
                            size: 13
                            metaIcon: ZvIcons.solid(0xF3C5)
                            text: eventState.event.place || ""
                            maximumWidth: parent.itemWidth
                        }
                        CommunityLink {
                            objectName: "communityEventOnlineLink"
                            visible: eventState.event.placeLink === true
                            width: parent.itemWidth
                            label: qsTr("En ligne")
                            linkIcon: ZvIcons.solid(0xF03D)
                            tappable: true
                            onActivated: eventState.openOnline()
                        }
                        CommunityLink {
                            onActivated: (path) => eventState.go(path)
                            visible: eventState.event.hasOrganizer === true
                            width: parent.itemWidth
                            maximumWidth: parent.itemWidth
                            label: eventState.event.organizerName || ""
                            linkIcon: ZvIcons.regular(0xF007)
                            path: eventState.event.organizerPath || ""
                        }
                        CommunityMeta { width: parent.itemWidth; color: ZvTheme.textPrimary; size: 13; metaIcon: ZvIcons.solid(0xF0C0); text: eventState.event.attendeesText || ""; maximumWidth: parent.itemWidth }
                    }
                    Rectangle { visible: (eventState.event.block || "").length > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                    Row {
                        objectName: "communityEventBlock"
                        visible: (eventState.event.block || "").length > 0
                        spacing: 12
                        ZvButton {
                            objectName: "communityEventCancel"
                            visible: eventState.event.block === "cancel"
                            label: qsTr("Annuler l'inscription")
                            icon: ZvIcons.solid(0xF00D)
                            variant: ZvButtonVariant.Danger
                            size: ZvButtonSize.Sm
                            sending: eventState.registering
                            onClicked: eventState.registerFor(true)
                        }
                        CommunityMeta {
                            visible: eventState.event.block === "cancel"
                            anchors.verticalCenter: parent.verticalCenter
                            color: "#FF059669"
                            size: 13
                            metaIcon: ZvIcons.regular(0xF058)
                            text: qsTr("Inscription confirmée.")
                        }
                        CommunityPill {
                            visible: eventState.event.block === "full"
                            text: qsTr("Complet")
                            tone: CommunityLooks.tone("#FFFEF2F2", "#FFDC2626", ZvTheme.isDark)
                        }
                        ZvLabel {
                            visible: eventState.event.block === "closed"
                            text: qsTr("Les inscriptions sont fermées.")
                            textStyle: ZvText.sm(ZvTheme.textSecondary)
                        }
                        CommunityCta {
                            objectName: "communityEventRegister"
                            visible: eventState.event.block === "register"
                            label: qsTr("S'inscrire")
                            icon: ZvIcons.regular(0xF271)
                            size: ZvButtonSize.Sm
                            sending: eventState.registering
                            onClicked: eventState.registerFor(false)
                        }
                    }
                }
            }
        }

        ZvCard {
            visible: (eventState.event.description || "").length > 0
            width: parent.width
            CommunityRichText { width: parent.width; plain: eventState.event.description || "" }
        }

        CommunitySection {
            visible: eventState.attendees.length > 0
            width: parent.width
            sectionTitle: eventState.event.attendeesTitle || ""
            sectionIcon: ZvIcons.solid(0xF0C0)
            iconColor: "#FF10B981"
            body: Component {
                Flow {
                    spacing: 8
                    padding: 8
                    Repeater {
                        model: eventState.attendees
                        delegate: Rectangle {
                            required property var modelData
                            width: chip.width + 16
                            height: 32
                            radius: 16
                            color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF9FAFB"
                            Row {
                                id: chip
                                x: 4
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                CommunityAvatar { size: 24; displayName: modelData.name; avatarUrl: modelData.avatarUrl }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.name; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
                            }
                        }
                    }
                }
            }
        }
    }
}
