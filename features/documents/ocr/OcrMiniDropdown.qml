import QtQuick
import Orvantis.App
import Orvantis.Ui

// The assistant's small dropdown: a 30 px box with the chosen item's text (or the placeholder) and
// a small chevron, tight enough for a narrow cell; a tap opens the kit's menu of the items.
Rectangle {
    id: root

    // [{ value, label }]
    property var items: []
    property var value: null
    property string placeholder: "Sélectionner"
    property real menuWidth: 220
    signal changed(var value)

    readonly property var current: {
        for (let i = 0; i < items.length; ++i)
            if (items[i].value === value)
                return items[i];
        return null;
    }
    readonly property string text: current ? current.label : ""

    implicitWidth: 80
    height: 30
    radius: 8
    color: ZvTheme.surface
    border.color: hover.hovered ? "#8B5CF6" : ZvTheme.border

    function open() {
        const list = [];
        for (let i = 0; i < entries.count; ++i)
            list.push(entries.objectAt(i));
        return ZvOverlays.menu(root, list, { "width": root.menuWidth });
    }

    Instantiator {
        id: entries
        model: root.items
        delegate: ZvMenuItem {
            required property var modelData
            label: modelData.label
            selected: modelData.value === root.value
            onTriggered: root.changed(modelData.value)
        }
    }

    Text {
        x: 6
        width: parent.width - x - 15
        anchors.verticalCenter: parent.verticalCenter
        text: root.current ? root.text : root.placeholder
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 12
        color: root.current ? ZvTheme.textPrimary : ZvTheme.textFaint
    }
    ZvIcon {
        anchors.right: parent.right
        anchors.rightMargin: 1
        anchors.verticalCenter: parent.verticalCenter
        icon: "expand_more"
        size: 14
        color: ZvTheme.textFaint
    }
    ZvHover { id: hover; anchors.fill: parent; onTapped: root.open() }
}
