import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents
import Orvantis.Tags

// The search row of the list: the quick search (debounced, a silent reload), the filter button
// with the number of active filter groups, which opens the filter modal, and the tags filter.
Item {
    id: root

    property var page: null
    property DocumentsListPageState pageState: null
    readonly property bool mobile: page ? page.mobile : false
    readonly property alias chipsState: chipsState

    objectName: "documentsSearchRow"
    implicitHeight: 46

    DocumentsChipsState {
        id: chipsState
        pageState: root.pageState
    }

    ZvDemoTarget {
        targetId: "documents.search"
        x: 0
        width: root.width - filters.width - tagFilter.width - 24
        height: 46
        ZvSearchBar {
            id: search
            objectName: "documentsSearch"
            anchors.fill: parent
            placeholder: qsTr("Recherche rapide...")
            debounce: 500
            onChanged: (text) => chipsState.submitSearch(text)
        }
    }
    ZvDemoTarget {
        id: filters
        targetId: "documents.filters"
        anchors.right: tagFilter.left
        anchors.rightMargin: 12
        width: root.mobile ? filterButton.implicitWidth : 176
        height: 46
        ZvFilterButton {
            id: filterButton
            objectName: "documentsFilterButton"
            anchors.fill: parent
            label: root.mobile ? "" : qsTr("Filtres")
            activeCount: chipsState.activeCount
            onTapped: chipsState.openFilters()
        }
    }
    TagFilterButton {
        id: tagFilter
        objectName: "documentsTagFilter"
        anchors.right: parent.right
        height: 46
        iconOnly: root.mobile
        selectedIds: root.pageState ? root.pageState.tagIds : []
        onChanged: (ids) => { if (root.pageState) root.pageState.tagIds = ids }
    }
}
