import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A read-only switch showing a key's boolean value; its note sends the user to the web front end.
ZvSwitch {
    id: root

    property ShopSettingsController controller
    property string key
    property string help

    objectName: "settingsSwitch_" + key
    enabled: false
    value: controller ? (controller.revision, controller.boolValue(key)) : false
    description: (help.length > 0 ? help + " " : "") + SettingsFields.webOnlyHint
}
