import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.CustomerGroups

// The customer groups list ("/customer-groups"): the header card with the search field, the
// unavailable banner, then the error card or the table with its pagination bar. The state loads,
// searches, pages and deletes; this view binds to it.
Rectangle {
    id: root

    property string initialSearch
    readonly property alias pageState: listState
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property real inset: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8

    objectName: "customerGroupsPage"
    color: ZvTheme.pageBg

    CustomerGroupsPageState {
        id: listState
        objectName: "customerGroupsPageState"
        context: AppServices.pageContext
        shopKey: ShellController.shop ? ShellController.shop.currentShopId : null
        initialSearch: root.initialSearch
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * root.inset + 72
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Controls.ScrollBar.vertical: ZvScrollBar { }

        Column {
            id: body
            x: root.inset
            y: root.inset
            width: scroller.width - 2 * root.inset
            spacing: 16

            ZvPageHeader {
                id: header
                width: parent.width
                title: "Groupes de clients"
                subtitle: "Gérez les tarifs préférentiels par groupe"
                icon: ZvIcons.solid(0xF0C0)
                actions: [
                    Component {
                        ZvIconButton {
                            objectName: "customerGroupsRefresh"
                            icon: ZvIcons.solid(0xF021)
                            tooltip: qsTr("Actualiser")
                            bordered: true
                            onClicked: listState.load()
                        }
                    },
                    Component {
                        ZvDemoTarget {
                            targetId: "customerGroups.create"
                            ZvButton {
                                objectName: "customerGroupsCreate"
                                label: qsTr("Nouveau groupe")
                                icon: ZvIcons.solid(0x2B)
                                onClicked: listState.create()
                            }
                        }
                    }
                ]
                bottomComponent: Component {
                    Item {
                        implicitHeight: 44
                        ZvDemoTarget {
                            targetId: "customerGroups.search"
                            width: Math.min(384, parent.width)
                            ZvSearchBar {
                                objectName: "customerGroupsSearch"
                                width: Math.min(384, parent ? parent.width : 384)
                                height: 44
                                debounce: 300
                                placeholder: qsTr("Rechercher un groupe…")
                                text: root.initialSearch.trim()
                                onChanged: (text) => listState.setSearchText(text)
                                onSubmitted: (text) => listState.setSearchText(text)
                            }
                        }
                    }
                }
            }

            CustomerGroupsUnavailableBanner {
                visible: listState.unavailable
                width: parent.width
                onOpenWebRequested: listState.openWeb()
            }

            ZvCard {
                objectName: "customerGroupsError"
                visible: listState.hasError
                width: parent.width
                OpsErrorState {
                    width: parent.width
                    message: listState.error
                    onRetryRequested: listState.load()
                }
            }

            ZvDemoTarget {
                targetId: "customerGroups.table"
                visible: !listState.hasError
                width: parent.width
                ZvDataTable {
                    id: table
                    objectName: "customerGroupsTable"
                    width: parent ? parent.width : 0
                    rows: listState.rows
                    rowKey: (row) => row.id
                    loading: listState.showsSkeleton
                    skeletonRows: 4
                    // Beyond a phone no least width: the optional description goes where the width is short.
                    minTableWidth: root.mobile ? 560 : Number.NaN
                    actionsAlwaysVisible: true
                    actionsLabel: qsTr("Actions")
                    actionsWidth: 96
                    onRowTapped: (row, index) => listState.edit(index)
                    columns: root.mobile ? [nameColumn, countColumn, statusColumn] : [nameColumn, descriptionColumn, countColumn, statusColumn]
                    rowActions: Component {
                        Row {
                            spacing: 4
                            ZvIconButton {
                                objectName: "customerGroupEdit"
                                size: 32
                                icon: ZvIcons.solid(0xF303)
                                tooltip: qsTr("Modifier")
                                onClicked: listState.edit(rowIndex)
                            }
                            ZvIconButton {
                                objectName: "customerGroupDelete"
                                size: 32
                                icon: ZvIcons.regular(0xF2ED)
                                tooltip: qsTr("Supprimer")
                                hoverIconColor: "#EF4444"
                                onClicked: listState.deleteGroup(rowIndex)
                            }
                        }
                    }
                    emptyState: Component {
                        ZvEmptyState {
                            objectName: "customerGroupsEmpty"
                            icon: ZvIcons.solid(0xF500)
                            title: listState.search.length > 0 ? "Aucun résultat" : "Aucun groupe"
                            message: listState.search.length > 0
                                ? qsTr("Aucun groupe ne correspond à « {search} ».").replace("{search}", listState.search)
                                : "Aucun groupe créé. Commencez par en ajouter un !"
                            action: listState.search.length > 0 ? null : createAction
                        }
                    }
                }
            }

            ZvCard {
                objectName: "customerGroupsPagination"
                visible: listState.showsPagination && !listState.hasError
                width: parent.width
                padding: 0
                ZvPagination {
                    width: parent.width
                    page: listState.page
                    pageSize: listState.perPage
                    total: listState.total
                    pageSizeChoices: [25]
                    leadingLabel: "Afficher"
                    trailingLabel: "par page"
                    onPageRequested: (page) => listState.page = page
                }
            }
        }
    }

    Component {
        id: createAction
        ZvButton {
            objectName: "customerGroupsEmptyCreate"
            label: qsTr("Nouveau groupe")
            icon: ZvIcons.solid(0x2B)
            onClicked: listState.create()
        }
    }

    // The table's columns (each cell inside the rows' entrance); the description is left out on a phone.
    ZvColumn {
        id: nameColumn
        label: qsTr("Nom du groupe")
        flex: 3
        minWidth: 200
        cell: Component {
            OpsRevealCell {
                revealKey: listState.revealKey
                revealIndex: listState.revealKey >= 0 ? listState.revealIndex(row.id) : 0 // looked up again after each load
                content: Component {
                    Item {
                        id: nameRow
                        width: parent ? parent.width : 0
                        implicitWidth: 22 + nameLabel.implicitWidth
                        implicitHeight: Math.max(12, nameLabel.implicitHeight)
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            radius: 6
                            color: CustomerGroupsUi.color(row.color)
                        }
                        ZvLabel {
                            id: nameLabel
                            x: 22
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, nameRow.width - 22)
                            text: row.name
                            textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600)
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }
    ZvColumn {
        id: descriptionColumn
        label: qsTr("Description")
        flex: 3
        cell: Component {
            OpsRevealCell {
                revealKey: listState.revealKey
                revealIndex: listState.revealKey >= 0 ? listState.revealIndex(row.id) : 0 // looked up again after each load
                content: Component {
                    Item {
                        id: descriptionCell
                        width: parent ? parent.width : 0
                        implicitWidth: descriptionText.implicitWidth
                        implicitHeight: descriptionText.implicitHeight
                        ZvCellText {
                            id: descriptionText
                            width: descriptionCell.width
                            text: CustomerGroupsUi.descriptionCell(row.description)
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
            }
        }
    }
    ZvColumn {
        id: countColumn
        label: qsTr("Clients")
        width: 100
        align: Qt.AlignHCenter
        cell: Component {
            OpsRevealCell {
                revealKey: listState.revealKey
                revealIndex: listState.revealKey >= 0 ? listState.revealIndex(row.id) : 0 // looked up again after each load
                content: Component {
                    Item {
                        width: parent ? parent.width : 0
                        implicitHeight: countBadge.implicitHeight
                        ZvBadge {
                            id: countBadge
                            anchors.centerIn: parent
                            text: String(row.customersCount)
                            variant: ZvBadgeVariant.Neutral
                        }
                    }
                }
            }
        }
    }
    ZvColumn {
        id: statusColumn
        label: qsTr("Statut")
        width: 110
        align: Qt.AlignHCenter
        cell: Component {
            OpsRevealCell {
                revealKey: listState.revealKey
                revealIndex: listState.revealKey >= 0 ? listState.revealIndex(row.id) : 0 // looked up again after each load
                content: Component {
                    Item {
                        width: parent ? parent.width : 0
                        implicitHeight: statusBadge.implicitHeight
                        ZvBadge {
                            id: statusBadge
                            anchors.centerIn: parent
                            text: row.isActive ? qsTr("Actif") : qsTr("Inactif")
                            variant: row.isActive ? ZvBadgeVariant.Success : ZvBadgeVariant.Neutral
                        }
                    }
                }
            }
        }
    }
}
