import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The tags page's filter block: the search field (reported 300 ms after the last keystroke), the
// usage select and the sort select (6 : 3 : 3 on one line, or the search alone over the two selects
// on a phone), then the colour bar.
Column {
    id: root

    property TagsPageState pageState: null
    property bool mobile: false

    readonly property real gap: 12
    // The select items with their texts in the interface language.
    readonly property var usageItems: {
        if (!root.pageState)
            return [];
        const out = [];
        const options = root.pageState.usageOptions();
        for (const option of options) {
            const label = option.withPrefix ? qsTr("Avec") + " " + qsTr(option.label).toLowerCase() : qsTr(option.label);
            out.push({ value: option.value, label: label, icon: option.icon ? ZvIcons.glyphOf(option.icon) : null });
        }
        return out;
    }
    readonly property var sortItems: !root.pageState ? [] : root.pageState.sortOptions().map(o => ({ value: o.value, label: qsTr(o.label) }))

    objectName: "tagsFilters"
    spacing: root.gap

    Flow {
        width: root.width
        spacing: root.gap
        readonly property real lineWidth: root.width - 2 * root.gap

        ZvSearchBar {
            id: search
            objectName: "tagsSearch"
            width: root.mobile ? root.width : parent.lineWidth * 0.5
            placeholder: qsTr("Rechercher un tag...")
            debounce: 300
            onChanged: (text) => root.pageState.search = text
            onSubmitted: (text) => root.pageState.search = text
        }
        ZvSelect {
            objectName: "tagsUsageSelect"
            width: root.mobile ? (root.width - root.gap) / 2 : parent.lineWidth * 0.25
            icon: ZvIcons.solid(0xF0B0)
            items: root.usageItems
            value: root.pageState ? root.pageState.usageFilter : ""
            onChanged: (value) => root.pageState.usageFilter = value === null || value === undefined ? "" : value
        }
        ZvSelect {
            objectName: "tagsSortSelect"
            width: root.mobile ? (root.width - root.gap) / 2 : parent.lineWidth * 0.25
            icon: ZvIcons.solid(0xF0DC)
            items: root.sortItems
            value: root.pageState ? root.pageState.sortKey : "name_asc"
            onChanged: (value) => root.pageState.sortKey = value === null || value === undefined ? "" : value
        }
    }

    TagsPageColorBar {
        width: root.width
        pageState: root.pageState
        mobile: root.mobile
    }
}
