import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The tags page ("/tags"): the header with "Créer un tag" and the multiple-selection menu, the
// announcement while the backend has no tags API, the filters with the colour bar, then the error
// card, the colour groups, or the table (the compact rows on a phone) with its pagination bar.
// The state holds the tags, filters, order, page and selection; this view binds to it.
OpsPage {
    id: root

    property bool openCreate: false
    readonly property alias pageState: tagsState
    readonly property bool mobile: ZvBreakpoint.isMobile(root.windowWidth)

    objectName: "tagsPage"

    TagsPageState {
        id: tagsState
        objectName: "tagsPageState"
        context: AppServices.pageContext
        // "?create=1": the form once, after the first frame, as the API's availability then allows.
        openCreate: root.openCreate
    }

    // What the guided tours drive on this page ("tags.page"), while it is shown.
    TagsPageDemoHandle {
        pageState: tagsState
        controller: root.visible ? AppServices.demo : null
    }

    TagsPageHeader {
        width: parent.width
        pageState: tagsState
    }
    Item { width: 1; height: 16 }

    ZvBanner {
        objectName: "tagsSoonBanner"
        visible: tagsState.apiAbsent
        width: parent.width
        variant: ZvBannerVariant.Indigo
        icon: ZvIcons.solid(0xF02C)
        title: "Tags : disponible prochainement"
        message: "La gestion des tags arrive dans l'application. Vous pourrez créer des tags colorés, les associer à vos documents, produits, clients, fournisseurs et fichiers importés (OCR), puis retrouver ces éléments depuis les filtres et la recherche globale."
    }
    Item { width: 1; height: tagsState.apiAbsent ? 16 : 0 }

    ZvDemoTarget {
        targetId: "tags.filters"
        width: parent.width
        height: filters.implicitHeight
        TagsPageFilters {
            id: filters
            width: parent.width
            pageState: tagsState
            mobile: root.mobile
        }
    }
    Item { width: 1; height: 16 }

    ZvCard {
        objectName: "tagsError"
        visible: tagsState.hasError
        width: parent.width
        OpsErrorState {
            message: tagsState.error
            onRetryRequested: tagsState.retry()
        }
    }

    // One view of the tags is made, the one shown: the colour groups while grouped, else the table, or the compact
    // rows on a phone.
    Loader {
        active: !tagsState.hasError && tagsState.groupByColor
        visible: active
        width: parent.width
        sourceComponent: TagsColourGroups { pageState: tagsState }
    }

    ZvDemoTarget {
        targetId: "tags.list"
        visible: !tagsState.hasError && !tagsState.groupByColor
        width: parent.width
        height: visible ? list.implicitHeight : 0
        Loader {
            id: list
            width: parent.width
            sourceComponent: root.mobile ? mobileList : table
        }
        Component {
            id: table
            TagsTable { pageState: tagsState }
        }
        Component {
            id: mobileList
            TagsMobileList { pageState: tagsState }
        }
    }
    Item { width: 1; height: root.mobile ? 96 : 24 }
}
