import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// A gradient key-figure card: the title in capitals and the icon box, the value (counted up over 900 ms when a number
// is given, else the text as it is), the extra content and the caption.
ZvGradientCard {
    id: root

    property string title
    property string valueText: "-"
    property var numeric: undefined
    property var formatter: (v) => ZvSchedule.num(v)
    property var icon: null
    property string caption
    property color valueColor: "white"
    property Component extra: null
    property bool titleRow: false

    implicitHeight: Math.max(104, content.implicitHeight + 32)
    padding: 16
    radius: 16
    glow: true

    Column {
        id: content
        width: parent.width
        spacing: 6
        Item {
            width: parent.width
            height: Math.max(titleLabel.implicitHeight, 36)
            ZvLabel {
                id: titleLabel
                width: parent.width - 44
                text: root.title.toUpperCase()
                maximumLineCount: 2
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                textStyle: ZvText.upper(Qt.rgba(1, 1, 1, 0.8), root.titleRow ? 11 : 10, 0.05, Font.Medium)
            }
            Rectangle {
                anchors.right: parent.right
                width: 36
                height: 36
                radius: 10
                color: Qt.rgba(1, 1, 1, 0.2)
                ZvIcon { anchors.centerIn: parent; icon: root.icon; size: 16; color: "white" }
            }
        }
        Item {
            width: parent.width
            height: 34
            ZvCountUp {
                objectName: "reportKpiValue"
                visible: root.numeric !== undefined && root.numeric !== null
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                value: visible ? root.numeric : 0
                duration: 900
                format: root.formatter
                textStyle: ZvText.sans(root.valueColor, 24, Font.ExtraBold)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            ZvLabel {
                objectName: "reportKpiText"
                visible: root.numeric === undefined || root.numeric === null
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: root.valueText
                textStyle: ZvText.sans(root.valueColor, 24, Font.ExtraBold)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
        }
        Loader { width: parent.width; sourceComponent: root.extra; visible: root.extra !== null }
        ZvLabel {
            visible: root.caption.length > 0
            width: parent.width
            text: root.caption
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            textStyle: ZvText.sm(Qt.rgba(1, 1, 1, 0.65))
        }
    }
}
