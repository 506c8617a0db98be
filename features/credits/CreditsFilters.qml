import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The search and the status and lender selects: one row 7 : 3 : 2 on tablet and desktop; on a phone the
// search on its own row and the selects in halves below.
Item {
    id: root

    property CreditsPageState pageState: null
    property bool mobile: false
    readonly property var statusItems: [
        { value: "", label: qsTr("Tous les statuts") },
        { value: "active", label: qsTr("Actif") },
        { value: "completed", label: qsTr("Terminé") },
        { value: "paused", label: qsTr("En pause") },
        { value: "cancelled", label: qsTr("Annulé") }
    ]
    readonly property var lenderItems: {
        const items = [{ value: "", label: qsTr("Tous les prêteurs") }];
        const names = pageState ? pageState.lenders : [];
        for (let i = 0; i < names.length; ++i)
            items.push({ value: names[i], label: names[i] });
        return items;
    }
    readonly property real gap: mobile ? 8 : 12
    // The lender shows its chosen text whole: the search gives up what it needs beyond its share.
    readonly property real lenderWidth: Math.max((width - 2 * gap) * 2 / 12, lender.fittedWidth)

    objectName: "creditsFilters"
    implicitHeight: mobile ? search.height + 8 + status.implicitHeight : Math.max(search.height, status.implicitHeight)

    ZvSearchBar {
        id: search
        objectName: "creditsSearch"
        width: root.mobile ? root.width : (root.width - 2 * root.gap) * 9 / 12 - root.lenderWidth
        height: 40
        placeholder: qsTr("Rechercher par organisme, référence...")
        debounce: 300
        onChanged: (text) => root.pageState.setSearch(text)
    }
    ZvSelect {
        id: status
        objectName: "creditsStatus"
        x: root.mobile ? 0 : search.width + root.gap
        y: root.mobile ? search.height + 8 : 0
        width: root.mobile ? (root.width - root.gap) / 2 : (root.width - 2 * root.gap) * 3 / 12
        items: root.statusItems
        value: root.pageState ? root.pageState.statusFilter : ""
        onChanged: (value) => root.pageState.setStatusFilter(value === null || value === undefined ? "" : String(value))
    }
    ZvSelect {
        id: lender
        objectName: "creditsLender"
        x: root.mobile ? status.width + root.gap : status.x + status.width + root.gap
        y: status.y
        width: root.mobile ? (root.width - root.gap) / 2 : root.lenderWidth
        items: root.lenderItems
        searchable: root.lenderItems.length - 1 > 8
        value: root.pageState ? root.pageState.lenderFilter : ""
        onChanged: (value) => root.pageState.setLenderFilter(value === null || value === undefined ? "" : String(value))
    }
}
