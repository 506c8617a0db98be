import QtQuick
import Orvantis.Ui

// One line of the receipt's VAT summary: a label and its amount, the last one large and bold.
Item {
    id: root

    property string label
    property string amount
    property color amountColor: ZvTheme.textPrimary
    property bool large: false

    implicitHeight: Math.max(name.implicitHeight, value.implicitHeight)

    ZvLabel {
        id: name
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textStyle: root.large ? ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) : ZvText.sm(ZvTheme.textSecondary)
    }
    ZvLabel {
        id: value
        objectName: "amount"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.amount
        textStyle: root.large ? ZvText.lg(ZvTheme.textPrimary, Font.Bold) : ZvText.sm(root.amountColor, Font.DemiBold)
    }
}
