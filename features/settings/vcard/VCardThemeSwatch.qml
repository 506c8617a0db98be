import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A theme swatch: its two colours at 135 degrees under an outline (indigo when selected, dashed grey for the
// custom one), and its name below.
Column {
    id: root

    property string name
    property var colours: []
    property bool selected: false
    property bool custom: false
    signal tapped()

    spacing: 6

    Item {
        width: root.width
        height: 48
        ZvBoxShadow {
            visible: root.selected
            anchors.fill: parent
            anchors.margins: -extent
            color: Qt.rgba(0.388, 0.4, 0.945, 0.25)
            spread: 3
            radius: 20
        }
        VCardHeroPaint {
            anchors.fill: parent
            visible: root.colours.length > 0
            colours: root.colours
            angle: 135
            radius: 20
        }
        ZvIcon { visible: root.custom; anchors.centerIn: parent; icon: ZvIcons.solid(0xF53F); size: 16; color: ZvTheme.textMuted }
        VCardSwatchBorder {
            anchors.fill: parent
            colour: root.selected ? "#FF6366F1" : (root.custom ? (ZvTheme.isDark ? ZvTheme.borderStrong : "#FFD1D5DB") : "transparent")
            dashed: root.custom
        }
        ZvHover { anchors.fill: parent; focusRadius: 20; onTapped: root.tapped() }
    }
    ZvLabel {
        width: root.width
        text: root.name
        elide: Text.ElideRight
        textStyle: ZvText.xs(ZvTheme.textSecondary, 500)
    }
}
