import QtQuick
import Orvantis.Ui

// A small label on a tone: the icon (one size smaller), a gap only beside a text, and the text in semibold.
Rectangle {
    id: root

    property string text
    property var tone: null
    property var pillIcon: null
    property bool rounded: true
    property real fontSize: 12

    implicitWidth: row.width + 16
    implicitHeight: row.height + 6
    radius: rounded ? height / 2 : 4
    color: tone ? tone.background : ZvTheme.surfaceAlt

    Row {
        id: row
        anchors.centerIn: parent
        spacing: root.text.length > 0 && icon.visible ? 4 : 0
        ZvIcon {
            id: icon
            visible: ZvIcons.glyphOf(root.pillIcon).valid
            anchors.verticalCenter: parent.verticalCenter
            icon: root.pillIcon
            size: root.fontSize - 1
            color: root.tone ? root.tone.foreground : ZvTheme.textSecondary
        }
        ZvLabel {
            visible: root.text.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textStyle: ZvText.sans(root.tone ? root.tone.foreground : ZvTheme.textSecondary, root.fontSize, Font.DemiBold)
        }
    }
}
