import QtQuick
import Orvantis.Ui

// Holds one object made from a component with initial properties, sized like it; the object
// follows the slot's width when fillWidth is set and its height when fillHeight is set.
Item {
    id: slot

    property Component component: null
    property var initialProperties: ({})
    property bool fillWidth: true
    property bool fillHeight: false
    property Item item: null
    property bool _ready: false

    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.implicitHeight : 0

    function rebuild() {
        if (item) {
            item.destroy();
            item = null;
        }
        if (!_ready || !component)
            return;
        const made = component.createObject(slot, initialProperties ? initialProperties : {});
        if (!made)
            return;
        if (fillWidth)
            made.width = Qt.binding(() => slot.width);
        if (fillHeight)
            made.height = Qt.binding(() => slot.height);
        item = made;
    }

    onComponentChanged: rebuild()
    Component.onCompleted: {
        _ready = true;
        rebuild();
    }
}
