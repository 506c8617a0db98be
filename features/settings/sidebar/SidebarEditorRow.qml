import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// One entry of an editor card: grip (the only drag handle), up and down (wide layout), icon and colour
// swatches, the label, the hide toggle and the move menu. The bank-sync shortcut has no handle, no move
// and read-only, dimmed controls. A hidden entry is drawn at 40 %.
Item {
    id: root

    property int index
    property var item
    property bool isLast: false
    property bool compact: false
    property var section
    property var targets: []
    property SidebarEditorController controller
    property var editIcon: null
    property var editColor: null

    // Drag: the card follows the grip's presses and moves.
    signal dragStarted(int index)
    signal dragMoved(int index, real y)
    signal dragEnded(int index)

    readonly property bool isVirtual: item ? item.shortcut : false
    readonly property bool iconLocked: item ? (item.lockIcon || isVirtual) : false
    readonly property bool colorLocked: item ? (item.lockColor || isVirtual) : false
    readonly property bool hideLocked: item ? (item.lockHide || isVirtual) : false
    readonly property var swatch: item ? SidebarPickers.hexColor(item.color) : null

    objectName: "sidebarRow_" + (item ? item.slug : "")
    implicitHeight: 52
    height: implicitHeight

    function openMenu(anchor) {
        const list = [];
        if (root.compact) {
            list.push(upEntry, downEntry);
            if (root.targets.length > 0)
                list.push(menuDivider);
        }
        if (root.targets.length > 0) {
            list.push(menuHeading);
            for (let i = 0; i < targetEntries.count; ++i)
                list.push(targetEntries.objectAt(i));
        }
        return ZvOverlays.menu(anchor, list, { "width": 240, "alignRight": true });
    }

    readonly property ZvMenuItem upEntry: ZvMenuItem {
        objectName: "sidebarMenuUp"
        label: qsTr("Monter")
        icon: ZvIcons.solid(0xF077)
        enabled: root.index > 0 && !root.isVirtual
        onTriggered: root.controller.moveBy(root.section.key, root.item.slug, -1)
    }
    readonly property ZvMenuItem downEntry: ZvMenuItem {
        objectName: "sidebarMenuDown"
        label: qsTr("Descendre")
        icon: ZvIcons.solid(0xF078)
        enabled: !root.isLast && !root.isVirtual
        onTriggered: root.controller.moveBy(root.section.key, root.item.slug, 1)
    }
    readonly property ZvMenuDivider menuDivider: ZvMenuDivider {}
    readonly property ZvMenuSection menuHeading: ZvMenuSection { label: qsTr("Déplacer vers") }
    readonly property Instantiator targetItems: Instantiator {
        id: targetEntries
        model: root.targets
        delegate: ZvMenuItem {
            required property var modelData
            objectName: "sidebarMoveTo_" + modelData.key
            label: modelData.label
            icon: ZvIcons.solid(0xF061)
            enabled: !root.item.lockSection && !root.isVirtual
            onTriggered: root.controller.moveTo(root.item.slug, root.section.key, modelData.key)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: rowHover.pointerOver ? ZvTheme.hover : "transparent"
    }
    ZvHover { id: rowHover; anchors.fill: parent }
    Rectangle {
        visible: !root.isLast
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ZvTheme.divider
    }

    Row {
        id: line
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: root.compact ? 4 : 6
        opacity: root.item && root.item.hidden ? 0.4 : 1

        Item {
            id: grip
            objectName: "sidebarGrip"
            width: 24
            height: parent.height
            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF58E); size: 14; color: ZvTheme.textFaint }
            MouseArea {
                anchors.fill: parent
                enabled: !root.isVirtual
                cursorShape: root.isVirtual ? Qt.ArrowCursor : (pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor)
                preventStealing: true
                onPressed: root.dragStarted(root.index)
                onPositionChanged: (mouse) => root.dragMoved(root.index, mapToItem(root, mouse.x, mouse.y).y)
                onReleased: root.dragEnded(root.index)
                onCanceled: root.dragEnded(root.index)
            }
            ZvTooltip { text: qsTr("Glisser pour déplacer") }
        }
        SidebarEditorIconButton {
            objectName: "sidebarUp"
            visible: !root.compact
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF077)
            tooltip: qsTr("Monter")
            action: root.isVirtual ? null : (() => root.controller.moveBy(root.section.key, root.item.slug, -1))
        }
        SidebarEditorIconButton {
            objectName: "sidebarDown"
            visible: !root.compact
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF078)
            tooltip: qsTr("Descendre")
            action: root.isVirtual ? null : (() => root.controller.moveBy(root.section.key, root.item.slug, 1))
        }
        Rectangle {
            objectName: "sidebarIconSwatch"
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 8
            color: ZvTheme.surfaceAlt
            border.width: 1
            border.color: ZvTheme.border
            opacity: root.iconLocked ? 0.5 : 1
            ZvIcon {
                anchors.centerIn: parent
                icon: FaIcons.resolve(root.item ? root.item.icon : "")
                size: 14
                color: root.swatch !== null && root.swatch !== undefined ? root.swatch : ZvTheme.textSecondary
            }
            ZvHover { anchors.fill: parent; onTapped: if (root.editIcon) root.editIcon(root.item) }
            ZvTooltip { text: root.iconLocked ? qsTr("Icône verrouillée") : qsTr("Changer icône") }
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            Rectangle {
                objectName: "sidebarColorSwatch"
                anchors.centerIn: parent
                width: 24
                height: 24
                radius: 12
                scale: colorHover.pointerOver && !root.colorLocked ? 1.1 : 1
                opacity: root.colorLocked ? 0.5 : 1
                color: root.swatch !== null && root.swatch !== undefined ? root.swatch : "#FF94A3B8"
                border.width: 2
                border.color: ZvTheme.surface
                Behavior on scale { NumberAnimation { duration: 120 } }
            }
            ZvHover { id: colorHover; anchors.fill: parent; onTapped: if (root.editColor) root.editColor(root.item) }
            ZvTooltip { text: root.colorLocked ? qsTr("Couleur verrouillée") : qsTr("Changer couleur") }
        }
        SidebarEditorLabelInput {
            id: labelInput
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(40, line.width - x - hideButton.width - (menuButton.visible ? menuButton.width + line.spacing : 0) - line.spacing)
            value: root.item ? root.item.label : ""
            defaultLabel: root.item ? root.item.defaultLabel : ""
            readOnly: root.isVirtual || (root.item && root.item.lockLabel)
            onCommit: (text) => root.controller.setLabelOf(root.item.slug, text)
        }
        SidebarEditorIconButton {
            id: hideButton
            objectName: "sidebarHide"
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            iconSize: 14
            icon: root.item && root.item.hidden ? ZvIcons.solid(0xF070) : ZvIcons.solid(0xF06E)
            tooltip: root.hideLocked ? qsTr("Cet item ne peut pas être masqué") : (root.item && root.item.hidden ? qsTr("Afficher") : qsTr("Masquer"))
            dimmed: root.hideLocked
            action: () => root.controller.toggleHiddenOf(root.item.slug)
        }
        SidebarEditorIconButton {
            id: menuButton
            objectName: "sidebarMoveMenu"
            visible: root.targets.length > 0 || root.compact
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF142)
            tooltip: qsTr("Déplacer")
            action: () => root.openMenu(menuButton)
        }
    }
}
