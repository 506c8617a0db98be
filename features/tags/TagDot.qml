import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// A tag's colour as a small dot on a card-coloured ring; its tooltip names the tag and its colour.
Rectangle {
    id: root

    property var tag: null
    property real diameter: 10

    readonly property string tagColorText: root.tag ? String(root.tag.color) : ""
    readonly property string tooltipText: (root.tag ? String(root.tag.name) : "") + " · " + qsTr(TagColors.paletteNameOf(root.tagColorText))

    objectName: "tagDot"
    implicitWidth: root.diameter
    implicitHeight: root.diameter
    width: root.diameter
    height: root.diameter
    radius: root.diameter / 2
    color: TagColors.colorOf(root.tagColorText)
    border.width: root.diameter >= 10 ? 1.5 : 1
    border.color: ZvTheme.surface

    ZvTooltip { text: root.tooltipText }
}
