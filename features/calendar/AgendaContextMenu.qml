import QtQuick
import Orvantis.Ui
import Orvantis.Calendar

// The context menu of an event, anchored to its chip: "Modifier" (with the event's colour),
// "Dupliquer" and "Supprimer".
QtObject {
    id: root

    property CalendarPageState pageState: null
    property var current: null

    function show(anchor, item) {
        root.current = item;
        ZvOverlays.menu(anchor, [edit, copy, remove], { "width": 200 });
    }

    property ZvMenuItem edit: ZvMenuItem {
        label: qsTr("Modifier")
        icon: ZvIcons.solid(0xF111)
        iconColor: root.current && root.current.color ? root.current.color : "#3B82F6"
        onTriggered: root.pageState.edit(root.current.id)
    }
    property ZvMenuItem copy: ZvMenuItem {
        label: qsTr("Dupliquer")
        icon: ZvIcons.regular(0xF0C5)
        onTriggered: root.pageState.duplicate(root.current.id)
    }
    property ZvMenuItem remove: ZvMenuItem {
        label: qsTr("Supprimer")
        icon: ZvIcons.solid(0xF1F8)
        danger: true
        onTriggered: root.pageState.remove(root.current.id)
    }
}
