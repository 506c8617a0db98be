import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The colour dialog: the preview bar (a tap shows the hex field), the hex field, the sixteen swatches,
// "Réinitialiser" (closes with no colour: back to the default) and "Appliquer". Every choice is previewed
// in the sidebar through the editor; a typed colour that does not read is ignored.
Column {
    id: root

    property var initial: null
    property SidebarEditorController editor
    property string slug
    property string current: SidebarPickers.initialColor(initial)
    property bool hexShown: false
    // The hex field's text: what the user typed, or the chosen colour.
    property string hexText: current
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property int swatch: SidebarPickers.swatchSide(width)

    function _set(colour, syncField) {
        current = colour.toLowerCase();
        if (syncField !== false)
            hexText = current;
        if (editor)
            editor.previewColorOf(slug, current);
    }

    objectName: "sidebarColorPickerBody"
    width: parent ? parent.width : 360
    spacing: 16

    Rectangle {
        objectName: "sidebarColorPreview"
        width: parent.width
        height: 48
        radius: 12
        color: SidebarPickers.hexColor(root.current) || "#FF6366F1"
        border.width: 1
        border.color: ZvTheme.border
        ZvHover { anchors.fill: parent; onTapped: root.hexShown = !root.hexShown }
    }
    ZvTextField {
        id: hexField
        objectName: "sidebarHexField"
        visible: root.hexShown
        width: parent.width
        placeholder: "#6366f1"
        maxLength: 7
        prefixIcon: ZvIcons.solid(0xF1FB)
        text: root.hexText
        onChanged: (text) => {
            root.hexText = text;
            const choice = SidebarPickers.hexFieldChoice(text);
            if (choice.length > 0)
                root._set(choice, false);
        }
    }
    Flow {
        objectName: "sidebarSwatches"
        width: parent.width
        spacing: 8
        Repeater {
            model: SidebarPickers.swatches
            delegate: Rectangle {
                required property string modelData
                readonly property bool chosen: modelData === root.current
                objectName: "sidebarSwatch_" + modelData.substring(1)
                width: root.swatch
                height: root.swatch
                radius: 8
                color: modelData
                border.width: chosen ? 2 : 1
                border.color: chosen ? "#FF312E81" : (swatchHover.hovered ? ZvTheme.borderStrong : ZvTheme.border)
                ZvHover { id: swatchHover; anchors.fill: parent; onTapped: root._set(modelData) }
            }
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            objectName: "sidebarColorReset"
            label: qsTr("Réinitialiser")
            variant: ZvButtonVariant.Secondary
            onClicked: { if (root.request) root.request.close({ "color": null }); }
        }
        ZvButton {
            objectName: "sidebarColorApply"
            label: qsTr("Appliquer")
            onClicked: { if (root.request) root.request.close({ "color": root.current }); }
        }
    }
}
