import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The search row of the list: the quick search (debounced, a silent reload) and the filter button
// with the number of active filter groups, which opens the filter modal.
Item {
    id: root

    property var page: null
    property var pageState: null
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
        width: root.width - filters.width - 12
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
        anchors.right: parent.right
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
}
