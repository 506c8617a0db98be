import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The title field of a product line: the user types a free title or picks a catalogue product. What
// the user types goes to the picker's search (ProductPickerState); the panel of matches floats under
// the field (above it near the bottom of the window), with the free line first. Arrows move the
// highlight, Enter takes it, Escape and Tab close; the panel also closes 120 ms after the field loses the
// focus and on a tap outside. Choices are reported: picked(product), freeText(text), and Enter with
// nothing to take as submitted().
Item {
    id: root

    property string text
    property var products: []
    property var pageContext: AppServices.pageContext
    property bool linked: false
    property bool compact: true
    property string placeholder: qsTr("Rechercher un produit ou saisir un intitulé...")
    property string errorText
    // The item the panel is drawn in (the window's content unless given).
    property Item overlayParent: null
    readonly property alias field: field
    readonly property alias state: picker
    readonly property bool panelOpen: picker.open

    signal picked(var product)
    signal freeText(string text)
    signal submitted
    signal edited(string text)

    objectName: "productPicker"
    implicitWidth: 280
    implicitHeight: field.implicitHeight

    function focusField() { field.editor.forceActiveFocus(); }

    ProductPickerState {
        id: picker
        context: root.pageContext
        products: root.products
        onPicked: product => root.picked(product)
        onFreeTextChosen: text => root.freeText(text)
        onSubmitted: root.submitted()
    }

    Row {
        id: line
        width: parent.width
        spacing: 6

        Item {
            id: linkIcon
            objectName: "productPickerLinkIcon"
            width: 16
            height: root.compact ? 36 : 44
            ZvIcon {
                anchors.centerIn: parent
                icon: "fa-solid fa-box"
                size: 12
                color: root.linked ? ZvTheme.accent : ZvTheme.textFaint
            }
            HoverHandler { id: linkHover }
            ZvTooltip { text: root.linked ? qsTr("Produit du catalogue") : qsTr("Ligne libre") }
        }
        ZvTextField {
            id: field
            objectName: "productPickerField"
            width: line.width - linkIcon.width - line.spacing
            text: root.text
            placeholder: root.placeholder
            errorText: root.errorText
            dense: root.compact
            suffixIcon: "fa-solid fa-magnifying-glass"
            tabStop: true
            onChanged: value => {
                root.edited(value);
                picker.text = value;
            }
            onTapped: if (!picker.open) picker.search()
            onSubmitted: picker.submit()
            onKeyPressed: event => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    return;
                if (picker.handleKey(event.key))
                    event.accepted = true;
            }
            // Leaving with Tab closes at once, also when no other field takes the focus.
            onTabbed: picker.close()
            onFocusedChanged: if (!focused) focusLoss.restart()
        }
    }

    Timer {
        id: focusLoss
        interval: 120
        onTriggered: if (!field.focused) picker.close()
    }

    // The panel, drawn above the page; it follows the field and closes on a tap outside.
    Item {
        id: layer
        objectName: "productPickerLayer"
        parent: root.overlayParent ? root.overlayParent : (root.Window.window ? root.Window.window.contentItem : root)
        anchors.fill: parent
        visible: picker.open && root.visible
        z: 1000

        readonly property point fieldPos: {
            // Re-evaluated on every move of the field or the page under it.
            void (picker.rowCount, picker.open, root.x, root.y, root.width, geometry.tick);
            return field.mapToItem(layer, 0, 0);
        }
        readonly property real fieldHeight: field.height > 0 ? field.height - (field.hasError || field.helperText.length > 0 ? 18 : 0) : 36
        readonly property real panelWidth: Math.min(Math.max(field.width > 0 ? field.width : 240, 360), Math.max(0, layer.width - 16))
        readonly property real shift: Math.max(0, fieldPos.x + panelWidth - (layer.width - 8))
        readonly property bool below: layer.height - (fieldPos.y + fieldHeight) > 300

        MouseArea {
            anchors.fill: parent
            onPressed: mouse => {
                const p = mapToItem(field, mouse.x, mouse.y);
                if (!(p.x >= 0 && p.y >= 0 && p.x <= field.width && p.y <= field.height))
                    picker.close();
                mouse.accepted = false;
            }
        }

        ZvPopoverPanel {
            id: panel
            objectName: "productPickerPanel"
            x: layer.fieldPos.x - layer.shift
            y: layer.below ? layer.fieldPos.y + layer.fieldHeight + 6 : layer.fieldPos.y - 6 - height
            width: layer.panelWidth
            height: Math.min(340, list.contentHeight + 12)
            radius: 14
            padding: 6

            MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onPressed: mouse => mouse.accepted = true }

            ZvListView {
                id: list
                objectName: "productPickerList"
                width: panel.contentWidth
                height: panel.contentHeight
                clip: true
                visible: picker.rowCount > 0 || picker.loading
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                model: picker.rows
                currentIndex: picker.highlight
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
                footer: picker.loading ? loadingRow : null
                delegate: DocumentProductPickerRow {
                    width: list.width
                    row: modelData
                    highlighted: index === picker.highlight
                    onActivated: picker.activate(index)
                }
            }
            Column {
                objectName: "productPickerEmpty"
                visible: picker.rowCount === 0 && !picker.loading
                width: panel.contentWidth
                topPadding: 14
                bottomPadding: 14
                spacing: 8
                ZvIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: "search_off"
                    size: 22
                    color: ZvTheme.textFaint
                }
                ZvLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Aucun produit. Tapez un intitulé pour une ligne libre.")
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
        }
    }

    // Moves of the page (scrolling) are not seen by the field's own geometry: follow them while open.
    Timer {
        id: geometry
        property int tick: 0
        interval: 50
        repeat: true
        running: picker.open
        onTriggered: tick++
    }

    Component {
        id: loadingRow
        Row {
            objectName: "productPickerLoading"
            height: 36
            leftPadding: 10
            spacing: 8
            ZvSpinner {
                anchors.verticalCenter: parent.verticalCenter
                size: 14
                strokeWidth: 2
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Recherche dans le catalogue...")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }
    }

    Component.onDestruction: picker.close()
}
