import QtQuick
import Orvantis.Ui

// The label over a profile input: a small icon and the text in upper case.
Row {
    id: root

    property string text
    property var icon: null

    spacing: 6
    bottomPadding: 8
    ZvIcon { visible: root.icon !== null; anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 11; color: ZvTheme.textMuted }
    ZvLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text.toUpperCase()
        textStyle: ZvText.xs(ZvTheme.textMuted, 700)
        font.letterSpacing: 0.6
    }
}
