import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers
import Orvantis.Tags

// The customers of the page shown as cards (phone widths): a check box, the name cell, the code,
// e-mail, phone and status, the tags, and a menu; a tap on a card opens the customer.
ZvCard {
    id: root

    property CustomersListPageState pageState: null
    readonly property ZvRowsModel rows: pageState ? pageState.pageRows : null

    objectName: "customersMobileList"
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
            visible: root.pageState && !(root.pageState.loading && root.pageState.rowCount === 0) && root.pageState.total === 0
            width: parent.width
            compact: true
            icon: ZvIcons.solid(0xF2B9)
            title: qsTr("Aucun client trouvé")
            message: qsTr("Aucun client ne correspond à votre recherche.")
        }
        Repeater {
            model: root.rows
            delegate: Rectangle {
                id: card
                required property var modelData
                objectName: "customerCard"
                width: parent.width
                height: cardColumn.implicitHeight + 24
                radius: 14
                color: cardHover.hovered ? ZvTheme.hover : ZvTheme.surface
                border.color: ZvTheme.border

                ZvHover { id: cardHover; anchors.fill: parent; onTapped: root.pageState.open(card.modelData.id) }

                ZvCheckbox {
                    id: check
                    x: 12
                    y: 14
                    value: root.pageState ? root.pageState.selectedIds.indexOf(card.modelData.id) >= 0 : false
                    onToggled: (next) => root.pageState.setRowSelected(card.modelData.id, next === true)
                }
                Column {
                    id: cardColumn
                    x: check.x + check.width + 10
                    y: 12
                    width: card.width - x - 44
                    spacing: 8
                    PartyNameCell {
                        width: parent.width
                        name: card.modelData.displayName
                        secondary: card.modelData.companyIdentification || ""
                        image: card.modelData.resolvedLogo || card.modelData.avatarUrl || ""
                        peppol: root.pageState.hasPeppolRow(card.modelData)
                        countryCode: card.modelData.country ? (card.modelData.country.isoCode || card.modelData.country.code || "") : ""
                    }
                    Flow {
                        width: parent.width
                        spacing: 12
                        CodeCell { code: card.modelData.customerCode || ""; height: 22 }
                        EmailCell { email: card.modelData.defaultEmail || ""; width: Math.min(implicitWidth, cardColumn.width); height: 22 }
                        PhoneCell { phone: card.modelData.defaultPhone || ""; fallbackCountry: card.modelData.country ? card.modelData.country.code : "" }
                        StatusPill { archived: card.modelData.isArchived }
                    }
                    TagChips {
                        // Read again when the tag caches change (the row itself stays).
                        tags: root.pageState && root.pageState.tagState.revision >= 0 ? root.pageState.tagsOfId(card.modelData.id) : []
                        maximum: 4
                        dense: true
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
                        ZvMenuItem { label: "Voir"; icon: ZvIcons.solid(0xF06E); onTriggered: root.pageState.open(card.modelData.id) },
                        ZvMenuItem { label: "Modifier"; icon: ZvIcons.solid(0xF304); onTriggered: root.pageState.edit(card.modelData.id) },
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
