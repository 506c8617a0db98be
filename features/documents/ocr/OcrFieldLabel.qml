import QtQuick
import Orvantis.App
import Orvantis.Ui

// The label above a field of the verification card: upper-case, small, bold, grey, after an
// optional coloured icon.
Row {
    id: root

    property string text
    property var icon: null
    property color iconColor: "#9CA3AF"

    spacing: 5
    bottomPadding: 2
    ZvIcon { visible: ZvIcons.glyphOf(root.icon).valid; anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 10; color: root.iconColor }
    Text { text: root.text.toUpperCase(); font.pixelSize: 10; font.weight: Font.Bold; font.letterSpacing: 0.5; color: ZvTheme.textMuted }
}
