import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// A key's actions: a spinner while one of them runs, else the menu (edit, regenerate, copy the masked form, delete).
Item {
    id: root

    property var row: ({})
    property ApiKeysPageState pageState
    readonly property bool ready: pageState !== null && pageState.mode === "ready"
    readonly property bool busy: row.busy === true

    objectName: "apiKeyActions"
    implicitWidth: 30
    implicitHeight: 30

    ZvSpinner {
        objectName: "apiKeyBusy"
        visible: root.busy
        anchors.centerIn: parent
        size: 14
    }
    ZvIconButton {
        id: menuButton
        objectName: "apiKeyMenu"
        visible: !root.busy
        anchors.centerIn: parent
        size: 30
        icon: ZvIcons.solid(0xF142)
        tooltip: "Actions"
        onClicked: ZvOverlays.menu(menuButton, [editEntry, regenerateEntry, copyEntry, dividerEntry, deleteEntry], { "width": 240, "alignRight": true })
    }

    ZvMenuItem {
        id: editEntry
        label: "Modifier"
        description: "Nom et permissions"
        icon: ZvIcons.regular(0xF044)
        enabled: root.ready && root.pageState.canUpdate
        onTriggered: root.pageState.edit(root.row.id)
    }
    ZvMenuItem {
        id: regenerateEntry
        label: "Régénérer la clé"
        description: "L'ancienne clé cesse de fonctionner"
        icon: ZvIcons.solid(0xF2F9)
        enabled: root.ready && root.pageState.canRegenerate
        onTriggered: root.pageState.regenerate(root.row.id)
    }
    ZvMenuItem {
        id: copyEntry
        label: "Copier la clé masquée"
        icon: ZvIcons.regular(0xF0C5)
        onTriggered: root.pageState.copyText(root.row.maskedKey, "")
    }
    ZvMenuDivider { id: dividerEntry }
    ZvMenuItem {
        id: deleteEntry
        label: "Supprimer"
        icon: ZvIcons.regular(0xF2ED)
        danger: true
        enabled: root.ready
        onTriggered: root.pageState.remove(root.row.id)
    }
}
