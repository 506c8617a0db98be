import QtQuick
import Orvantis.Ui

// A card's section title: the icon in its colour, then the text in bold.
Row {
    property var icon
    property color iconColor
    property string text

    spacing: 8
    ZvIcon { icon: parent.icon; size: 14; color: parent.iconColor; anchors.verticalCenter: parent.verticalCenter }
    Text { text: parent.text; color: ZvTheme.textPrimary; font.pixelSize: 15; font.weight: Font.Bold; anchors.verticalCenter: parent.verticalCenter }
}
