import QtQuick
import Orvantis.Ui

// The country choice of a party form: a searchable select over the countries (Country records),
// each with its flag, found by its name or its code ("belg" and "BE" both find Belgium).
ZvSelect {
    id: root

    property var countries: []
    property var selectedId: null

    signal countryPicked(var id)

    objectName: "countrySelect"
    searchable: true
    placeholder: "Sélectionner un pays"
    searchPlaceholder: "Rechercher..."
    emptyText: "Aucun résultat"
    menuMaxHeight: 320
    value: selectedId === undefined ? null : selectedId
    items: {
        const out = []
        for (let i = 0; i < (countries ? countries.length : 0); ++i) {
            const c = countries[i]
            const flag = (c.isoCode && c.isoCode.length > 0 ? c.isoCode : c.code).toLowerCase()
            out.push({ value: c.id, label: c.name, searchText: c.name + " " + c.code, leading: root.flagOf(flag) })
        }
        return out
    }
    onChanged: (value) => { if (value !== null && value !== undefined) root.countryPicked(value) }

    // The select's rows take a component and nothing else: one small component per flag, kept.
    property var flagComponents: ({})
    function flagOf(code) {
        if (!/^[a-z]{2}$/.test(code))
            return null
        if (!flagComponents[code])
            flagComponents[code] = flagHolder.createObject(root, { code: code }).flag
        return flagComponents[code]
    }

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
