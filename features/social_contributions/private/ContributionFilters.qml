import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// The search and the status and year selects: one row 7 : 3 : 2 on tablet and desktop; on a phone the
// search on its own row and the selects in halves below.
Item {
    id: root

    property SocialContributionsPageState pageState: null
    property bool mobile: false
    readonly property var statusItems: [{ value: "", label: qsTr("Tous") + " · " + qsTr("Statut") }].concat(SocialContributionVocabulary.statusItems())
    readonly property var yearItems: {
        const items = [{ value: 0, label: qsTr("Année") }];
        const years = SocialContributionVocabulary.years();
        for (let i = 0; i < years.length; ++i)
            items.push({ value: years[i], label: String(years[i]) });
        return items;
    }
    readonly property real gap: mobile ? 8 : 12

    objectName: "scFilters"
    implicitHeight: mobile ? search.height + 8 + status.implicitHeight : Math.max(search.height, status.implicitHeight)

    ZvSearchBar {
        id: search
        objectName: "scSearch"
        width: root.mobile ? root.width : (root.width - 2 * root.gap) * 7 / 12
        height: 40
        placeholder: qsTr("Rechercher une cotisation...")
        debounce: 300
        onChanged: (text) => root.pageState.setSearch(text)
    }
    ZvSelect {
        id: status
        objectName: "scStatus"
        x: root.mobile ? 0 : search.width + root.gap
        y: root.mobile ? search.height + 8 : 0
        width: root.mobile ? (root.width - root.gap) / 2 : (root.width - 2 * root.gap) * 3 / 12
        items: root.statusItems
        searchable: false
        compact: true
        value: root.pageState ? root.pageState.statusFilter : ""
        onChanged: (value) => root.pageState.setStatusFilter(value === null || value === undefined ? "" : String(value))
    }
    ZvSelect {
        objectName: "scYear"
        x: root.mobile ? status.width + root.gap : status.x + status.width + root.gap
        y: status.y
        width: root.mobile ? (root.width - root.gap) / 2 : (root.width - 2 * root.gap) * 2 / 12
        items: root.yearItems
        searchable: false
        compact: true
        value: root.pageState ? root.pageState.yearFilter : 0
        onChanged: (value) => root.pageState.setYearFilter(value === null || value === undefined ? 0 : Number(value))
    }
}
