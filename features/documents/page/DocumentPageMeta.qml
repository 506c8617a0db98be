import QtQuick
import Orvantis.Ui

// A small inline fact: an icon in the muted colour before an extra-small secondary text.
Row {
    property var icon
    property string text
    spacing: 4
    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: parent.icon; size: 10; color: ZvTheme.textMuted }
    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.text; textStyle: ZvText.xs(ZvTheme.textSecondary) }
}
