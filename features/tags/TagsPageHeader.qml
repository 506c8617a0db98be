import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The tags page's title block: "Créer un tag" (enabled once the tags API is known to exist) and,
// in the strip under the title, the multiple-selection menu.
ZvPageHeader {
    id: root

    property TagsPageState pageState: null

    readonly property bool writable: pageState ? pageState.writable : false

    objectName: "tagsHeader"
    title: "Tags"
    subtitle: "Gérez les tags pour organiser vos documents, produits, clients et fournisseurs"
    icon: ZvIcons.solid(0xF02C)
    gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))

    actions: [
        Component {
            ZvDemoTarget {
                targetId: "tags.create"
                implicitWidth: createButton.implicitWidth
                implicitHeight: createButton.implicitHeight
                ZvButton {
                    id: createButton
                    objectName: "tagsCreate"
                    label: "Créer un tag"
                    icon: ZvIcons.solid(0xF067)
                    tooltip: root.writable ? "" : "Disponible prochainement"
                    enabled: root.writable
                    onClicked: root.pageState.create()
                }
            }
        }
    ]

    bottomComponent: Component {
        ZvToolbar {
            objectName: "tagsToolbar"
            gap: 8
            leading: [bulkMenu]
        }
    }

    Component {
        id: bulkMenu
        TagsBulkMenu { pageState: root.pageState }
    }
}
