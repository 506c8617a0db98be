import QtQuick
import Orvantis.Ui

// One line of the wizard's totals: the label on the left, the value on the right in teal unless told.
Item {
    id: root

    property string label
    property string value
    property bool large: false
    property color valueColor: ZvTheme.isDark ? "#14B8A6" : "#0F766E"

    implicitHeight: Math.max(name.implicitHeight, figure.implicitHeight)

    ZvLabel { id: name; anchors.verticalCenter: parent.verticalCenter; text: root.label; textStyle: ZvText.xs(ZvTheme.textSecondary) }
    ZvLabel {
        id: figure
        objectName: "creditCalcValue"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.value
        textStyle: root.large ? ZvText.sm(root.valueColor, Font.Bold) : ZvText.xs(root.valueColor, Font.DemiBold)
    }
}
