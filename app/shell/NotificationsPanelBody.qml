import QtQuick
import Orvantis.Ui
import Orvantis.App

// The content of the notifications panel: the gradient header with the counts and the mark-all
// button, the filter chips, the list of the shell controller's current notifications page and
// the footer's refresh link. It reads and marks only through the shell's notifications feed.
Item {
    id: body

    property var router: AppRouter
    property var controller: ShellController
    property bool mobile: false
    property bool unreadOnly: false
    property bool refreshing: false
    readonly property NotificationsFeed feed: controller.notifications
    readonly property bool hasPage: feed.hasPage
    readonly property int unread: feed.unreadCount
    // The rows shown: the feed's, only the unread ones under the filter.
    readonly property NotificationsFilter rows: NotificationsFilter {
        feed: body.feed
        unreadOnly: body.unreadOnly
    }

    signal closeRequested

    Gradient {
        id: headerGradient
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: "#4F46E5"
        }
        GradientStop {
            position: 0.5
            color: "#7C3AED"
        }
        GradientStop {
            position: 1
            color: "#9333EA"
        }
    }

    // Marks the notification read when unread, then follows its link: in-app targets close the panel.
    function openRow(row) {
        if (row.unread)
            feed.markReadFromUi(row.id);
        const target = ShellUi.followNotificationLink(row.url);
        if (target.length === 0)
            return;
        closeRequested();
        router.go(target);
    }

    function refresh() {
        refreshing = true;
        feed.refreshFromUi();
    }

    Connections {
        target: body.feed
        function onRefreshed() {
            body.refreshing = false;
        }
    }

    Component.onCompleted: ZvLater.call(body, () => body.feed.refreshFromUi())

    Rectangle {
        anchors.fill: parent
        color: ZvTheme.surface
    }

    Column {
        id: top
        width: parent.width

        // Header.
        Rectangle {
            objectName: "notificationsHeader"
            width: parent.width
            height: headerColumn.height + 20 + 24
            radius: body.mobile ? 32 : 0
            gradient: headerGradient
            // Squares the lower corners of the rounded phone header.
            Rectangle {
                visible: body.mobile
                width: parent.width
                height: 32
                anchors.bottom: parent.bottom
                gradient: headerGradient
            }

            Column {
                id: headerColumn
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 16

                Item {
                    width: parent.width
                    height: 44
                    Rectangle {
                        id: bellBox
                        width: 44
                        height: 44
                        radius: 20
                        color: Qt.rgba(1, 1, 1, 0.2)
                        ZvIcon {
                            anchors.centerIn: parent
                            icon: "fa-regular fa-bell"
                            size: 20
                            color: "white"
                        }
                    }
                    Column {
                        anchors.left: bellBox.right
                        anchors.leftMargin: 12
                        anchors.right: closeButton.left
                        anchors.verticalCenter: parent.verticalCenter
                        ZvLabel {
                            text: qsTr("Notifications")
                            textStyle: ZvText.lg("white", 700)
                        }
                        ZvLabel {
                            objectName: "notificationsSummary"
                            text: body.unread < 1 ? qsTr("Tout est à jour") : ZvTr.fill(qsTr("{unread} non lue(s)"), {
                                                                                                   "unread": body.unread
                                                                                               })
                            textStyle: ZvText.sm(Qt.rgba(1, 1, 1, 0.7))
                        }
                    }
                    ZvIconButton {
                        id: closeButton
                        objectName: "notificationsClose"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.solid(0xf00d) // xmark
                        size: 36
                        iconColor: Qt.rgba(1, 1, 1, 0.8)
                        hoverIconColor: "white"
                        onClicked: body.closeRequested()
                    }
                }

                Item {
                    width: parent.width
                    height: markAll.height
                    Rectangle {
                        id: markAll
                        objectName: "notificationsMarkAll"
                        width: markAllRow.width + 24
                        height: markAllRow.height + 12
                        radius: 8
                        color: Qt.rgba(1, 1, 1, markAllHover.hovered ? 0.3 : 0.2)
                        Row {
                            id: markAllRow
                            anchors.centerIn: parent
                            spacing: 6
                            ZvIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                icon: ZvIcons.solid(0xf560) // check-double
                                size: 11
                                color: "white"
                            }
                            ZvLabel {
                                text: qsTr("Tout marquer comme lu")
                                textStyle: ZvText.xs("white", 600)
                            }
                        }
                        ZvHover {
                            id: markAllHover
                            anchors.fill: parent
                            onTapped: body.feed.markAllReadFromUi()
                        }
                    }
                    ZvLink {
                        objectName: "notificationsSeeAll"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: qsTr("Voir tout")
                        icon: "fa-solid fa-arrow-right"
                        color: "white"
                        fontSize: 12
                        onClicked: {
                            body.closeRequested();
                            body.router.go("/notifications");
                        }
                    }
                }
            }
        }

        // Filter row.
        Rectangle {
            width: parent.width
            height: 32 + 24
            color: Qt.alpha(ZvTheme.surfaceAlt, 0.5)
            Rectangle {
                width: parent.width
                height: 1
                anchors.bottom: parent.bottom
                color: ZvTheme.border
            }
            Row {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                FilterChip {
                    objectName: "notificationsFilterAll"
                    label: "Toutes"
                    active: !body.unreadOnly
                    onClicked: body.unreadOnly = false
                }
                FilterChip {
                    objectName: "notificationsFilterUnread"
                    label: "Non lues"
                    active: body.unreadOnly
                    count: body.unread
                    onClicked: body.unreadOnly = true
                }
            }
        }
    }

    // The list area.
    Item {
        id: listArea
        anchors.top: top.bottom
        anchors.bottom: footer.top
        width: parent.width

        ZvPageLoader {
            objectName: "notificationsLoading"
            visible: !body.hasPage
            anchors.fill: parent
            anchors.margins: 24
            message: "Chargement…"
        }
        ZvEmptyState {
            objectName: "notificationsEmpty"
            visible: body.hasPage && body.rows.count === 0
            anchors.centerIn: parent
            width: parent.width - 40
            compact: true
            icon: body.unreadOnly ? "fa-solid fa-circle-check" : "fa-solid fa-bell-slash"
            title: body.unreadOnly ? "Aucune notification non lue" : "Aucune notification"
            message: "Vous êtes à jour !"
        }
        ZvListView {
            id: list
            objectName: "notificationsList"
            visible: body.hasPage && body.rows.count > 0
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            topMargin: 12
            bottomMargin: 12
            clip: true
            spacing: 6
            model: body.rows
            boundsBehavior: Flickable.StopAtBounds
            delegate: NotificationRow {
                required property var model
                width: list.width
                row: model
                onOpenRequested: body.openRow(model)
                onMarkReadRequested: body.feed.markReadFromUi(model.id)
            }
        }
    }

    // Footer.
    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 24 + 20
        color: Qt.alpha(ZvTheme.surfaceAlt, 0.5)
        Rectangle {
            width: parent.width
            height: 1
            color: ZvTheme.border
        }
        Row {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: "fa-regular fa-clock"
                size: 11
                color: ZvTheme.textMuted
            }
            ZvLabel {
                text: qsTr("Actualisation automatique")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }
        ZvLink {
            objectName: "notificationsRefresh"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            label: "Actualiser"
            icon: "fa-solid fa-arrows-rotate"
            fontSize: 12
            opacity: body.refreshing ? 0.5 : 1
            onClicked: body.refresh()
        }
    }

    component FilterChip: Rectangle {
        id: chip
        property string label
        property bool active: false
        property int count: 0

        signal clicked()

        width: chipRow.width + 24
        height: chipRow.height + 12
        radius: 8
        color: active ? (ZvTheme.isDark ? ZvTheme.accentSoft : "#E0E7FF") : (chipHover.hovered ? ZvTheme.hover : "transparent")
        Behavior on color {
            enabled: !ZvTheme.switching
            ColorAnimation {
                duration: 150
            }
        }
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 4
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr(chip.label)
                textStyle: ZvText.xs(chip.active ? ZvTheme.accentText : ZvTheme.textMuted, 500)
            }
            ZvCountBadge {
                objectName: chip.objectName + "Badge"
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.count > 0
                count: chip.count
                maximum: 99
                size: 16
                color: "#EF4444"
            }
        }
        ZvHover {
            id: chipHover
            anchors.fill: parent
            onTapped: chip.clicked()
        }
    }
}
