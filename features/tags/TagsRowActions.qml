import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// The three actions of a tag's row: its linked records, the form, and the deletion (only while the
// tags API is known to exist).
Row {
    id: root

    property TagsPageState pageState: null
    property var tag: null

    readonly property bool writable: pageState ? pageState.writable : false

    objectName: "tagsRowActions"
    spacing: 2

    ZvIconButton {
        objectName: "tagsRowItems"
        size: 30
        iconSize: 13
        icon: ZvIcons.solid(0xF06E)
        tooltip: qsTr("Éléments liés")
        onClicked: root.pageState.showItems(root.tag)
    }
    ZvIconButton {
        objectName: "tagsRowEdit"
        size: 30
        iconSize: 13
        icon: ZvIcons.solid(0xF304)
        tooltip: qsTr("Modifier")
        onClicked: root.pageState.edit(root.tag)
    }
    ZvIconButton {
        objectName: "tagsRowDelete"
        size: 30
        iconSize: 13
        icon: ZvIcons.solid(0xF2ED)
        hoverIconColor: "#DC2626"
        tooltip: root.writable ? qsTr("Supprimer") : qsTr("Supprimer") + " : " + qsTr("Disponible prochainement")
        enabled: root.writable
        onClicked: root.pageState.deleteTag(root.tag)
    }
}
