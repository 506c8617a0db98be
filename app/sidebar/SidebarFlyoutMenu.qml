import QtQuick
import Orvantis.Ui
import Orvantis.App

// The card beside the collapsed sidebar that lists a group's children.
Item {
    id: root
    property var node
    property string location
    signal go(var child)
    signal pointerEntered()
    signal pointerExited()

    implicitWidth: Math.max(200, Math.min(280, column.implicitWidth))
    implicitHeight: Math.min(400, column.implicitHeight + 16)

    Rectangle {
        anchors.fill: card
        anchors.topMargin: 4
        anchors.bottomMargin: -6
        radius: 10
        color: "#1A000000"
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 10
        color: ZvTheme.surface
        border.width: 1
        border.color: ZvTheme.border
        clip: true

        Flickable {
            anchors.fill: parent
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            contentHeight: column.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: parent.width
                ZvLabel {
                    x: 16
                    width: root.width - 32
                    topPadding: 4
                    bottomPadding: 8
                    text: root.node ? qsTr(root.node.label) : ""
                    textStyle: ZvText.sans(ZvTheme.textSecondary, 12, 600)
                }
                Repeater {
                    model: root.node ? root.node.children : []
                    SidebarSubItem {
                        required property var modelData
                        width: column.width
                        node: modelData
                        inFlyout: true
                        active: modelData.isActive(root.location)
                        onTapped: root.go(modelData)
                    }
                }
            }
        }
    }
    HoverHandler {
        onHoveredChanged: hovered ? root.pointerEntered() : root.pointerExited()
    }
}
