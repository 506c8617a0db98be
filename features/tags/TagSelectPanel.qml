import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The tag select panel of a popover: a search, the tags with a check box, their dot and use count,
// then, when allowed, the creation of the typed name with its colour, and "Réinitialiser" when the
// owner can clear. Each tick tells toggled(tag) at once; cleared() after "Réinitialiser".
Column {
    id: root

    property var selectedIds: []
    property bool creationAllowed: false
    property bool clearable: false
    // The popover's height limit: the list scrolls within what the search and the blocks below leave.
    property real maxHeight: 380
    readonly property real maxListHeight: Math.max(68, root.maxHeight - 2 * root.padding - 36 - root.spacing
                                                   - (createBlock.visible ? createBlock.implicitHeight + root.spacing : 0)
                                                   - (clearBlock.visible ? clearBlock.implicitHeight + root.spacing : 0) - 2)
    readonly property alias panelState: panel

    signal toggled(var tag)
    signal cleared()

    objectName: "tagSelectPanel"
    width: parent ? parent.width : 300
    padding: 10
    spacing: 6

    TagSelectPanelState {
        id: panel
        objectName: "tagSelectPanelState"
        context: AppServices.pageContext
        selectedIds: root.selectedIds
        creationAllowed: root.creationAllowed
        clearable: root.clearable
        onToggled: (tag) => root.toggled(tag)
        onCleared: root.cleared()
    }

    ZvSearchBar {
        id: search
        objectName: "tagSelectSearch"
        width: root.width - 2 * root.padding
        height: 36
        placeholder: qsTr("Rechercher un tag...")
        autofocus: true
        debounce: 0
        onChanged: (text) => panel.query = text
        onSubmitted: (text) => { panel.query = text; panel.submitSearch() }
        Connections {
            target: panel
            // A created tag empties the query: the field follows.
            function onChanged() { if (panel.query.length === 0 && search.text.length > 0) search.text = "" }
        }
    }

    Item {
        width: root.width - 2 * root.padding
        height: panel.loading ? 40 : 0
        visible: panel.loading
        ZvSpinner { objectName: "tagSelectLoading"; anchors.centerIn: parent; size: 18 }
    }

    ZvLabel {
        objectName: "tagSelectNothing"
        visible: panel.showNothingFound
        width: root.width - 2 * root.padding
        horizontalAlignment: Text.AlignHCenter
        topPadding: 10
        bottomPadding: 10
        text: qsTr("Aucun tag trouvé")
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }

    Flickable {
        objectName: "tagSelectList"
        visible: !panel.loading && !panel.rows.empty
        width: root.width - 2 * root.padding
        height: Math.min(list.implicitHeight, root.maxListHeight)
        contentHeight: list.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: list
            width: parent.width
            Repeater {
                model: panel.rows
                delegate: Item {
                    id: row
                    required property var modelData
                    objectName: "tagSelectRow"
                    width: list.width
                    height: 34
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: rowHover.hovered ? ZvTheme.hover : "transparent"
                    }
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        ZvCheckbox {
                            objectName: "tagSelectCheck"
                            anchors.verticalCenter: parent.verticalCenter
                            value: row.modelData.ticked
                            onToggled: panel.toggle(row.modelData.id)
                        }
                        TagDot {
                            anchors.verticalCenter: parent.verticalCenter
                            tag: row.modelData.tag
                            diameter: 10
                        }
                        ZvLabel {
                            objectName: "tagSelectName"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 16 - 10 - 24 - (count.visible ? count.implicitWidth + 8 : 0)
                            text: row.modelData.name
                            textStyle: ZvText.xs(ZvTheme.textPrimary, 500)
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        ZvLabel {
                            id: count
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.modelData.count > 0
                            text: String(row.modelData.count)
                            textStyle: ZvText.xxs(ZvTheme.textFaint)
                        }
                    }
                    ZvHover {
                        id: rowHover
                        anchors.fill: parent
                        onTapped: panel.toggle(row.modelData.id)
                    }
                }
            }
        }
    }

    Column {
        id: createBlock
        objectName: "tagSelectCreate"
        visible: panel.showCreate
        width: root.width - 2 * root.padding
        spacing: 8
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        TagColorPicker {
            objectName: "tagSelectColors"
            visible: panel.available
            width: parent.width
            value: panel.createColor
            swatchSize: 22
            spacing: 4
            onPicked: (hex) => panel.chooseColor(hex)
        }
        Item {
            objectName: "tagSelectCreateRow"
            width: parent.width
            height: 32
            Rectangle {
                anchors.fill: parent
                radius: 8
                // The row lights up under the pointer even while creating is off.
                color: createHover.pointerOver ? ZvTheme.hover : "transparent"
            }
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    Rectangle {
                        anchors.fill: parent
                        visible: !panel.creating
                        radius: 6
                        color: TagColors.colorOf(panel.createColor)
                    }
                    ZvSpinner { anchors.centerIn: parent; visible: panel.creating; size: 12; strokeWidth: 2 }
                }
                ZvLabel {
                    objectName: "tagSelectCreateLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 28
                    text: qsTr("Créer le tag « {name} »").replace("{name}", panel.createName)
                    textStyle: ZvText.xs("#4F46E5", 600)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            ZvHover {
                id: createHover
                anchors.fill: parent
                active: panel.available
                onTapped: panel.create()
            }
        }
    }

    Column {
        id: clearBlock
        objectName: "tagSelectClear"
        visible: panel.showClear
        width: root.width - 2 * root.padding
        spacing: 6
        Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
        ZvButton {
            objectName: "tagSelectReset"
            label: qsTr("Réinitialiser")
            variant: ZvButtonVariant.Ghost
            size: ZvButtonSize.Sm
            onClicked: panel.clear()
        }
    }
}
