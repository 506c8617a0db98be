import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Notifications

// The notifications ("/notifications"): the gradient header with the figures and "Tout marquer comme
// lu", the three tabs, then the cards twenty at a time with "Charger plus". The state loads, marks
// and opens.
OpsPage {
    id: root

    readonly property alias pageState: notifications
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)

    objectName: "notificationsPage"
    maxContentWidth: 896

    NotificationsPageState {
        id: notifications
        objectName: "notificationsPageState"
        context: AppServices.pageContext
    }

    Rectangle {
        id: header
        width: parent.width
        height: headerFlow.implicitHeight + 48
        radius: ZvRadius.rXl
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#6366F1" }
            GradientStop { position: 1; color: "#8B5CF6" }
        }

        Flow {
            id: headerFlow
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 16

            Row {
                width: root.mobile ? parent.width : parent.width - figures.width - 16
                spacing: 14
                Rectangle {
                    width: 48
                    height: 48
                    radius: 24
                    color: Qt.rgba(1, 1, 1, 0.2)
                    ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF0F3); size: 20; color: "white" }
                }
                Column {
                    width: parent.width - 62
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { text: qsTr("Notifications"); textStyle: ZvText.xl("white", 700) }
                    ZvLabel {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: qsTr("Restez informé de toute l'activité de votre compte")
                        textStyle: ZvText.sm(Qt.rgba(1, 1, 1, 0.85))
                    }
                }
            }

            // Tighter on a phone, without the divider: the button stays within the card.
            Row {
                id: figures
                spacing: root.mobile ? 10 : 18
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { objectName: "notificationsTotal"; text: notifications.countsRead ? notifications.total : "—"; textStyle: ZvText.xl("white", 700) }
                    ZvLabel { text: qsTr("au total").toUpperCase(); textStyle: ZvText.upper(Qt.rgba(1, 1, 1, 0.8), 10) }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { objectName: "notificationsUnread"; text: notifications.countsRead ? notifications.unread : "—"; textStyle: ZvText.xl("white", 700) }
                    ZvLabel { text: qsTr("non lues").toUpperCase(); textStyle: ZvText.upper(Qt.rgba(1, 1, 1, 0.8), 10) }
                }
                Rectangle { visible: !root.mobile; width: 1; height: 36; color: Qt.rgba(1, 1, 1, 0.3); anchors.verticalCenter: parent.verticalCenter }
                Rectangle {
                    objectName: "notificationsMarkAll"
                    anchors.verticalCenter: parent.verticalCenter
                    width: markAllRow.implicitWidth + 24
                    height: 34
                    radius: 17
                    color: Qt.rgba(1, 1, 1, markAllHover.hovered && enabled ? 0.3 : 0.2)
                    enabled: notifications.countsRead && notifications.unread > 0
                    opacity: enabled ? 1 : 0.5
                    ZvHover { id: markAllHover; anchors.fill: parent; focusRadius: parent.radius; onTapped: notifications.markAllRead() }
                    Row {
                        id: markAllRow
                        anchors.centerIn: parent
                        spacing: 6
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF560); size: 12; color: "white" }
                        ZvLabel { text: qsTr("Tout marquer comme lu"); textStyle: ZvText.xs("white", 600) }
                    }
                }
            }
        }
    }

    // The page's body stacks its parts without gaps of its own.
    Item { width: 1; height: 16 }

    ZvTabs {
        objectName: "notificationsTabs"
        width: parent.width
        size: ZvTabsSize.Md
        selectedIndex: notifications.tab
        tabs: [
            { label: qsTr("Toutes"), count: notifications.countsRead ? notifications.total : null },
            { label: qsTr("Non lues"), count: notifications.countsRead ? notifications.unread : null },
            { label: qsTr("Lues"), count: notifications.countsRead ? notifications.readCount : null }
        ]
        onChanged: index => notifications.tab = index
    }

    Item { width: 1; height: 16 }

    Column {
        width: parent.width
        spacing: 14
        visible: notifications.loading
        Repeater {
            model: 4
            ZvCard {
                width: parent.width
                ZvSkeletonLines { width: parent.width; lines: 3 }
            }
        }
    }

    ZvCard {
        visible: !notifications.loading && notifications.hasError
        width: parent.width
        OpsErrorState {
            width: parent.width
            message: notifications.error
            onRetryRequested: notifications.load()
        }
    }

    ZvCard {
        objectName: "notificationsEmpty"
        visible: !notifications.loading && !notifications.hasError && notifications.rows.empty
        width: parent.width
        ZvEmptyState {
            width: parent.width
            icon: notifications.tab === 1 ? ZvIcons.solid(0xF058) : ZvIcons.solid(0xF1F6)
            title: qsTr("Aucune notification")
            message: notifications.emptyMessage
        }
    }

    Column {
        visible: !notifications.loading && !notifications.hasError && !notifications.rows.empty
        width: parent.width
        spacing: 14

        Repeater {
            model: notifications.rows
            NotificationCard {
                required property var modelData
                width: parent.width
                row: modelData
                onOpened: notifications.open(modelData.id)
                onMarkRequested: notifications.markRead(modelData.id)
            }
        }

        ZvButton {
            objectName: "notificationsLoadMore"
            visible: notifications.hasMore
            anchors.horizontalCenter: parent.horizontalCenter
            label: qsTr("Charger plus")
            icon: ZvIcons.solid(0xF078)
            variant: ZvButtonVariant.Outline
            loading: notifications.loadingMore
            onClicked: notifications.loadMore()
        }

        ZvLabel {
            objectName: "notificationsFooter"
            anchors.horizontalCenter: parent.horizontalCenter
            text: notifications.footer
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
}
