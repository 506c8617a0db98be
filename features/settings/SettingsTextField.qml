import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A text field bound to one key of the settings controller: it starts with the key's text, every
// edit is saved 700 ms after the last keystroke, and a new stored value replaces the text only
// while the field does not have the focus. Web-only fields are read-only with the web-only note.
ZvTextField {
    id: root

    property ShopSettingsController controller
    property string key
    property string help
    property bool webOnly: false
    property bool editable: true

    objectName: "settingsTextField_" + key
    enabled: editable && !webOnly
    multiline: maxLines >= 2
    minLines: maxLines >= 2 ? 3 : 1
    helperText: webOnly ? (help.length > 0 ? help + " " : "") + SettingsFields.webOnlyHint : help
    onChanged: (value) => root.controller.setField(root.key, value)
    Component.onCompleted: text = controller ? controller.text(key) : ""

    Connections {
        target: root.controller
        function onChanged() {
            const stored = root.controller.text(root.key);
            if (!root.focused && stored !== root.editor.text)
                root.text = stored;
        }
    }
}
