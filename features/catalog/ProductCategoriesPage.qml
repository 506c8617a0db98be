import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Catalog

// The product categories ("/product_categories"): the header card with the way back to the
// products, the fold toggle and "Nouvelle catégorie", the search bar, then the tree in a card
// (or its loading, empty and error states). The state holds the tree and every action.
ListPageScaffold {
    id: root

    readonly property alias pageState: categoriesState

    objectName: "categoriesPage"

    CategoriesPageState {
        id: categoriesState
        context: AppServices.pageContext
    }

    ListHeaderCard {
        objectName: "categoriesHeader"
        icon: ZvIcons.solid(0xF07B)
        title: qsTr("Catégories de produits")
        subtitle: qsTr("Organisez votre catalogue en catégories et sous-catégories")
        tinted: true
        leading: [
            ToolbarButton {
                objectName: "categoriesBack"
                label: "Retour aux produits"
                icon: ZvIcons.solid(0xF060)
                onClicked: categoriesState.back()
            },
            ToolbarButton {
                objectName: "categoriesToggleAll"
                visible: categoriesState.hasCategories
                label: categoriesState.allExpanded ? "Tout replier" : "Tout déplier"
                icon: ZvIcons.material(categoriesState.allExpanded ? "unfold_less" : "unfold_more")
                onClicked: categoriesState.toggleAll()
            }
        ]
        trailing: [
            ToolbarPrimaryButton {
                objectName: "categoriesCreate"
                label: "Nouvelle catégorie"
                onClicked: categoriesState.edit(0, 0)
            }
        ]
    }

    ZvSearchBar {
        objectName: "categoriesSearch"
        width: parent ? parent.width : 0
        placeholder: qsTr("Rechercher une catégorie...")
        debounce: 300
        onChanged: (text) => categoriesState.search = text
    }

    ListErrorState {
        objectName: "categoriesError"
        visible: categoriesState.hasError
        title: "Chargement impossible"
        message: categoriesState.error
        onRetryRequested: categoriesState.reload()
    }

    ZvCard {
        objectName: "categoriesBody"
        visible: !categoriesState.hasError
        width: parent ? parent.width : 0
        padding: 0

        Column {
            id: body
            width: parent.width

            Item {
                visible: categoriesState.loading
                width: parent.width
                height: visible ? skeleton.implicitHeight + 40 : 0
                ZvSkeletonLines {
                    id: skeleton
                    x: 20; y: 20
                    width: parent.width - 40
                    lines: 5
                }
            }

            ZvEmptyState {
                objectName: "categoriesEmpty"
                visible: !categoriesState.loading && !categoriesState.hasCategories
                width: parent.width
                icon: ZvIcons.solid(0xF07C)
                title: qsTr("Aucune catégorie")
                message: qsTr("Créez des catégories pour classer vos produits et services.")
                action: Component {
                    ZvButton {
                        label: qsTr("Nouvelle catégorie")
                        icon: ZvIcons.solid(0xF067)
                        onClicked: categoriesState.edit(0, 0)
                    }
                }
            }

            Column {
                objectName: "categoriesTree"
                visible: !categoriesState.loading && categoriesState.hasCategories
                width: parent.width

                Rectangle {
                    readonly property bool narrow: width < 600
                    readonly property real countWidth: narrow ? 76 : 100
                    readonly property real actionsWidth: narrow ? 32 : 130
                    readonly property real endMargin: narrow ? 8 : 16
                    width: parent.width
                    height: 40
                    color: ZvTheme.isDark ? Qt.tint(ZvTheme.surface, Qt.rgba(1, 1, 1, 0.03)) : "#F8FAFC"
                    radius: 16
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
                    ZvUpperText {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        caption: qsTr("Catégorie")
                    }
                    ZvUpperText {
                        x: parent.width - parent.actionsWidth - parent.endMargin - parent.countWidth
                        width: parent.countWidth
                        anchors.verticalCenter: parent.verticalCenter
                        caption: qsTr("Produits")
                    }
                    ZvUpperText {
                        x: parent.width - parent.actionsWidth - parent.endMargin
                        width: parent.actionsWidth
                        horizontalAlignment: Text.AlignRight
                        anchors.verticalCenter: parent.verticalCenter
                        // On a phone the actions are a menu button without a heading.
                        visible: !parent.narrow
                        caption: qsTr("Actions")
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
                }

                Repeater {
                    model: categoriesState.rows
                    delegate: ProductCategoriesRow {
                        width: body.width
                        pageState: categoriesState
                    }
                }
            }
        }
    }
}
