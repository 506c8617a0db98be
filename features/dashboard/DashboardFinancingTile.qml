import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// A gradient key-figure tile of the financing cards: icon and upper-case label, the value counting
// up (money by default; "—" for a null value, one not read), an optional sub text; all in white.
Item {
    id: root

    property var colors: ["#6366F1", "#8B5CF6"]
    property var icon: null
    property string label
    property var value: 0
    property string sub
    property var format: v => Ops.money(v)
    property bool iconAtEnd: false

    implicitHeight: column.implicitHeight + 24

    ZvBoxShadow {
        anchors.fill: parent
        anchors.margins: -extent
        color: Qt.alpha(root.colors[root.colors.length - 1], 0.22)
        offsetY: 4
        blur: 12
        radius: 14
    }
    ZvGradientCard {
        anchors.fill: parent
        radius: 14
        gradient: ZvGradients.linear(root.colors, [], Qt.point(-1, -1), Qt.point(1, 1))
    }
    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 4
        Row {
            width: parent.width
            spacing: 6
            layoutDirection: root.iconAtEnd ? Qt.RightToLeft : Qt.LeftToRight
            Rectangle {
                width: 22
                height: 22
                radius: 6
                color: Qt.rgba(1, 1, 1, 0.2)
                ZvIcon {
                    anchors.centerIn: parent
                    icon: root.icon
                    size: 11
                    color: "white"
                }
            }
            ZvLabel {
                objectName: "tileLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 28
                text: root.label.toUpperCase()
                textStyle: ZvText.sans(Qt.rgba(1, 1, 1, 0.8), 10, root.iconAtEnd ? 500 : 600, 0, 0.4)
                // A narrow tile wraps the label between words, and a long word takes a smaller type, before it is cut.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                elide: Text.ElideRight
            }
        }
        ZvCountedFigure {
            objectName: "tileValue"
            width: parent.width
            numericValue: root.value
            formatter: root.format
            textStyle: ZvText.sans("white", 18, 900)
        }
        ZvLabel {
            visible: root.sub.length > 0
            width: parent.width
            text: root.sub
            textStyle: ZvText.sans(Qt.rgba(1, 1, 1, 0.6), 11)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
