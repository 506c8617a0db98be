import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// One compact gradient tile of the key figures' summary: icon square, title in capitals, the value
// counted up in money (18 px in windows wider than 640, else 15) and a one-line subtitle.
ZvStatCardMotion {
    id: root

    property var colors: ["#4F46E5", "#6D28D9"]
    property var icon: null
    property string title
    property real value: 0
    property string subtitle
    property var valueColor: undefined
    readonly property real windowWidth: Window.window ? Window.window.width : width
    readonly property real valueSize: windowWidth > 640 ? 18 : 15

    implicitHeight: Math.max(76, texts.implicitHeight + 20)

    Item {
        width: root.width
        height: root.implicitHeight
        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            color: Qt.alpha(root.colors[root.colors.length - 1], 0.25)
            offsetY: 4
            blur: 12
            radius: 16
        }
        ZvGradientCard {
            anchors.fill: parent
            radius: 16
            gradient: ZvGradients.linear(root.colors, [], Qt.point(-1, -1), Qt.point(1, 1))
        }
        Rectangle {
            id: square
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 38
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.18)
            ZvIcon {
                anchors.centerIn: parent
                icon: root.icon
                size: 15
                color: "white"
            }
        }
        Column {
            id: texts
            anchors.left: square.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZvLabel {
                width: parent.width
                text: root.title.toUpperCase()
                textStyle: ZvText.sans(Qt.rgba(1, 1, 1, 0.85), 10, 600, 0, 0.4)
                // A long title wraps between words on a narrow tile instead of being cut.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            ZvCountUp {
                objectName: "summaryValue"
                width: parent.width
                value: root.value
                duration: 900
                format: v => DashboardFigureText.money(v)
                textStyle: ZvText.sans(root.valueColor !== undefined ? root.valueColor : "white", root.valueSize, 900)
                // A large figure shrinks its type to the tile's width rather than being cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }
            ZvLabel {
                objectName: "summarySubtitle"
                width: parent.width
                text: root.subtitle
                textStyle: ZvText.sans(Qt.rgba(1, 1, 1, 0.8), 11)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }
}
