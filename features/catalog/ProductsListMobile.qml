import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Catalog
import Orvantis.Customers
import Orvantis.Tags

// The products of the page shown as cards (phone widths): a check box, the picture, the name,
// the reference and tags, then the price, VAT, category and status badges, and a menu; a tap on
// a card edits the product.
ZvCard {
    id: root

    property ProductsListPageState pageState: null
    readonly property ZvRowsModel rows: pageState ? pageState.pageRows : null

    objectName: "productsMobileList"
    padding: 12

    Column {
        width: parent.width
        spacing: 10

        ZvSkeletonLines {
            visible: root.pageState && root.pageState.loading && root.pageState.rowCount === 0
            width: parent.width
            lines: 5
        }
        ZvEmptyState {
            objectName: "productsMobileEmpty"
            visible: root.pageState && !(root.pageState.loading && root.pageState.rowCount === 0) && root.rows.empty
            width: parent.width
            compact: true
            icon: ZvIcons.solid(0xF466)
            title: qsTr("Aucun produit trouvé")
            message: qsTr("Aucun produit ne correspond à votre recherche.")
        }
        Repeater {
            model: root.rows
            delegate: Rectangle {
                id: card
                required property var modelData
                objectName: "productCard"
                width: parent.width
                height: Math.max(cardColumn.implicitHeight, thumb.height) + 24
                radius: 14
                color: cardHover.hovered ? ZvTheme.hover : ZvTheme.surface
                border.color: ZvTheme.border

                ZvHover { id: cardHover; anchors.fill: parent; onTapped: root.pageState.edit(card.modelData.id) }

                ZvCheckbox {
                    id: check
                    x: 12
                    y: 14
                    value: root.pageState ? root.pageState.selectedIds.indexOf(card.modelData.id) >= 0 : false
                    onToggled: (next) => root.pageState.setRowSelected(card.modelData.id, next === true)
                }
                ProductsThumb {
                    id: thumb
                    x: check.x + check.width + 10
                    y: 12
                    size: 44
                    source: root.pageState ? root.pageState.thumbUrl(card.modelData) : ""
                }
                Column {
                    id: cardColumn
                    x: thumb.x + thumb.width + 10
                    y: 12
                    width: card.width - x - 44
                    spacing: 6
                    ZvLabel { width: parent.width; text: card.modelData.name; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                    ZvLabel {
                        visible: text.length > 0
                        width: parent.width
                        text: card.modelData.reference || ""
                        elide: Text.ElideRight
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                    TagChips {
                        width: parent.width
                        // Read again when the tag caches change (the row itself stays).
                        readonly property var own: root.pageState && root.pageState.tagState.revision >= 0 ? root.pageState.tagsOfId(card.modelData.id) : []
                        visible: own.length > 0
                        tags: own
                        maximum: 4
                        dense: true
                    }
                    Flow {
                        width: parent.width
                        spacing: 8
                        ZvLabel { text: ContactsFormat.money(card.modelData.salePrice); textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
                        ZvBadge { visible: !!card.modelData.tax; text: card.modelData.tax ? card.modelData.tax.name : ""; variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm }
                        ZvBadge { visible: !!card.modelData.categoryName; text: card.modelData.categoryName || ""; size: ZvBadgeSize.Sm }
                        ZvBadge {
                            text: card.modelData.isActive ? qsTr("Actif") : qsTr("Inactif")
                            variant: card.modelData.isActive ? ZvBadgeVariant.Success : ZvBadgeVariant.Neutral
                            size: ZvBadgeSize.Sm
                        }
                    }
                }
                ZvDropdownMenu {
                    id: cardMenu
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    y: 10
                    menuWidth: 220
                    alignRight: true
                    entries: [
                        ZvMenuItem { label: "Modifier"; icon: ZvIcons.solid(0xF304); onTriggered: root.pageState.edit(card.modelData.id) },
                        ZvMenuItem {
                            label: card.modelData.isActive ? "Désactiver" : "Activer"
                            icon: card.modelData.isActive ? ZvIcons.solid(0xF05E) : ZvIcons.solid(0xF058)
                            onTriggered: root.pageState.toggleActive(card.modelData.id, !card.modelData.isActive)
                        },
                        ZvMenuDivider { },
                        ZvMenuItem { label: "Supprimer"; icon: ZvIcons.solid(0xF1F8); danger: true; onTriggered: root.pageState.remove(card.modelData.id) }
                    ]
                    ZvIconButton {
                        size: 28
                        iconSize: 16
                        icon: ZvIcons.solid(0xF142)
                        iconColor: ZvTheme.textFaint
                        onClicked: cardMenu.open()
                    }
                }
            }
        }
    }
}
