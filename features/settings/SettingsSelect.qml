import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A select of integer values bound to one key: its value is the key's integer when an item has it
// (else the placeholder shows); a choice, or clearing a select that is not required, is saved at once.
ZvSelect {
    id: root

    property ShopSettingsController controller
    property string key
    property string help
    property bool webOnly: false
    readonly property var stored: controller ? (controller.revision, controller.intValue(key)) : null

    objectName: "settingsSelect_" + key
    enabled: !webOnly
    clearable: !required
    menuMaxHeight: 320
    searchPlaceholder: qsTr("Rechercher...")
    emptyText: qsTr("Aucun résultat")
    helperText: webOnly ? (help.length > 0 ? help + " " : "") + SettingsFields.webOnlyHint : help
    value: {
        if (stored === null || stored === undefined)
            return null;
        for (let i = 0; i < items.length; ++i) {
            if (items[i].value === stored)
                return stored;
        }
        return null;
    }
    onChanged: (chosen) => root.controller.setField(root.key, chosen === undefined ? null : chosen, true)
}
