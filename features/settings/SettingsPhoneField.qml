import QtQuick
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Settings

// A phone number bound to one key: edited as a country and a grouped local number, stored in
// international form (null when emptied), regrouped when the field loses the focus, and refreshed
// from the stored value only while it has no focus and the stored value differs from what it shows.
Item {
    id: root

    property ShopSettingsController controller
    property string key
    property string label
    property string country: "be"
    property string shownText

    objectName: "settingsPhoneField_" + key
    implicitWidth: phone.implicitWidth
    implicitHeight: phone.implicitHeight

    function sync() {
        const split = SettingsFields.splitPhone(controller.text(key), controller.countryCode);
        country = split.country;
        shownText = split.text;
    }
    function save() {
        controller.setField(key, SettingsFields.phoneValue(country, shownText));
    }
    Component.onCompleted: sync()

    Connections {
        target: root.controller
        function onChanged() {
            if (!phone.field.focused && SettingsFields.phoneOutOfDate(root.controller.text(root.key), root.country, root.shownText))
                root.sync();
        }
    }
    Connections {
        target: phone.field
        function onFocusedChanged() {
            if (phone.field.focused || root.shownText.trim().length === 0)
                return;
            const next = SettingsFields.phoneOnLeave(root.shownText, root.country);
            if (next !== root.shownText)
                root.shownText = next;
        }
    }

    PhoneField {
        id: phone
        width: root.width
        label: root.label
        text: root.shownText
        country: root.country
        separatePrefix: true
        onCountryPicked: (code) => root.country = code
        onEdited: (value) => { root.shownText = value; root.save(); }
    }
}
