import QtQuick
import Orvantis.Ui

// One item of a legal document's metadata line: a small muted icon and its text.
Row {
    property var icon: null
    property string text

    spacing: 6
    ZvIcon {
        anchors.verticalCenter: parent.verticalCenter
        icon: parent.icon
        size: 12
        color: ZvTheme.textMuted
    }
    ZvLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: parent.text
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }
}
