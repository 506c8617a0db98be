import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// The international phone field: a country button (flag and chevron, and the dial prefix itself
// with separatePrefix) opening the dial-prefix menu, then the input. The form keeps the text and
// the country: it passes `text` and `country`, and gets edits through edited(text) and the picked
// or detected country through countryPicked(code). A number typed or pasted with its prefix moves
// the flag; with separatePrefix the field keeps the number without its prefix.
Item {
    id: root

    property string text
    property string country: "be"
    property string label
    property bool separatePrefix: false

    signal edited(string text)
    signal countryPicked(string code)

    readonly property alias field: input

    objectName: "phoneField"
    implicitWidth: 280
    implicitHeight: input.implicitHeight

    function pick(code) {
        root.countryPicked(code);
        const next = PartyFormPhone.textAfterPick(input.editor.text, code, root.separatePrefix);
        if (next !== input.editor.text)
            root.edited(next);
        else
            root.edited(input.editor.text);
    }
    function handleChanged(value) {
        const outcome = PartyFormPhone.afterEdit(value, root.country, root.separatePrefix);
        if (outcome.country.length > 0)
            root.countryPicked(outcome.country);
        root.edited(outcome.text);
        if (outcome.text !== value)
            ZvLater.call(input, () => input.editor.cursorPosition = input.editor.text.length);
    }

    ZvTextField {
        id: input
        objectName: "phoneFieldInput"
        width: root.width
        label: root.label
        text: root.text
        placeholder: root.separatePrefix ? "" : ContactsFormat.dialPrefix(root.country) + " ..."
        inputMethodHints: Qt.ImhDialableCharactersOnly
        onChanged: (value) => root.handleChanged(root.separatePrefix ? value.replace(/[^0-9 +]/g, "") : value)
        prefix: Component {
            ZvDropdownMenu {
                id: menu
                menuWidth: 180
                entries: countries.entries
                ZvHover {
                    objectName: "phoneFieldCountry"
                    width: buttonRow.implicitWidth + 20
                    height: 36
                    cursorShape: Qt.PointingHandCursor
                    onTapped: { countries.rebuild(); menu.open(); }
                    Row {
                        id: buttonRow
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        ZvCountryFlag {
                            anchors.verticalCenter: parent.verticalCenter
                            code: root.country
                            flagHeight: 14
                        }
                        ZvIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            size: 10
                            icon: ZvIcons.solid(0xF078)
                        }
                        ZvLabel {
                            visible: root.separatePrefix
                            anchors.verticalCenter: parent.verticalCenter
                            text: ContactsFormat.dialPrefix(root.country)
                            textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
                        }
                        Rectangle {
                            visible: root.separatePrefix
                            anchors.verticalCenter: parent.verticalCenter
                            width: 1
                            height: 20
                            color: ZvTheme.border
                        }
                    }
                }
            }
        }
    }

    // The menu's entries, one per row of the dial-prefix table, built when it opens.
    QtObject {
        id: countries
        property list<ZvMenuEntry> entries
        property var flags: ({})
        function flagOf(code) {
            if (!/^[a-z]{2}$/.test(code))
                return null;
            if (!flags[code])
                flags[code] = flagHolder.createObject(countries, { code: code }).flag;
            return flags[code];
        }
        function rebuild() {
            for (let i = 0; i < entries.length; ++i)
                entries[i].destroy();
            const list = [];
            for (const row of PartyFormPhone.menuEntries()) {
                const item = itemComponent.createObject(countries, { label: row.label, selected: row.country === root.country, leading: flagOf(row.country) });
                const code = row.country;
                item.triggered.connect(() => root.pick(code));
                list.push(item);
            }
            entries = list;
        }
    }
    Component { id: itemComponent; ZvMenuItem {} }
    // One holder per country code: its component shows that country's flag.
    Component {
        id: flagHolder
        QtObject {
            id: holder
            property string code
            readonly property Component flag: Component { ZvCountryFlag { code: holder.code; flagHeight: 12 } }
        }
    }
}
