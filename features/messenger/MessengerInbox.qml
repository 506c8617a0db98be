import QtQuick
import QtQuick.Controls.Basic as Controls
import Orvantis.App
import Orvantis.Ui
import Orvantis.Messenger

// The inbox column of the messenger: the header with "Nouvelle conversation", the search, the three
// tabs, the list (placeholders, error, empty state or rows) and the footer with its shortcuts and the
// user's card. It keeps no state of its own: everything is the page state's.
Rectangle {
    id: root

    property MessengerPageState pageState: null

    color: ZvTheme.surface

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: ZvTheme.border
    }

    Column {
        id: head
        x: 14
        y: 16
        width: parent.width - 29
        spacing: 12

        ZvLabel {
            text: qsTr("MESSAGES")
            textStyle: ZvText.upper(ZvTheme.textMuted, 13, 0.05, 700)
        }

        Rectangle {
            id: newButton
            objectName: "messengerNewConversation"
            width: parent.width
            height: 38
            radius: ZvRadius.rMd
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#6366F1" }
                GradientStop { position: 1; color: "#8B5CF6" }
            }
            // The pointer over the button lifts it on an indigo shadow.
            ZvBoxShadow {
                z: -1
                anchors.fill: parent
                anchors.margins: -extent
                radius: newButton.radius
                blur: 14
                offsetY: 4
                color: Qt.rgba(0.388, 0.4, 0.945, 0.35)
                opacity: newHover.hovered ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 150 } }
            }

            ZvHover { id: newHover; anchors.fill: parent; onTapped: root.pageState.newConversation() }

            Row {
                anchors.centerIn: parent
                spacing: 8
                ZvIcon { icon: ZvIcons.solid(0x2B); size: 13; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                ZvLabel { text: qsTr("Nouvelle conversation"); textStyle: ZvText.sans("white", 13, 600) }
            }
        }

        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

        ZvSearchBar {
            objectName: "messengerSearch"
            width: parent.width
            height: 42
            flat: true
            placeholder: qsTr("Rechercher...")
            onChanged: text => root.pageState.search = text
        }

        ZvTabs {
            objectName: "messengerTabs"
            width: parent.width
            size: ZvTabsSize.Sm
            fullWidth: true
            selectedIndex: root.pageState ? root.pageState.filter : 0
            tabs: [
                { label: qsTr("Tous") },
                root.pageState && root.pageState.unreadTotal > 0 ? { label: qsTr("Non lu"), count: root.pageState.unreadTotal } : { label: qsTr("Non lu") },
                { label: qsTr("Support"), icon: ZvIcons.solid(0xF590) }
            ]
            onChanged: index => root.pageState.filter = index
        }
    }

    Item {
        id: listArea
        anchors.top: head.bottom
        anchors.topMargin: 10
        anchors.bottom: foot.top
        width: parent.width - 1

        Column {
            visible: !!root.pageState && root.pageState.loading
            x: 14
            width: parent.width - 28
            spacing: 14
            Repeater {
                model: 5
                Row {
                    width: parent.width
                    spacing: 10
                    ZvSkeleton { width: 36; height: 36; radius: 10 }
                    ZvSkeletonLines { width: parent.width - 46; lines: 2 }
                }
            }
        }

        OpsErrorState {
            visible: !!root.pageState && !root.pageState.loading && root.pageState.hasError
            anchors.centerIn: parent
            width: parent.width - 20
            compact: true
            message: root.pageState ? root.pageState.error : ""
            onRetryRequested: root.pageState.load(false)
        }

        ZvEmptyState {
            objectName: "messengerInboxEmpty"
            visible: !!root.pageState && !root.pageState.loading && !root.pageState.hasError && root.pageState.rows.empty
            anchors.centerIn: parent
            width: parent.width - 20
            compact: true
            icon: root.pageState && root.pageState.filter === 2 ? ZvIcons.solid(0xF590) : ZvIcons.regular(0xF4AD)
            title: root.pageState ? root.pageState.emptyTitle : ""
            message: root.pageState ? root.pageState.emptyMessage : ""
        }

        ZvListView {
            id: list
            objectName: "messengerInboxList"
            visible: !!root.pageState && !root.pageState.loading && !root.pageState.hasError && !root.pageState.rows.empty
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            clip: true
            spacing: 4
            model: root.pageState ? root.pageState.rows : null
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: ZvScrollBar { }
            delegate: MessengerConversationRow {
                required property var modelData
                width: ListView.view.width
                row: modelData
                selected: root.pageState.hasSelection && root.pageState.selectedId === modelData.id
                onTapped: root.pageState.select(modelData.id)
            }
        }
    }

    Column {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width - 1
        spacing: 0

        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

        Row {
            x: 12
            topPadding: 12
            width: parent.width - 24
            spacing: 8
            readonly property real share: (width - 16) / 7

            Repeater {
                model: [
                    { name: "search", weight: 3, location: "/search" },
                    { name: "bell", weight: 2, location: "/notifications" },
                    { name: "grid", weight: 2, location: "/dashboard" }
                ]
                Rectangle {
                    id: footButton
                    required property var modelData
                    objectName: "messengerFooter_" + modelData.name
                    width: parent.share * modelData.weight
                    height: 44
                    radius: ZvRadius.rMd
                    color: footHover.hovered ? ZvTheme.hover : ZvTheme.surface
                    border.width: 1
                    border.color: ZvTheme.border

                    ZvHover { id: footHover; anchors.fill: parent; focusRadius: footButton.radius; onTapped: root.pageState.go(footButton.modelData.location) }

                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        ZvIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 15
                            color: ZvTheme.textSecondary
                            icon: footButton.modelData.name === "search" ? ZvIcons.solid(0xF002)
                                : footButton.modelData.name === "bell" ? ZvIcons.regular(0xF0F3) : ZvIcons.solid(0xF009)
                        }
                        ZvLabel {
                            visible: footButton.modelData.name === "search"
                            text: qsTr("Rechercher")
                            textStyle: ZvText.xs(ZvTheme.textSecondary, 600)
                        }
                    }
                    ZvCountBadge {
                        visible: footButton.modelData.name === "bell" && !!root.pageState && root.pageState.notificationsUnread > 0
                        count: root.pageState ? root.pageState.notificationsUnread : 0
                        color: "#EF4444"
                        size: 18
                        maximum: 99
                        x: parent.width - width + 4
                        y: -6
                    }
                }
            }
        }

        Rectangle {
            id: card
            objectName: "messengerUserCard"
            readonly property var user: root.pageState && root.pageState.context ? root.pageState.context.session.user : ({})
            readonly property var photo: Ops.absUrl(user.profile_photo_url ? user.profile_photo_url : user.profile_image)
            x: 12
            width: parent.width - 24
            height: 62
            color: cardHover.hovered ? ZvTheme.hover : "transparent"
            radius: ZvRadius.rMd

            ZvHover { id: cardHover; anchors.fill: parent; focusRadius: card.radius; onTapped: root.pageState.go("/profile/edit") }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 4
                width: parent.width - 8
                spacing: 10
                ZvAvatar {
                    size: 38
                    square: true
                    name: root.pageState && root.pageState.context ? root.pageState.context.session.displayName : ""
                    imageUrl: typeof card.photo === "string" ? card.photo : ""
                    gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                }
                Column {
                    width: parent.width - 38 - 10 - 24
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel {
                        width: parent.width
                        text: root.pageState && root.pageState.context ? root.pageState.context.session.displayName : ""
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 700)
                    }
                    ZvLabel {
                        width: parent.width
                        text: card.user.email || ""
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF054); size: 11; color: ZvTheme.textMuted }
            }
        }
    }
}
