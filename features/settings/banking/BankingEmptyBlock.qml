import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The body of an empty panel: a gradient icon tile, the title, the message and a button that adds the first item.
Rectangle {
    id: root

    property var icon: null
    property var colors: ["#FF6366F1", "#FF3B82F6"]
    property string title
    property string message
    property string buttonLabel

    signal triggered()

    implicitHeight: emptyColumn.implicitHeight + 48
    radius: 16
    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF9FAFB"
    border.width: 1.5
    border.color: ZvTheme.border

    Column {
        id: emptyColumn
        anchors.centerIn: parent
        width: Math.min(380, parent.width - 32)
        spacing: 12
        SettingsGradientIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 72
            icon: root.icon
            from: root.colors[0]
            to: root.colors[root.colors.length - 1]
        }
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            wrapMode: Text.WordWrap
            textStyle: ZvText.base(ZvTheme.textPrimary, 700)
        }
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.message
            wrapMode: Text.WordWrap
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        ZvButton {
            objectName: "bankingEmptyAction"
            anchors.horizontalCenter: parent.horizontalCenter
            label: root.buttonLabel
            variant: ZvButtonVariant.Gradient
            gradient: ZvGradients.linear(root.colors)
            icon: ZvIcons.solid(0x2B)
            onClicked: root.triggered()
        }
    }
}
