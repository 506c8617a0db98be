import QtQuick
import Orvantis.Ui

// The buttons at the end of a party row: "Voir" (when showsView), "Modifier", "Supprimer" (red when
// dangerTrash, red while hovered), and the three-dot menu when there are entries.
Row {
    id: root

    property list<ZvMenuEntry> entries
    property bool showsView: false
    property bool dangerTrash: false

    signal viewRequested()
    signal editRequested()
    signal deleteRequested()

    objectName: "partyRowActions"
    spacing: 2

    ZvIconButton {
        objectName: "rowView"
        visible: root.showsView
        size: 28
        iconSize: 13
        icon: ZvIcons.solid(0xF06E)
        iconColor: ZvTheme.textFaint
        tooltip: qsTr("Voir")
        onClicked: root.viewRequested()
    }
    ZvIconButton {
        objectName: "rowEdit"
        size: 28
        iconSize: 12
        icon: ZvIcons.solid(0xF304)
        iconColor: ZvTheme.textFaint
        tooltip: qsTr("Modifier")
        onClicked: root.editRequested()
    }
    ZvIconButton {
        objectName: "rowDelete"
        size: 28
        iconSize: 12
        icon: ZvIcons.solid(0xF1F8)
        iconColor: root.dangerTrash ? "#EF4444" : ZvTheme.textFaint
        hoverIconColor: "#DC2626"
        tooltip: qsTr("Supprimer")
        onClicked: root.deleteRequested()
    }
    ZvDropdownMenu {
        id: menu
        visible: root.entries.length > 0
        entries: root.entries
        menuWidth: 200
        alignRight: true
        ZvIconButton {
            objectName: "rowMenu"
            size: 28
            iconSize: 16
            icon: ZvIcons.solid(0xF142)
            iconColor: ZvTheme.textFaint
            onClicked: menu.open()
        }
    }
}
