import QtQuick
import Orvantis.Ui
import Orvantis.App

// The row of a top-level sidebar node: icon, label, badge, count and, for a group, a chevron.
Item {
    id: root
    property var node
    property bool active: false
    property real progress: 0
    property bool open: false
    signal tapped()
    signal pointerHover(bool hovering)
    readonly property bool hovered: tap.hovered
    readonly property bool highlighted: hovered || active
    readonly property real inset: 10 + (6 - 10) * progress
    readonly property real boxWidth: 20 + (24 - 20) * progress

    objectName: node ? node.demoTargetId : ""
    implicitHeight: 42

    // The row is the guided tours' target of its node.
    ZvDemoTarget {
        anchors.fill: parent
        targetId: root.objectName
    }

    Rectangle {
        id: activeBar
        visible: root.active
        x: 0
        y: 11
        width: 3
        height: 20
        radius: 3
        color: ZvTheme.sidebarActiveIcon
        // Square on the left, rounded on the right.
        Rectangle { width: 2; height: parent.height; color: parent.color }
    }

    Item {
        id: row
        x: root.inset
        width: Math.max(0, root.width - 2 * root.inset)
        height: 42

        Rectangle {
            // The faint shadow of the active row.
            visible: root.active
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: 8
            color: ZvTheme.isDark ? "#1A000000" : "#0D4F46E5"
        }
        Rectangle {
            objectName: "navItemFill"
            anchors.fill: parent
            radius: 8
            // Unlit is the same colour fully transparent: easing from "transparent" (transparent black) passed
            // through grey.
            color: root.highlighted ? ZvTheme.sidebarActiveBg : Qt.rgba(ZvTheme.sidebarActiveBg.r, ZvTheme.sidebarActiveBg.g, ZvTheme.sidebarActiveBg.b, 0)
            border.width: 1
            border.color: root.highlighted ? ZvTheme.sidebarActiveBorder
                                           : Qt.rgba(ZvTheme.sidebarActiveBorder.r, ZvTheme.sidebarActiveBorder.g, ZvTheme.sidebarActiveBorder.b, 0)
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        }

        Item {
            id: iconBox
            width: root.boxWidth
            height: parent.height
            x: 14 + ((row.width - root.boxWidth) / 2 - 14) * root.progress
            readonly property color tint: root.highlighted ? ZvTheme.sidebarActiveIcon
                                        : (root.node && root.node.hasColor ? root.node.color : ZvTheme.sidebarIcon)
            ZvPeppolIcon {
                objectName: "navPeppolIcon"
                visible: root.node && root.node.slug.indexOf("peppol") >= 0
                anchors.centerIn: parent
                size: 16
                tint: iconBox.tint
            }
            ZvIcon {
                objectName: "navGlyph"
                visible: !(root.node && root.node.slug.indexOf("peppol") >= 0)
                anchors.centerIn: parent
                icon: root.node ? root.node.icon : undefined
                size: 16
                color: iconBox.tint
            }
        }

        SidebarFadingText {
            x: 46
            width: Math.max(0, row.width - 60)
            height: parent.height
            progress: root.progress

            Row {
                height: parent.height
                width: parent.width
                spacing: 6
                ZvLabel {
                    id: label
                    // What follows the label on the line: the badge, the count and the chevron, each with its gap. Read from
                    // the node rather than from the trailing row's width, which still counts its pieces while they are hidden.
                    readonly property real trailingWidth: (root.node && root.node.hasBadge ? badge.implicitWidth + parent.spacing : 0)
                                                          + (root.node && root.node.count > 0 ? countPill.implicitWidth + parent.spacing : 0)
                                                          + (root.node && root.node.hasChildren ? chevron.width + parent.spacing : 0)
                    objectName: "navLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, Math.min(implicitWidth, parent.width - trailingWidth))
                    elide: Text.ElideRight
                    text: root.node ? qsTr(root.node.label) : ""
                    textStyle: ZvText.s13(root.highlighted ? ZvTheme.sidebarActiveText : ZvTheme.sidebarText, root.active ? 500 : 400)

                    // A label too long for the line ends with an ellipsis and shows whole under the pointer.
                    ZvTooltip {
                        objectName: "navLabelTooltip"
                        text: label.truncated ? label.text : ""
                    }
                }
                Row {
                    id: trailing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    SidebarBetaBadge {
                        id: badge
                        objectName: "navBadge"
                        visible: root.node && root.node.hasBadge
                        text: root.node ? root.node.badge : ""
                    }
                    SidebarCountPill {
                        id: countPill
                        objectName: "navCount"
                        visible: root.node && root.node.count > 0
                        count: root.node ? root.node.count : 0
                        sub: false
                    }
                }
            }
            ZvIcon {
                id: chevron
                objectName: "navChevron"
                visible: root.node && root.node.hasChildren
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xF078)
                size: 10
                color: root.highlighted ? ZvTheme.sidebarActiveText : ZvTheme.sidebarIcon
                rotation: root.open ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 200 } }
            }
        }

        ZvHover {
            id: tap
            objectName: "navTap"
            anchors.fill: parent
            onTapped: root.tapped()
            onHoverChanged: hovering => root.pointerHover(hovering)
        }
    }
}
