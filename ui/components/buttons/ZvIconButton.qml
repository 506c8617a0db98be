import QtQuick
import Orvantis.Ui

// The kit's icon-only button: a square (or a circle) of the size with the icon centred, in a
// plain, bordered or filled look, with an optional tooltip and a badge over its top right corner.
// A tap (or the accessibility press) emits clicked(). Not enabled, the icon is at 40 % and taps
// are ignored; the tooltip and the badge still show. The plain look's hover colours default to the nearest
// ZvIconButtonStyle, then to the theme.
Item {
    id: root

    property var icon: null
    property real size: 36
    // 0: 0.42 of the size.
    property real iconSize: 0
    property string tooltip
    property bool bordered: false
    property bool filled: false
    property color iconColor
    property color hoverIconColor
    property color backgroundColor
    property bool circle: false
    // An item (a ZvCountBadge) laid over the top right corner, 6 px outside both edges.
    property Item badge: null
    // A button whose click sends (a create, a vote, a link, a registration, a payment) binds this to its state's flag
    // for that send: inert while it runs, and the second press of a double-click whose first press started it is no new click.
    property bool sending: false
    property bool sentByLastTap: false

    signal clicked()

    readonly property bool interactive: enabled && !sending
    readonly property bool hovered: hover.hovered
    // The keyboard brought the focus to it and its ring shows (what shows it on hover shows it then too).
    readonly property bool focusShown: hover.focusShown
    readonly property zvIconButtonLook look: ZvButtons.iconButtonLook(filled, bordered, hover.hovered, backgroundColor, iconColor, hoverIconColor,
                                                                      ZvIconButtonStyle.hoverBackground, ZvIconButtonStyle.hoverIconColor, ZvTheme.isDark)

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Button
    Accessible.name: root.tooltip
    Accessible.onPressAction: if (root.interactive) root.clicked()

    Rectangle {
        id: box
        objectName: "zvIconButtonBox"
        anchors.fill: parent
        radius: ZvButtons.iconButtonRadius(root.size, root.circle)
        color: root.look.background
        border.width: root.look.hasBorder ? 1 : 0
        border.color: root.look.hasBorder ? root.look.border : "transparent"
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

        ZvIcon {
            objectName: "zvIconButtonIcon"
            anchors.centerIn: parent
            icon: root.icon
            size: ZvButtons.iconButtonIconSize(root.size, root.iconSize)
            color: root.look.iconColor
            opacity: root.interactive ? 1 : 0.4
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }

    ZvHover {
        id: hover
        objectName: "zvIconButtonHover"
        anchors.fill: parent
        active: root.interactive
        onTapped: {
            if (hover.doublePress && root.sentByLastTap)
                return;
            root.clicked();
            root.sentByLastTap = root.sending;
        }
    }

    Item {
        id: badgeSlot
        objectName: "zvIconButtonBadge"
        x: root.width + 6 - width
        y: -6
        width: root.badge ? root.badge.width : 0
        height: root.badge ? root.badge.height : 0
        z: 1
    }

    onBadgeChanged: if (badge) badge.parent = badgeSlot
    Component.onCompleted: if (badge) badge.parent = badgeSlot

    ZvTooltip {
        text: root.tooltip.length > 0 ? qsTr(root.tooltip) : ""
    }
}
