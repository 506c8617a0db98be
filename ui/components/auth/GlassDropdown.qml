import QtQuick
import QtQuick.Controls
import Orvantis.Ui

// The glass selection list of the signed-out screens and the questionnaire. The closed field shows
// the item whose value equals value (its leading component, its label, or its short label in
// compact mode) or the translated placeholder, dimmed; a tap, or Enter / Space with the focus,
// opens the floating menu under it (4 lower, at least 220 wide, above every page and dialog).
// Choosing a row closes the menu, then raises chosen(value) — also for the current row; the field
// shows the new choice only once the owner passes the value back. A tap outside closes the menu
// without a choice. A locked field (green) opens nothing and is not reached with Tab; the error
// flag draws it red.
// items: [{ value, label, leading: Component, shortLabel, searchText }] (ZvAuthKit.item()).
// textStyle: an optional function (size, colour, weight) giving a zvTextStyle.
// menuRowLeading: replaces the leading part of each menu row; it gets the row's item as entry.
FocusScope {
    id: root

    property var items: []
    property var value
    property string placeholder
    property bool searchable: false
    property string searchHint: "Rechercher..."
    property real radius: 8
    property bool locked: false
    property bool error: false
    property bool compact: false
    property real menuWidth: 0
    property var textStyle: null
    property Component menuRowLeading: null

    readonly property int selectedIndex: ZvAuthKit.indexOfValue(items, value)
    readonly property var selected: selectedIndex >= 0 ? items[selectedIndex] : null
    readonly property bool open: menu.opened || menu.visible

    signal chosen(var value)

    function style(size, color, weight) {
        const w = weight === undefined ? 400 : weight;
        return typeof textStyle === "function" ? textStyle(size, color, w) : ZvText.poppins(size, color, 0, 0, w);
    }
    function openMenu() {
        if (root.locked || menu.visible)
            return;
        menu.open();
    }
    function close() {
        if (menu.visible)
            menu.close();
    }
    function toggle() {
        if (menu.visible)
            close();
        else
            openMenu();
    }

    implicitHeight: 46
    implicitWidth: 220
    activeFocusOnTab: !locked
    focus: false

    Keys.onReturnPressed: root.toggle()
    Keys.onEnterPressed: root.toggle()
    Keys.onSpacePressed: root.toggle()

    Rectangle {
        id: frame
        objectName: "glassDropdownFrame"
        anchors.fill: parent
        radius: root.radius
        color: root.locked ? Qt.rgba(0.063, 0.725, 0.506, 0.08) : Qt.rgba(1, 1, 1, root.open ? 0.15 : 0.08)
        border.width: root.error ? 1.5 : 1
        border.color: root.error ? "#EF4444" : (root.locked ? "#10B981" : Qt.rgba(1, 1, 1, root.open ? 0.3 : 0.15))
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
    }
    ZvAuthFocusRing {
        shown: root.activeFocus && !root.open
        targetRadius: root.radius
        border.color: Qt.rgba(1, 1, 1, 0.4)
    }

    Row {
        x: root.compact ? 10 : 14
        width: parent.width - 2 * x
        height: parent.height
        spacing: root.compact ? 6 : 10

        Loader {
            id: leading
            anchors.verticalCenter: parent.verticalCenter
            active: !!(root.selected && root.selected.leading)
            visible: active
            sourceComponent: active ? root.selected.leading : null
        }
        ZvLabel {
            id: shown
            objectName: "glassDropdownText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (leading.visible ? leading.width + parent.spacing : 0) - arrow.width - parent.spacing
            text: root.selected ? ((root.compact && root.selected.shortLabel) ? root.selected.shortLabel : root.selected.label) : qsTr(root.placeholder)
            textStyle: root.style(14, root.selected ? "white" : Qt.rgba(1, 1, 1, 0.5))
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ZvIcon {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            icon: "keyboard_arrow_down"
            size: 20
            color: Qt.rgba(1, 1, 1, 0.7)
        }
    }

    ZvHover {
        objectName: "glassDropdownHover"
        anchors.fill: parent
        active: !root.locked
        cursorShape: root.locked ? Qt.ArrowCursor : -1
        onTapped: {
            root.forceActiveFocus(Qt.MouseFocusReason);
            root.toggle();
        }
    }

    Popup {
        id: menu
        objectName: "glassDropdownPopup"
        parent: root
        x: 0
        y: root.height + 4
        width: ZvAuthKit.menuWidth(root.width, root.menuWidth)
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        background: null
        Overlay.modal: Item {}

        // Each opening builds a new menu, so the search starts empty.
        contentItem: Loader {
            active: menu.visible
            sourceComponent: GlassMenu {
                width: menu.width
                items: root.items
                value: root.value
                searchable: root.searchable
                searchHint: root.searchHint
                styleOf: root.style
                rowLeading: root.menuRowLeading
                onPicked: (picked) => {
                    root.close();
                    root.chosen(picked);
                }
            }
        }
    }
}
