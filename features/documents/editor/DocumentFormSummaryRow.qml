import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// One row of the summary card: an icon, the label on the left and the counted amount on the right.
Item {
    id: root

    property string label
    property real amount: 0
    property var icon: null
    property bool strong: false
    property color amountColor: ZvTheme.textPrimary

    implicitHeight: Math.max(labelText.implicitHeight, amountText.implicitHeight)

    ZvIcon {
        id: iconItem
        anchors.verticalCenter: parent.verticalCenter
        visible: root.icon !== null
        icon: root.icon
        size: 12
        color: ZvTheme.textMuted
    }
    ZvLabel {
        id: labelText
        anchors.left: iconItem.visible ? iconItem.right : parent.left
        anchors.leftMargin: iconItem.visible ? 8 : 0
        anchors.right: amountText.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        elide: Text.ElideRight
        textStyle: ZvText.sm(root.strong ? ZvTheme.textPrimary : ZvTheme.textSecondary, root.strong ? Font.Bold : -1)
    }
    ZvCountUp {
        id: amountText
        objectName: "documentFormSummaryAmount"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        value: root.amount
        duration: 500
        format: v => DocStatuses.money(v)
        textStyle: root.strong ? ZvText.base(root.amountColor, Font.Bold) : ZvText.sm(root.amountColor, Font.DemiBold)
    }
}
