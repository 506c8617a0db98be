import QtQuick
import Qt5Compat.GraphicalEffects
import Orvantis.Ui
import Orvantis.App

// The quick-access bar at the top edge of the desktop and tablet layouts. Closed, only its handle
// shows (red while there are unread notifications); the pointer entering that strip slides it
// down over its 260 × 64 area, which keeps it open, with five buttons: search, notifications,
// messages, agenda and to-do list. A button the keyboard reached shows it open too.
Item {
    id: bar

    property var router: AppRouter
    property var controller: ShellController
    property bool open: false
    // Open, or one of its buttons has the keyboard's focus.
    readonly property bool shown: {
        if (open)
            return true;
        for (let i = 0; i < buttons.children.length; ++i) {
            if (buttons.children[i].focusShown === true)
                return true;
        }
        return false;
    }
    readonly property int unread: controller ? controller.notifications.unreadCount : 0
    readonly property bool alert: unread > 0

    signal notificationsRequested
    signal searchRequested

    width: 260
    height: 64

    // The pointer on the strip that shows opens, leaving the area closes (a handler of the bar itself,
    // so the buttons over it keep it open); a tap nobody else takes toggles. Closed, only that strip is
    // the bar's: the rest of the area is page, whose buttons there take their own taps and hovers.
    readonly property real stripHeight: height - 8 - 42
    function followPointer() {
        if (!hoverArea.hovered)
            bar.open = false;
        else if (hoverArea.point.position.y <= stripHeight)
            bar.open = true;
    }
    HoverHandler {
        id: hoverArea
        onHoveredChanged: bar.followPointer()
        onPointChanged: bar.followPointer()
    }
    Item {
        id: zone
        objectName: "floatingBarZone"
        width: bar.width
        height: bar.shown ? bar.height : bar.stripHeight
        MouseArea {
            id: area
            objectName: "floatingBarArea"
            anchors.fill: parent
            onClicked: bar.open = !bar.open
        }
    }

    Item {
        id: card
        objectName: "floatingBarCard"
        width: bar.width
        height: bar.height - 8
        y: bar.shown ? 0 : -42

        Behavior on y {
            NumberAnimation {
                duration: 260
                easing.type: Easing.OutCubic
            }
        }

        // Two soft shadows under the card.
        RectangularGlow {
            anchors.fill: parent
            anchors.topMargin: 4 + 8
            glowRadius: 10
            cornerRadius: 16 + glowRadius
            color: Qt.rgba(0, 0, 0, 0.08)
            visible: GraphicsInfo.api !== GraphicsInfo.Software
        }
        // Only the lower corners are rounded: the top half is covered by a square rectangle.
        Rectangle {
            id: border
            anchors.fill: parent
            radius: 16
            color: Qt.rgba(0, 0, 0, 0.05)
        }
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 1
            anchors.rightMargin: 1
            anchors.bottomMargin: 1
            radius: 15
            color: ZvTheme.surface
        }
        Rectangle {
            width: parent.width - 2
            x: 1
            height: parent.height / 2
            color: ZvTheme.surface
        }

        Row {
            id: buttons
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 0

            // The guided tours' target "shell.globalSearch".
            BarButton {
                objectName: "barSearch"
                demoTargetId: "shell.globalSearch"
                icon: "fa-solid fa-magnifying-glass"
                label: qsTr("Recherche globale")
                onClicked: bar.searchRequested()
            }
            BarButton {
                objectName: "barNotifications"
                icon: "fa-regular fa-bell"
                label: qsTr("Notifications")
                count: bar.unread
                onClicked: bar.notificationsRequested()
            }
            BarButton {
                objectName: "barMessages"
                icon: "fa-regular fa-comment-dots"
                label: qsTr("Messages")
                onClicked: bar.router.go("/messenger")
            }
            Item {
                width: 9
                height: 40
                Rectangle {
                    anchors.centerIn: parent
                    width: 1
                    height: 24
                    color: ZvTheme.isDark ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(0, 0, 0, 0.1)
                }
            }
            BarButton {
                objectName: "barAgenda"
                icon: "fa-regular fa-calendar"
                label: qsTr("Agenda")
                onClicked: bar.router.go("/calendar")
            }
            BarButton {
                objectName: "barTodo"
                icon: "fa-solid fa-list-check"
                label: qsTr("Todo Liste")
                onClicked: bar.router.go("/todo")
            }
        }
    }

    // The handle: 4 high, upper corners rounded, glowing in its colour.
    Item {
        id: handle
        objectName: "floatingBarHandle"
        readonly property color glowColor: bar.alert ? "#66EF4444" : "#666366F1"
        width: bar.alert ? 60 : 50
        height: 4
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        opacity: bar.shown ? 0 : 1
        clip: true

        Behavior on opacity {
            NumberAnimation {
                duration: 150
            }
        }

        Rectangle {
            width: parent.width
            height: parent.height * 2
            radius: 4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: bar.alert ? "#EF4444" : "#6366F1"
                }
                GradientStop {
                    position: 1
                    color: bar.alert ? "#F43F5E" : "#8B5CF6"
                }
            }
        }
    }
    RectangularGlow {
        anchors.fill: handle
        z: -1
        glowRadius: 4
        spread: 0.2
        cornerRadius: 4
        color: handle.glowColor
        opacity: handle.opacity
        visible: GraphicsInfo.api !== GraphicsInfo.Software
    }

    component BarButton: Item {
        id: button
        property var icon
        property string label
        property int count: 0
        property color badgeColor: "#EF4444"
        // The guided tours' target id of the button; empty: none.
        property string demoTargetId

        readonly property bool focusShown: hover.focusShown

        signal clicked()

        width: 44
        height: 40

        ZvDemoTarget {
            anchors.fill: parent
            targetId: button.demoTargetId
        }

        Rectangle {
            x: 2
            width: 40
            height: 40
            radius: 10
            visible: hover.hovered
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: "#1A6366F1"
                }
                GradientStop {
                    position: 1
                    color: "#1A8B5CF6"
                }
            }
        }
        ZvIcon {
            anchors.centerIn: parent
            icon: button.icon
            size: 18
            color: hover.hovered ? "#6366F1" : ZvTheme.textMuted
            scale: hover.hovered ? 1.1 : 1
            Behavior on scale {
                NumberAnimation {
                    duration: 150
                }
            }
            Behavior on color {
                enabled: !ZvTheme.switching
                ColorAnimation {
                    duration: 150
                }
            }
        }
        ZvCountBadge {
            objectName: button.objectName + "Badge"
            visible: button.count > 0
            count: button.count
            maximum: 9
            size: 16
            color: button.badgeColor
            bordered: true
            anchors.top: parent.top
            anchors.topMargin: 4
            anchors.right: parent.right
            anchors.rightMargin: 4
        }
        ZvHover {
            id: hover
            anchors.fill: parent
            onTapped: button.clicked()
        }
        ZvTooltip {
            text: button.label
        }
    }
}
