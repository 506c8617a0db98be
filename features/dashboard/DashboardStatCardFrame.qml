import QtQuick
import Orvantis.Ui

// The frame of the four key-figure cards: a rounded gradient box (top-left to bottom-right) with a
// soft shadow in its last colour, the header (icon, title in capitals, optional pill) with the
// corner icon in a white square at its right, then the rows at full width.
ZvStatCardMotion {
    id: root

    property var colors: ["#4F46E5", "#4338CA"]
    property var headerIcon: null
    property var cornerIcon: null
    property string title
    property Component pill: null
    default property alias rows: rowsColumn.data

    implicitHeight: body.implicitHeight + 32

    Item {
        width: root.width
        height: root.height > 0 ? root.height : root.implicitHeight

        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            color: Qt.alpha(root.colors[root.colors.length - 1], 0.3)
            offsetY: 6
            blur: 16
            radius: 20
        }
        ZvGradientCard {
            anchors.fill: parent
            radius: 20
            gradient: ZvGradients.linear(root.colors, [], Qt.point(-1, -1), Qt.point(1, 1))
        }
        Column {
            id: body
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8
            Item {
                width: parent.width
                height: Math.max(36, headerFlow.implicitHeight)
                Flow {
                    id: headerFlow
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 44
                    spacing: 6
                    ZvIcon {
                        icon: root.headerIcon
                        size: 12
                        color: Qt.rgba(1, 1, 1, 0.8)
                        height: 18
                    }
                    ZvLabel {
                        objectName: "statCardTitle"
                        height: 18
                        verticalAlignment: Text.AlignVCenter
                        text: root.title.toUpperCase()
                        textStyle: ZvText.sans(Qt.rgba(1, 1, 1, 0.8), 11, 600, 0, 0.5)
                    }
                    Loader {
                        active: root.pill !== null
                        visible: active
                        sourceComponent: root.pill
                    }
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    radius: 10
                    color: Qt.rgba(1, 1, 1, 0.2)
                    ZvIcon {
                        anchors.centerIn: parent
                        icon: root.cornerIcon
                        size: 15
                        color: "white"
                    }
                }
            }
            Column {
                id: rowsColumn
                width: parent.width
                spacing: 6
            }
        }
    }
}
