import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// One labelled figure of a gradient key-figure card: optional icon, the label taking the free
// width, then the value (counted up in 900 ms when a number and a formatter are given; "—" for a null one).
Item {
    id: root

    property string label
    property string valueText
    property bool big: false
    property bool strong: false
    property var valueColor: undefined
    property var labelColor: undefined
    property var icon: null
    property var countedValue: undefined
    property var formatter: null

    readonly property bool counted: countedValue !== undefined && countedValue !== null && formatter !== null
    // A null value is a figure that was not read: "—", never 0.
    readonly property bool notRead: countedValue === null
    readonly property color labelTone: labelColor !== undefined ? labelColor : Qt.rgba(1, 1, 1, big ? 0.7 : 0.6)
    readonly property color valueTone: valueColor !== undefined ? valueColor : "white"
    readonly property var valueStyle: big ? ZvText.sans(valueTone, 20, 900) : (strong ? ZvText.sans(valueTone, 14, 600) : ZvText.sans(valueTone, 12, 500))
    // The value takes up to this share of the row; a figure wider than that shrinks its type rather than being cut.
    readonly property real valueMax: Math.max(20, width * 0.7)

    implicitHeight: Math.max(labelText.implicitHeight, big ? 28 : (strong ? 20 : 18))

    Row {
        id: lead
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - valueBox.width - 8
        spacing: 4
        ZvIcon {
            visible: root.icon !== null
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 10
            color: root.labelColor !== undefined ? root.labelColor : Qt.rgba(1, 1, 1, 0.7)
        }
        ZvLabel {
            id: labelText
            objectName: "kpiLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (root.icon !== null ? 14 : 0)
            text: root.label
            textStyle: ZvText.sans(root.labelTone, 10)
            // Beside a wide figure the label wraps between words before it is cut.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    Item {
        id: valueBox
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(root.valueMax, Math.max(20, root.counted ? countUp.implicitWidth : plain.implicitWidth))
        height: root.counted ? countUp.implicitHeight : plain.implicitHeight
        ZvCountUp {
            id: countUp
            objectName: "kpiValue"
            visible: root.counted
            anchors.right: parent.right
            width: parent.width
            horizontalAlignment: Text.AlignRight
            value: root.counted ? root.countedValue : 0
            duration: 900
            format: root.formatter ?? (v => String(v))
            textStyle: root.valueStyle
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }
        ZvLabel {
            id: plain
            objectName: "kpiValue"
            visible: !root.counted
            anchors.right: parent.right
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: root.notRead ? "—" : root.valueText
            textStyle: root.valueStyle
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
