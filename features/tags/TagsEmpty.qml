import QtQuick
import Orvantis.Ui
import Orvantis.Tags

// What the tags page shows without rows: "no match" while filters hide the loaded tags, else the
// invitation to create the first tag.
ZvEmptyState {
    id: root

    property TagsPageState pageState: null

    readonly property bool filteredOut: pageState ? pageState.filtersActive && pageState.loadedCount > 0 : false
    readonly property bool writable: pageState ? pageState.writable : false

    objectName: "tagsEmpty"
    icon: ZvIcons.solid(0xF02C)
    title: "Aucun tag trouvé"
    message: root.filteredOut ? "Aucun tag ne correspond à ces filtres."
                              : "Créez des tags pour classer vos documents, produits, clients et fournisseurs et les retrouver facilement."
    action: root.filteredOut ? null : createButton

    Component {
        id: createButton
        ZvButton {
            objectName: "tagsCreateFirst"
            label: "Créer votre premier tag"
            icon: ZvIcons.solid(0xF067)
            tooltip: root.writable ? "" : "Disponible prochainement"
            enabled: root.writable
            onClicked: root.pageState.create()
        }
    }
}
