import QtQuick
import Orvantis.Ui

// The small icon-and-text heading above a quick choice.
Row {
    property var icon
    property string label

    spacing: 8
    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: parent.icon; size: 11; color: ZvTheme.textFaint }
    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.label; textStyle: ZvText.xs(ZvTheme.textSecondary, 500) }
}
