import QtQuick
import Orvantis.Ui
import Orvantis.App

// The row of a group's child, under its group or in the collapsed sidebar's flyout menu.
Item {
    id: root
    property var node
    property bool active: false
    signal tapped()
    property bool inFlyout: false
    readonly property bool highlighted: tap.hovered || active
    readonly property bool peppol: node && node.slug.indexOf("peppol") >= 0
    readonly property color textColor: highlighted ? ZvTheme.sidebarActiveText : ZvTheme.textMuted

    objectName: node ? node.demoTargetId : ""
    implicitHeight: 34

    // The row is the guided tours' target of its node.
    ZvDemoTarget {
        anchors.fill: parent
        targetId: root.objectName
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: root.inFlyout ? 0 : 22
        anchors.rightMargin: root.inFlyout ? 0 : 10
        radius: root.inFlyout ? 0 : 6
        // Unlit is the same colour fully transparent: easing from "transparent" (transparent black) passed
        // through grey.
        color: root.highlighted ? ZvTheme.sidebarActiveBg : Qt.rgba(ZvTheme.sidebarActiveBg.r, ZvTheme.sidebarActiveBg.g, ZvTheme.sidebarActiveBg.b, 0)
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }
    Row {
        x: root.inFlyout ? 16 : 32
        width: root.width - x - (root.inFlyout ? 16 : 12)
        height: parent.height
        spacing: 8
        Item {
            width: 14
            height: parent.height
            ZvPeppolIcon {
                visible: root.peppol
                anchors.centerIn: parent
                size: 12
                tint: root.node && root.node.hasColor ? root.node.color : root.textColor
            }
            ZvIcon {
                visible: !root.peppol
                anchors.centerIn: parent
                icon: root.node ? root.node.icon : undefined
                size: 12
                color: root.node && root.node.hasColor ? root.node.color : root.textColor
            }
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 22 - (pill.visible ? pill.width + 8 : 0)
            elide: Text.ElideRight
            text: root.node ? qsTr(root.node.label) : ""
            textStyle: ZvText.sans(root.textColor, 12, root.active ? 500 : 400)
        }
        SidebarCountPill {
            id: pill
            anchors.verticalCenter: parent.verticalCenter
            visible: root.node && root.node.count > 0
            count: root.node ? root.node.count : 0
            sub: true
        }
    }
    ZvHover {
        id: tap
        objectName: "subTap"
        anchors.fill: parent
        onTapped: root.tapped()
    }
}
