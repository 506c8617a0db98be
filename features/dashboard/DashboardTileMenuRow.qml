import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// One option row of a tile's menu or dialog: a small accent icon, the label, then the chips. A
// chip closes the overlay that holds the row before it acts.
Item {
    id: row

    property var icon
    property string label
    property var options: []
    property var selected
    property bool closes: true

    signal chosen(var value)

    implicitWidth: 300
    implicitHeight: Math.max(chips.implicitHeight, 28) + 8

    ZvIcon {
        id: glyph
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        icon: row.icon
        size: 12
        color: ZvTheme.accent
    }
    ZvLabel {
        anchors.left: glyph.right
        anchors.leftMargin: 8
        anchors.right: chips.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textStyle: ZvText.xs(ZvTheme.textSecondary, 500)
        elide: Text.ElideRight
    }
    ZvChipGroup {
        id: chips
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        options: row.options
        selected: row.selected
        onChanged: value => {
            if (row.closes)
                row.ZvOverlay.dismiss();
            row.chosen(value);
        }
    }
}
