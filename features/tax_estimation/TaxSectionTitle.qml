import QtQuick
import Orvantis.Ui

// A small upper-case bold heading with an optional icon, in its colour (the muted text colour by default).
Row {
    id: root

    property string text
    property var icon: null
    property color color: ZvTheme.textMuted

    spacing: 6
    ZvIcon { visible: root.icon !== null; icon: root.icon; size: 12; color: root.color; anchors.verticalCenter: parent.verticalCenter }
    ZvLabel { text: root.text.toUpperCase(); textFormat: Text.PlainText; textStyle: ZvText.xs(root.color, Font.Bold) }
}
