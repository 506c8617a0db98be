import QtQuick
import Orvantis.Ui
import Orvantis.Depreciations

// The depreciations page's header: title, "Rapport PDF" (never enabled, its tooltip says where), "Détection
// intelligente" and "Nouvel amortissement", with the search and the three filters in the lower band.
ZvPageHeader {
    id: root

    property DepreciationsPageState pageState: null
    property bool mobile: false

    objectName: "depreciationsHeader"
    title: qsTr("Amortissements")
    subtitle: qsTr("Gérez vos actifs immobilisés et leurs amortissements")
    leading: Component { IconBox { icon: ZvIcons.solid(0xF201) } }
    actions: [
        Component {
            ZvButton {
                objectName: "depreciationsReport"
                label: qsTr("Rapport PDF")
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.regular(0xF15B)
                enabled: false
                tooltip: qsTr("Rapport PDF : {kDepApiMissingHint}").replace("{kDepApiMissingHint}", DepreciationFormats.apiMissingHint())
            }
        },
        Component {
            ZvButton {
                objectName: "depreciationsDetect"
                label: qsTr("Détection intelligente")
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF0D0)
                color: "#D97706"
                onClicked: root.pageState.requestDetect()
            }
        },
        Component {
            ZvButton {
                objectName: "depreciationsCreate"
                label: qsTr("Nouvel amortissement")
                icon: ZvIcons.solid(0x2B)
                color: "#D97706"
                onClicked: root.pageState.requestCreate()
            }
        }
    ]
    bottomComponent: Component {
        Item {
            id: filters
            readonly property real gap: root.mobile ? 8 : 12
            readonly property real unit: (width - 3 * gap) / 12
            implicitWidth: parent ? parent.width : 600
            width: parent ? parent.width : 600
            implicitHeight: root.mobile ? search.height + 8 + status.implicitHeight : Math.max(search.height, status.implicitHeight)
            ZvSearchBar {
                id: search
                objectName: "depreciationsSearch"
                width: root.mobile ? filters.width : filters.unit * 5
                height: 40
                placeholder: qsTr("Rechercher un amortissement...")
                debounce: 300
                onChanged: (text) => root.pageState.setSearch(text)
            }
            ZvSelect {
                id: status
                objectName: "depreciationsStatus"
                x: root.mobile ? 0 : search.width + filters.gap
                y: root.mobile ? search.height + 8 : 0
                width: root.mobile ? (filters.width - 2 * filters.gap) / 3 : filters.unit * 3
                compact: true
                clearable: true
                placeholder: qsTr("Statut")
                items: DepreciationFormats.statuses().map((s) => ({ value: s.key, label: s.label }))
                value: root.pageState ? root.pageState.status : null
                onChanged: (value) => root.pageState.setStatusFilter(value)
            }
            ZvSelect {
                id: category
                objectName: "depreciationsCategory"
                x: status.x + status.width + filters.gap
                y: status.y
                width: root.mobile ? status.width : filters.unit * 2
                compact: true
                clearable: true
                placeholder: qsTr("Catégorie")
                items: DepreciationFormats.categories().map((c) => ({ value: c.key, label: c.label, icon: c.icon }))
                value: root.pageState ? root.pageState.category : null
                onChanged: (value) => root.pageState.setCategoryFilter(value)
            }
            ZvSelect {
                objectName: "depreciationsYear"
                x: category.x + category.width + filters.gap
                y: status.y
                width: filters.width - x
                compact: true
                clearable: true
                placeholder: qsTr("Année")
                items: root.pageState ? root.pageState.yearItems : []
                value: root.pageState ? root.pageState.year : null
                onChanged: (value) => root.pageState.setYearFilter(value)
            }
        }
    }
}
