import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// An HTTP method in bold, in its colours; with a fixed width the text is centred.
Rectangle {
    id: root

    property string method
    property real textSize: 10
    property real fixedWidth: 0
    readonly property var colors: ApiKeyLooks.methodColors(method, ZvTheme.isDark, ZvTheme.textMuted)

    implicitWidth: fixedWidth > 0 ? fixedWidth : label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: colors.background

    Text {
        id: label
        anchors.centerIn: parent
        text: root.method
        font.bold: true
        font.family: "monospace"
        font.pixelSize: root.textSize
        color: root.colors.text
    }
}
