import QtQuick
import Orvantis.Ui

// The tooltip of a chart: centred lines of text on a rounded box (slate in the dark theme, white in the light one).
Rectangle {
    id: root
    property string text
    readonly property real maxTextWidth: 160

    width: Math.min(label.implicitWidth, maxTextWidth) + 16
    height: label.implicitHeight + 12
    radius: 8
    color: ZvTheme.isDark ? "#1E293B" : Qt.rgba(1, 1, 1, 0.98)
    border.color: ZvTheme.border
    border.width: 1

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.maxTextWidth)
        text: root.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        color: ZvTheme.textPrimary
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }
}
