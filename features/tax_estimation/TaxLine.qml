import QtQuick
import Orvantis.Ui

// A label at the left and its value at the right; bold for totals, large for grand totals, a rule above on demand.
Item {
    id: root

    property string label
    property string value
    property color valueColor: ZvTheme.textPrimary
    property color labelColor: bold ? ZvTheme.textSecondary : ZvTheme.textMuted
    property bool bold: false
    property bool topRule: false
    property bool large: false

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + (topRule ? 9 : 0)

    Rectangle { visible: root.topRule; width: parent.width; height: 1; color: ZvTheme.divider }
    ZvLabel {
        id: labelText
        y: root.topRule ? 9 : 0
        width: parent.width - valueText.width - 8
        text: root.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        textStyle: ZvText.sm(root.labelColor, root.bold ? Font.DemiBold : Font.Normal)
    }
    ZvLabel {
        id: valueText
        objectName: "taxLineValue"
        anchors.right: parent.right
        y: root.topRule ? 9 : 0
        text: root.value
        textFormat: Text.PlainText
        textStyle: root.large ? ZvText.lg(root.valueColor, Font.ExtraBold) : ZvText.sm(root.valueColor, root.bold ? Font.Bold : Font.Medium)
    }
}
