import QtQuick
import Orvantis.Ui

// One entry of the settings navigation: 40 high with 2 below, accent colours while selected or
// hovered (a border and a marker bar at the left edge only while selected); a tap reports tapped().
Item {
    id: root

    property string label
    property var icon: null
    // A colour, or none for the state's icon colour.
    property var iconColor: null
    property bool selected: false

    readonly property bool hovered: hover.hovered
    readonly property zvNavItemLook look: ZvFormLayout.navItemLook(selected, hovered, iconColor)
    readonly property bool hasIcon: ZvIcons.glyphOf(icon).valid

    signal tapped

    objectName: "settingsNavItem"
    implicitWidth: 200
    implicitHeight: 42

    ZvHover {
        id: hover
        width: parent.width
        height: 40
        onTapped: {
            root.tapped();
        }

        Rectangle {
            objectName: "settingsNavItemBox"
            anchors.fill: parent
            radius: ZvRadius.rBase
            color: root.look.background
            border.width: 1
            border.color: root.look.border
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        }
        Rectangle {
            objectName: "settingsNavMarker"
            visible: root.selected
            x: -1
            y: 8
            width: 3
            height: parent.height - 16
            radius: 2
            color: "#FF6366F1"
        }
        Item {
            id: iconBox
            visible: root.hasIcon
            x: 12
            width: visible ? 18 : 0
            height: parent.height
            ZvIcon {
                objectName: "settingsNavIcon"
                anchors.centerIn: parent
                icon: root.icon
                size: 14
                color: root.look.icon
            }
        }
        ZvLabel {
            objectName: "settingsNavLabel"
            x: 12 + (root.hasIcon ? 18 + 10 : 0)
            width: Math.max(0, parent.width - x - 12)
            height: parent.height
            text: root.label
            textStyle: ZvText.sm(root.look.label, root.selected ? 600 : 500)
            elide: Text.ElideRight
            maximumLineCount: 1
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        }
    }
}
