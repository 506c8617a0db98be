import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The frame of the dashboard's section cards: a gradient icon square, the title, an optional
// trailing item and an optional action link in the header, a divider, then the body with 16 px
// around it, in a card of radius 20.
ZvCard {
    id: root

    property var icon: null
    property var colors: ["#6366F1", "#8B5CF6"]
    property string title
    property Component trailing: null
    property string actionLabel
    property color actionColor: "#4F46E5"
    property Component body: null

    signal clicked()

    readonly property bool hasAction: actionLabel.length > 0 && enabled

    padding: 0
    radius: 20
    clipContent: true

    Column {
        width: root.width

        Item {
            id: header
            width: parent.width
            height: 56

            ZvIconBox {
                id: iconBox
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                size: 32
                iconSize: 14
                radius: 9
                icon: root.icon
                iconColor: "white"
                gradient: ZvGradients.linear(root.colors, [], Qt.point(-1, -1), Qt.point(1, 1))
            }
            Row {
                x: iconBox.x + iconBox.width + 10
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, (link.visible ? link.x - 8 : header.width - 16) - x)
                spacing: 8
                ZvLabel {
                    objectName: "sectionTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - (trail.item ? trail.item.width + 8 : 0))
                    text: root.title
                    textStyle: ZvText.s13(ZvTheme.textPrimary, 600)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Loader {
                    id: trail
                    objectName: "sectionTrailing"
                    anchors.verticalCenter: parent.verticalCenter
                    active: root.trailing !== null
                    sourceComponent: root.trailing
                }
            }
            Item {
                id: link
                objectName: "sectionAction"
                visible: root.hasAction
                x: header.width - 16 - width
                anchors.verticalCenter: parent.verticalCenter
                width: linkRow.implicitWidth
                height: linkRow.implicitHeight
                Row {
                    id: linkRow
                    spacing: 4
                    ZvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.actionLabel
                        textStyle: ZvText.sans(linkArea.hovered ? Qt.darker(root.actionColor, 1.33) : root.actionColor, 12, 600)
                    }
                    ZvIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.solid(0xf054)
                        size: 9
                        color: root.actionColor
                    }
                }
                ZvHover {
                    id: linkArea
                    anchors.fill: parent
                    anchors.margins: -6
                    onTapped: root.clicked()
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: ZvTheme.divider
        }
        Item {
            width: parent.width
            height: bodyLoader.height > 0 ? bodyLoader.height + 32 : 0
            Loader {
                id: bodyLoader
                objectName: "sectionBody"
                x: 16
                y: 16
                width: parent.width - 32
                active: root.body !== null
                sourceComponent: root.body
                // An empty body (zero height) leaves the header alone.
                height: item && item.implicitHeight > 0 ? item.implicitHeight : 0
            }
        }
    }
}
