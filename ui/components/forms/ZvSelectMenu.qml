import QtQuick
import Orvantis.Ui

// The menu of a ZvSelect in its popover: a search box when searchable (focused on opening; it
// filters as the user types), then the matching items, or the empty text when none match. A tap on
// an item closes the popover with { picked: true, value }, so that a null value is told apart
// from a dismissed menu. From the keyboard: Down in the search box goes to the first item, Up and
// Down step through the items (Up from the first back to the search box), Return on an item picks
// it, and Return in the search box picks the one item that matches. Without a search box the menu opens with the focus on
// the chosen item.
ZvPopoverPanel {
    id: menu

    property var items: []
    // The select that opened the menu, while it exists: its items replace the ones given at opening
    // when they change, and it is told what the user searches.
    property var owner: null
    property var value: null
    property bool searchable: false
    property string searchPlaceholder: "Rechercher..."
    property string emptyText: "Aucun résultat"
    property real listMaxHeight: 320
    readonly property alias model: filtered

    objectName: "selectMenu"
    padding: 6
    radius: 16
    implicitHeight: column.implicitHeight + 2 * padding

    ZvSelectModel {
        id: filtered
        items: menu.owner ? menu.owner.items : menu.items
        value: menu.value
    }

    function pick(value) {
        menu.ZvOverlay.close({ "picked": true, "value": value });
    }
    // The focus on the item at the index, brought into view (the list makes its rows as they show).
    function focusItem(index) {
        if (index < 0 || index >= filtered.count)
            return false;
        list.positionViewAtIndex(index, ListView.Contain);
        const row = list.itemAtIndex(index);
        if (!row)
            return false;
        row.forceActiveFocus(Qt.TabFocusReason);
        return true;
    }

    // Without a search box the focus starts on the chosen item, brought into view (on the first when none is chosen),
    // after the layer gave its first stop the focus; it shows its ring when that stop did (opened from the keyboard).
    function focusChosen() {
        if (searchable || filtered.count === 0)
            return;
        const first = list.itemAtIndex(0);
        const ring = first !== null && first.focusShown;
        const index = Math.max(0, filtered.selectedIndex);
        list.positionViewAtIndex(index, ListView.Contain);
        const row = list.itemAtIndex(index);
        if (row)
            row.forceActiveFocus(ring ? Qt.TabFocusReason : Qt.PopupFocusReason);
    }
    Component.onCompleted: Qt.callLater(menu.focusChosen)

    Timer {
        id: searchPause
        interval: 300
        onTriggered: if (menu.owner) menu.owner.searchEdited(filtered.query)
    }

    Column {
        id: column
        width: menu.contentWidth

        Item {
            visible: menu.searchable
            width: parent.width
            height: visible ? search.implicitHeight + 2 + 6 : 0
            ZvTextField {
                id: search
                objectName: "selectSearch"
                x: 2
                y: 2
                width: parent.width - 4
                placeholder: menu.searchPlaceholder
                prefixIcon: "search"
                dense: true
                autofocus: menu.searchable
                onChanged: t => {
                    filtered.query = t;
                    searchPause.restart();
                }
                onKeyPressed: event => {
                    if (event.key === Qt.Key_Down)
                        event.accepted = menu.focusItem(0);
                }
                onSubmitted: {
                    if (filtered.count === 1)
                        menu.pick(filtered.valueAt(0));
                }
            }
        }

        ZvLabel {
            objectName: "selectEmpty"
            visible: filtered.count === 0
            width: parent.width
            padding: 14
            text: qsTr(menu.emptyText)
            textStyle: ZvText.xs(ZvTheme.textMuted)
            wrapMode: Text.Wrap
        }

        ZvListView {
            id: list
            objectName: "selectList"
            visible: filtered.count > 0
            width: parent.width
            // Full height until the rows exist: a list of no height makes no rows to measure.
            height: visible ? Math.min(contentHeight > 0 ? contentHeight : menu.listMaxHeight, menu.listMaxHeight) : 0
            model: filtered
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true

            delegate: ZvHover {
                id: row
                required property int index
                required property var value
                required property string label
                required property string subtitle
                required property var icon
                required property var leading
                required property var leadingProperties
                required property bool selected
                readonly property bool lit: selected || hovered

                objectName: "selectItem"
                width: list.width
                height: content.height + 2
                onTapped: {
                    menu.pick(row.value);
                }
                Keys.onDownPressed: event => {
                    event.accepted = menu.focusItem(row.index + 1) || true;
                }
                Keys.onUpPressed: event => {
                    event.accepted = true;
                    if (row.index === 0 && menu.searchable)
                        search.editor.forceActiveFocus(Qt.TabFocusReason);
                    else
                        menu.focusItem(row.index - 1);
                }

                Rectangle {
                    id: content
                    width: parent.width
                    height: Math.max(texts.height, 14) + 16
                    radius: ZvRadius.rBase
                    color: row.lit ? ZvTheme.accentSoft : "transparent"

                    ZvComponentSlot {
                        id: lead
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        component: row.leading ? row.leading : null
                        initialProperties: row.leadingProperties ? row.leadingProperties : ({})
                        fillWidth: false
                    }
                    ZvIcon {
                        id: itemIcon
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !row.leading && ZvIcons.glyphOf(row.icon).valid
                        icon: row.icon
                        size: 14
                        color: ZvTheme.textMuted
                    }
                    Column {
                        id: texts
                        x: 10 + (row.leading ? lead.implicitWidth + 10 : (itemIcon.visible ? 14 + 10 : 0))
                        y: 8
                        width: parent.width - x - 10 - (check.visible ? 16 + 8 : 0)
                        ZvLabel {
                            objectName: "selectItemLabel"
                            width: parent.width
                            text: row.label
                            textStyle: ZvText.sm(row.lit ? ZvTheme.accentText : ZvTheme.textPrimary, row.selected ? 600 : 400)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        ZvLabel {
                            visible: row.subtitle.length > 0
                            width: parent.width
                            text: row.subtitle
                            textStyle: ZvText.xs(ZvTheme.textMuted)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    ZvIcon {
                        id: check
                        objectName: "selectItemCheck"
                        visible: row.selected
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "check"
                        size: 16
                        color: ZvTheme.accent
                    }
                }
            }
        }
    }
}
