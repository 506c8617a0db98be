import QtQuick
import Orvantis.Ui
import Orvantis.App
import Orvantis.Customers

// The annual client listing of one type (national or intra-community): the header with the year
// menu, the type toggle and the exports, four figures, then the searchable table whose rows open
// to their documents. The host page shows it in place of its table and recreates it on a type switch.
Item {
    id: root

    property bool intracom: false
    /** The type toggle was pressed: the host switches to the other listing (`onToggleType`). */
    signal toggleType()
    readonly property alias viewState: listingState
    readonly property real tableMinWidth: 760
    readonly property var columns: intracom ? [
            { key: "code", label: qsTr("CODE"), share: 2 },
            { key: "country", label: qsTr("PAYS"), share: 1 },
            { key: "name", label: qsTr("CLIENT"), share: 4 },
            { key: "vat", label: qsTr("N° TVA"), share: 3 },
            { key: "peppol", label: qsTr("PEPPOL"), share: 3 },
            { key: "totalHt", label: qsTr("TOTAL HT"), share: 2, right: true }
        ] : [
            { key: "code", label: qsTr("CODE"), share: 2 },
            { key: "name", label: qsTr("CLIENT"), share: 4 },
            { key: "country", label: qsTr("PAYS"), share: 1 },
            { key: "vat", label: qsTr("N° TVA"), share: 3 },
            { key: "peppol", label: qsTr("PEPPOL"), share: 3 },
            { key: "totalHt", label: qsTr("TOTAL HT"), share: 2, right: true },
            { key: "totalTva", label: qsTr("TOTAL TVA"), share: 2, right: true }
        ]
    readonly property real totalShares: columns.reduce((sum, c) => sum + c.share, 0)

    objectName: "customerListingView"
    implicitHeight: content.implicitHeight

    CustomerListingViewState {
        id: listingState
        intracom: root.intracom
        context: AppServices.pageContext
    }

    Column {
        id: content
        width: root.width
        spacing: 16

        // ---- header ----
        ZvCard {
            id: headerCard
            width: parent.width
            padding: 16
            Column {
                width: parent.width
                spacing: 12
                Flow {
                    width: parent.width
                    spacing: 12
                    Row {
                        spacing: 12
                        width: Math.min(implicitWidth, parent.width)
                        ZvIconBox {
                            size: 40
                            icon: root.intracom ? "fa-solid fa-globe" : "fa-solid fa-file-lines"
                            iconColor: "white"
                            gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            ZvLabel {
                                objectName: "listingTitle"
                                text: root.intracom ? qsTr("Listing Intracommunautaire") : qsTr("Listing TVA National")
                                textStyle: ZvText.lg(ZvTheme.textPrimary, 700)
                            }
                            ZvLabel {
                                objectName: "listingSubtitle"
                                text: listingState.subtitle
                                textStyle: ZvText.xs(ZvTheme.textMuted)
                            }
                        }
                    }
                    Item {
                        // Pushes the selector to the right when both fit on one line.
                        width: Math.max(0, headerCard.width - 32 - 12 * 3 - parent.children[0].width - controls.width - 1)
                        height: 1
                    }
                    Row {
                        id: controls
                        spacing: 8
                        ZvDropdownMenu {
                            id: yearMenu
                            menuWidth: 120
                            entries: [
                                ZvMenuItem { label: String(listingState.years[0]); selected: listingState.year === listingState.years[0]; onTriggered: listingState.chooseYear(listingState.years[0]) },
                                ZvMenuItem { label: String(listingState.years[1]); selected: listingState.year === listingState.years[1]; onTriggered: listingState.chooseYear(listingState.years[1]) },
                                ZvMenuItem { label: String(listingState.years[2]); selected: listingState.year === listingState.years[2]; onTriggered: listingState.chooseYear(listingState.years[2]) },
                                ZvMenuItem { label: String(listingState.years[3]); selected: listingState.year === listingState.years[3]; onTriggered: listingState.chooseYear(listingState.years[3]) },
                                ZvMenuItem { label: String(listingState.years[4]); selected: listingState.year === listingState.years[4]; onTriggered: listingState.chooseYear(listingState.years[4]) },
                                ZvMenuItem { label: String(listingState.years[5]); selected: listingState.year === listingState.years[5]; onTriggered: listingState.chooseYear(listingState.years[5]) },
                                ZvMenuItem { label: String(listingState.years[6]); selected: listingState.year === listingState.years[6]; onTriggered: listingState.chooseYear(listingState.years[6]) }
                            ]
                            ListingToolbarButton {
                                objectName: "listingYearButton"
                                icon: "fa-solid fa-calendar"
                                label: String(listingState.year)
                                chevron: true
                                onClicked: yearMenu.open()
                            }
                        }
                        ListingToolbarButton {
                            objectName: "listingToggleType"
                            icon: root.intracom ? "fa-solid fa-file-lines" : "fa-solid fa-globe"
                            label: root.intracom ? qsTr("National") : qsTr("Intracom")
                            onClicked: root.toggleType()
                        }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                Flow {
                    width: parent.width
                    spacing: 8
                    ListingToolbarButton {
                        objectName: "listingExportXlsx"
                        icon: "fa-solid fa-file-excel"
                        label: qsTr("Excel")
                        enabled: !listingState.loading && !listingState.busy
                        onClicked: listingState.exportListing("xlsx")
                    }
                    ListingToolbarButton {
                        objectName: "listingExportXml"
                        icon: "fa-solid fa-file-code"
                        label: root.intracom ? qsTr("XML Intervat") : "XML"
                        enabled: !listingState.loading && !listingState.busy
                        onClicked: listingState.exportListing("xml")
                    }
                    ListingToolbarButton {
                        objectName: "listingSendEmail"
                        icon: "fa-solid fa-envelope"
                        label: qsTr("Envoyer par e-mail (CSV)")
                        enabled: !listingState.loading && !listingState.busy
                        onClicked: listingState.sendByEmail()
                    }
                    Item {
                        width: 24
                        height: 32
                        visible: listingState.busy
                        ZvSpinner {
                            objectName: "listingBusySpinner"
                            anchors.centerIn: parent
                            size: 18
                        }
                    }
                }
            }
        }

        // ---- figures ----
        Flow {
            id: stats
            readonly property int perRow: width >= 900 ? 4 : 2
            readonly property real cardWidth: (width - 12 * (perRow - 1)) / perRow
            width: parent.width
            spacing: 12
            Repeater {
                model: listingState.stats
                delegate: StatCard {
                    required property var modelData
                    required property int index
                    width: stats.cardWidth
                    label: modelData.label
                    valueText: modelData.value
                    icon: modelData.icon
                    fromColor: ["#FF6366F1", "#FF10B981", "#FFF59E0B", "#FF0EA5E9"][index]
                    toColor: ["#FF4338CA", "#FF047857", "#FFEA580C", "#FF2563EB"][index]
                }
            }
        }

        // ---- table ----
        ZvCard {
            id: tableCard
            width: parent.width
            padding: 0
            Column {
                width: parent.width
                Item {
                    width: parent.width
                    height: 64
                    ZvSearchBar {
                        objectName: "listingSearch"
                        anchors.verticalCenter: parent.verticalCenter
                        x: 16
                        width: Math.min(320, parent.width - 32)
                        placeholder: qsTr("Filtrer par nom, TVA, code...")
                        debounce: 300
                        onChanged: text => listingState.search = text
                    }
                }
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                Item {
                    visible: listingState.loading
                    width: parent.width
                    height: 160
                    ZvSpinner {
                        objectName: "listingLoading"
                        anchors.centerIn: parent
                        size: 28
                    }
                }
                Item {
                    visible: !listingState.loading && listingState.error !== ""
                    width: parent.width
                    height: visible ? errorState.implicitHeight + 48 : 0
                    OpsErrorState {
                        id: errorState
                        objectName: "listingError"
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 32, 420)
                        title: qsTr("Chargement impossible")
                        message: listingState.error
                        onRetryRequested: listingState.load()
                    }
                }
                Flickable {
                    id: tableScroll
                    visible: !listingState.loading && listingState.error === ""
                    width: parent.width
                    height: visible ? table.height : 0
                    contentWidth: table.width
                    contentHeight: table.height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentWidth > width
                    clip: true
                    Column {
                        id: table
                        objectName: "listingTable"
                        width: Math.max(tableScroll.width, root.tableMinWidth)
                        readonly property real shareWidth: (width - 32 - 24) / root.totalShares

                        // Header row.
                        Row {
                            x: 16
                            height: 40
                            Item { width: 24; height: 1 }
                            Repeater {
                                model: root.columns
                                delegate: Item {
                                    required property var modelData
                                    width: modelData.share * table.shareWidth
                                    height: 40
                                    ZvLabel {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: parent.width - 8
                                        horizontalAlignment: modelData.right ? Text.AlignRight : Text.AlignLeft
                                        text: modelData.label
                                        textStyle: ZvText.xxs(ZvTheme.textMuted, 700)
                                    }
                                }
                            }
                        }
                        Rectangle { width: table.width; height: 1; color: ZvTheme.divider }
                        Item {
                            // Kept in the visible part of a table that scrolls sideways.
                            visible: listingState.rowCount === 0
                            x: tableScroll.contentX
                            width: tableScroll.width
                            height: visible ? emptyState.implicitHeight + 48 : 0
                            ZvEmptyState {
                                id: emptyState
                                objectName: "listingEmpty"
                                anchors.centerIn: parent
                                width: Math.min(parent.width - 32, 480)
                                compact: true
                                icon: "fa-solid fa-magnifying-glass"
                                title: listingState.emptyText
                            }
                        }
                        Repeater {
                            model: listingState.rows
                            delegate: Column {
                                id: line
                                required property var modelData
                                width: table.width
                                objectName: "listingRow_" + modelData.id
                                Item {
                                    width: parent.width
                                    height: 48
                                    Rectangle {
                                        anchors.fill: parent
                                        color: rowHover.hovered ? ZvTheme.hover : "transparent"
                                    }
                                    ZvHover { id: rowHover; anchors.fill: parent; focusRadius: 0; onTapped: listingState.toggleRow(line.modelData.id) }
                                    Row {
                                        x: 16
                                        height: parent.height
                                        Item {
                                            width: 24
                                            height: parent.height
                                            ZvIcon {
                                                anchors.verticalCenter: parent.verticalCenter
                                                icon: "fa-solid fa-chevron-right"
                                                size: 11
                                                rotation: line.modelData.expanded ? 90 : 0
                                                Behavior on rotation { NumberAnimation { duration: 150 } }
                                            }
                                        }
                                        Repeater {
                                            model: root.columns
                                            delegate: Item {
                                                id: cell
                                                required property var modelData
                                                readonly property string key: modelData.key
                                                width: modelData.share * table.shareWidth
                                                height: 48
                                                ZvLabel {
                                                    visible: cell.key !== "name" && cell.key !== "peppol"
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    width: parent.width - 8
                                                    horizontalAlignment: cell.modelData.right ? Text.AlignRight : Text.AlignLeft
                                                    elide: Text.ElideRight
                                                    text: String(line.modelData[cell.key])
                                                    textStyle: cell.key === "code" || cell.key === "vat" ? ZvText.mono(ZvTheme.textSecondary, 12)
                                                                                                       : ZvText.sm(ZvTheme.textPrimary, cell.key.startsWith("total") ? 600 : -1)
                                                }
                                                Row {
                                                    visible: cell.key === "name"
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    width: parent.width - 8
                                                    spacing: 6
                                                    ZvLabel {
                                                        width: Math.min(implicitWidth, parent.width - countBadge.width - 6)
                                                        elide: Text.ElideRight
                                                        text: line.modelData.name
                                                        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                                                    }
                                                    ZvBadge {
                                                        id: countBadge
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        size: ZvBadgeSize.Sm
                                                        variant: ZvBadgeVariant.Neutral
                                                        text: String(line.modelData.docCount)
                                                    }
                                                }
                                                Item {
                                                    visible: cell.key === "peppol"
                                                    anchors.fill: parent
                                                    ZvBadge {
                                                        visible: line.modelData.peppol !== ""
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        size: ZvBadgeSize.Sm
                                                        variant: ZvBadgeVariant.Info
                                                        text: line.modelData.peppol
                                                    }
                                                    ZvLabel {
                                                        visible: line.modelData.peppol === ""
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        text: "-"
                                                        textStyle: ZvText.sm(ZvTheme.textMuted)
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                                // The documents behind the amounts, when the row is open.
                                Repeater {
                                    model: line.modelData.expanded ? line.modelData.documents : []
                                    delegate: Item {
                                        id: docLine
                                        required property var modelData
                                        width: table.width
                                        height: 36
                                        Rectangle { anchors.fill: parent; color: ZvTheme.pageBg; opacity: 0.6 }
                                        Row {
                                            x: 16 + 24 + 16
                                            height: parent.height
                                            readonly property real unit: table.shareWidth
                                            Item {
                                                width: 24
                                                height: parent.height
                                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-file-lines"; size: 12 }
                                            }
                                            ZvLabel {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: 3 * parent.unit
                                                elide: Text.ElideRight
                                                text: docLine.modelData.number
                                                textStyle: ZvText.mono(ZvTheme.textSecondary, 12)
                                            }
                                            ZvLabel {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: 2 * parent.unit
                                                text: docLine.modelData.date
                                                textStyle: ZvText.xs(ZvTheme.textSecondary)
                                            }
                                            Item {
                                                // Brings the amounts under the total columns, the download slot last.
                                                width: Math.max(0, table.width - 16 - 24 - 16 - 24 - (root.intracom ? 7 : 9) * parent.unit - 32 - 16)
                                                height: 1
                                            }
                                            ZvLabel {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: 2 * parent.unit
                                                horizontalAlignment: Text.AlignRight
                                                text: docLine.modelData.totalHt
                                                textStyle: ZvText.xs(ZvTheme.textPrimary)
                                            }
                                            ZvLabel {
                                                visible: !root.intracom
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: visible ? 2 * parent.unit : 0
                                                horizontalAlignment: Text.AlignRight
                                                text: docLine.modelData.totalTva
                                                textStyle: ZvText.xs(ZvTheme.textPrimary)
                                            }
                                            Item {
                                                width: 32
                                                height: parent.height
                                                ZvIconButton {
                                                    visible: docLine.modelData.downloadUrl !== ""
                                                    anchors.centerIn: parent
                                                    size: 26
                                                    iconSize: 12
                                                    icon: "fa-solid fa-download"
                                                    tooltip: qsTr("Télécharger")
                                                    onClicked: listingState.openDocument(docLine.modelData.downloadUrl)
                                                }
                                            }
                                        }
                                    }
                                }
                                Rectangle { width: table.width; height: 1; color: ZvTheme.divider; opacity: 0.6 }
                            }
                        }
                        // Total row.
                        Row {
                            visible: listingState.rowCount > 0
                            x: 16
                            height: 48
                            Item { width: 24; height: 1 }
                            ZvLabel {
                                objectName: "listingTotalRow"
                                anchors.verticalCenter: parent.verticalCenter
                                width: (root.totalShares - (root.intracom ? 2 : 4)) * table.shareWidth
                                text: listingState.totalRowText
                                textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
                            }
                            ZvLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 2 * table.shareWidth - 8
                                horizontalAlignment: Text.AlignRight
                                text: Ops.money(listingState.totalHt)
                                textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
                            }
                            Item { width: 8; height: 1 }
                            ZvLabel {
                                visible: !root.intracom
                                anchors.verticalCenter: parent.verticalCenter
                                width: visible ? 2 * table.shareWidth - 8 : 0
                                horizontalAlignment: Text.AlignRight
                                text: Ops.money(listingState.totalTva)
                                textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
                            }
                        }
                    }
                }
            }
        }
    }
}
