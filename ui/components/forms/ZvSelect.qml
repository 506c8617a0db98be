import QtQuick
import Orvantis.Ui

// The kit's drop-down choice: an optional ZvFieldLabel, a box showing the selected item's label
// (or the placeholder) with a chevron, and an error or help line under it. A tap opens the items
// in a popover under the box, with a search box when searchable. The page keeps the value: picking
// an item reports it through changed(value) (also when it is already selected), the clear cross
// reports null; closing the menu otherwise reports nothing. Items are objects
// { value, label, subtitle, icon, leading (a Component), leadingProperties (its initial properties), searchText }; their texts are shown
// unchanged, the select's own texts are French and translated when drawn.
Item {
    id: root

    property var items: []
    property var value: null
    property string label
    property bool required: false
    property string placeholder: "Sélectionner..."
    property bool searchable: false
    property string searchPlaceholder: "Rechercher..."
    property var icon: null
    property string helperText
    property string errorText
    property bool compact: false
    property bool clearable: false
    property real menuMaxHeight: 320
    // 0: none given (320 when searchable).
    property real menuMinWidth: 0
    property string emptyText: "Aucun résultat"

    readonly property bool open: request !== null
    readonly property bool hasError: errorText.length > 0
    readonly property var selectedItem: selection.selectedIndex >= 0 ? selection.selectedItem : null
    readonly property bool clearShown: clearable && selectedItem !== null && enabled
    // The width that shows the chosen text whole, for a filter bar that sizes its selects to their texts.
    readonly property real fittedWidth: 12 + 10 + shown.x + shown.implicitWidth + clear.width + chevron.width
    // Read again when the theme changes (the style takes the theme's colours in C++).
    readonly property zvCardBorder border: { void ZvTheme.isDark; return ZvFormStyle.selectBoxBorder(hasError, open, hover.hovered); }
    property ZvOverlayRequest request: null

    signal changed(var value)
    // The search box's text, 300 ms after the user stopped typing: a select whose items come from a
    // backend looks further items up and sets them; an open menu follows its select's items.
    signal searchEdited(string text)

    objectName: "select"
    implicitWidth: 280
    implicitHeight: column.implicitHeight

    // Opens the menu under the box; a disabled or open select does not open.
    function openMenu() {
        if (!enabled || request)
            return;
        // The menu comes from its file, not from a component of this select: it outlives a select
        // removed while the menu is open.
        request = ZvOverlays.popover(box, Qt.resolvedUrl("ZvSelectMenu.qml"), {
            "matchAnchorWidth": true,
            "minWidth": menuMinWidth > 0 ? menuMinWidth : (searchable ? 320 : 0),
            "maxHeight": menuMaxHeight + (searchable ? 56 : 0),
            "properties": {
                "owner": root,
                "items": items,
                "value": value,
                "searchable": searchable,
                "searchPlaceholder": searchPlaceholder,
                "emptyText": emptyText,
                "listMaxHeight": menuMaxHeight
            }
        });
    }

    ZvSelectModel {
        id: selection
        items: root.items
        value: root.value
    }

    Connections {
        target: root.request
        function onCompleted(result) {
            root.request = null;
            if (result !== undefined && result !== null && result.picked === true)
                root.changed(result.value === undefined ? null : result.value);
        }
    }

    Column {
        id: column
        width: parent.width

        // The label, the icons and the clear button are made only for a select that shows them.
        Loader {
            active: root.label.length > 0
            visible: active
            width: parent.width
            sourceComponent: ZvFieldLabel {
                objectName: "selectLabel"
                text: root.label
                required: root.required
            }
        }

        ZvHover {
            id: hover
            objectName: "selectBox"
            width: parent.width
            height: box.height
            active: root.enabled
            onTapped: {
                root.openMenu();
            }

            Rectangle {
                id: box
                width: parent.width
                height: root.compact ? 36 : 42
                radius: ZvRadius.rMd
                color: root.enabled ? ZvTheme.inputBg : ZvTheme.surfaceAlt
                border.width: root.border.width
                border.color: root.border.color
                Behavior on height { NumberAnimation { duration: 150 } }
                Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

                Row {
                    id: row
                    x: 12
                    width: parent.width - 12 - 10
                    height: parent.height
                    spacing: 0

                    readonly property bool showOwnIcon: ZvIcons.glyphOf(root.icon).valid && (root.selectedItem === null || !root.selectedItem.leading)
                    readonly property bool showLeading: root.selectedItem !== null && !!root.selectedItem.leading
                    readonly property bool showItemIcon: root.selectedItem !== null && !showLeading && ZvIcons.glyphOf(root.selectedItem.icon).valid

                    Loader {
                        active: row.showOwnIcon
                        visible: active
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: Item {
                            width: 14 + 8
                            height: 14
                            ZvIcon {
                                objectName: "selectIcon"
                                icon: root.icon
                                size: 14
                                color: ZvTheme.textFaint
                            }
                        }
                    }
                    ZvComponentSlot {
                        objectName: "selectLeading"
                        visible: row.showLeading
                        anchors.verticalCenter: parent.verticalCenter
                        component: row.showLeading ? root.selectedItem.leading : null
                        initialProperties: row.showLeading && root.selectedItem.leadingProperties ? root.selectedItem.leadingProperties : ({})
                        fillWidth: false
                    }
                    Item { visible: row.showLeading; width: 8; height: 1 }
                    Loader {
                        active: row.showItemIcon
                        visible: active
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: Item {
                            width: 14 + 8
                            height: 14
                            ZvIcon {
                                objectName: "selectItemIcon"
                                icon: root.selectedItem.icon
                                size: 14
                                color: ZvTheme.textMuted
                            }
                        }
                    }
                    ZvLabel {
                        id: shown
                        objectName: "selectText"
                        width: Math.max(0, row.width - x - clear.width - chevron.width)
                        height: parent.height
                        text: root.selectedItem !== null ? root.selectedItem.label : qsTr(root.placeholder)
                        textStyle: ZvText.sm(root.selectedItem === null ? ZvTheme.textFaint : (root.enabled ? ZvTheme.textPrimary : ZvTheme.textMuted))
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    // The clear button and the gap after it.
                    Loader {
                        id: clear
                        active: root.clearShown
                        visible: active
                        anchors.verticalCenter: parent.verticalCenter
                        sourceComponent: Item {
                            width: 14 + 4
                            height: 14
                            ZvHover {
                                objectName: "selectClear"
                                width: 14
                                height: 14
                                onTapped: {
                                    root.changed(null);
                                }
                                ZvIcon {
                                    icon: "close"
                                    size: 14
                                    color: ZvTheme.textFaint
                                }
                            }
                        }
                    }
                    ZvIcon {
                        id: chevron
                        objectName: "selectChevron"
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "expand_more"
                        size: 18
                        color: ZvTheme.textFaint
                        rotation: root.open ? 180 : 0
                        Behavior on rotation { NumberAnimation { duration: 200 } }
                    }
                }
            }
        }

        ZvFieldMessage {
            objectName: "selectHelper"
            width: parent.width
            errorText: root.errorText
            helperText: root.helperText
        }
    }
}
