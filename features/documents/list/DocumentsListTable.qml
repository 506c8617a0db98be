import QtQuick
import QtQuick.Layouts
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The documents of the page shown in the kit's table (tablet and desktop widths): number with its
// badges, party, dates, amount, status pill, and the row's action buttons with its menu. Sorting,
// selection and paging go to the page state; the table keeps nothing of its own. Row actions are
// reported through actionRequested(name, row) for the page to run.
ZvDataTable {
    id: table

    property DocumentsListPageState pageState: null
    // The rows' fade clock (0 to 310 ms), driven by the page.
    property real fadeTime: 310
    // A function (row, owner) → the row's options menu entries.
    property var menuEntries: null

    readonly property var type: pageState ? pageState.type : null
    readonly property bool exitFlow: type !== null && type.flow === "exit"
    readonly property bool filtered: pageState !== null
                                     && (pageState.search.length > 0 || pageState.filters.activeCount > 0 || pageState.filters.source !== "all" || pageState.filters.unsubmitted)
    property zvSort tableSort

    // "review", "email", "preview", "download", "submit", "peppol", "open" (a badge's linked document, with link {id, typeId}).
    signal actionRequested(string name, var row, var link)

    function fade(index) {
        const i = Math.min(index === undefined ? 10 : index, 10);
        const t = Math.max(0, Math.min(1, (table.fadeTime - 15 * i) / 160));
        return 1 - Math.pow(1 - t, 3);
    }
    function syncSort() {
        if (!pageState)
            return;
        tableSort.key = pageState.sortKey;
        tableSort.ascending = pageState.sortAscending;
    }

    objectName: "documentsTable"
    rows: pageState ? pageState.rows : []
    rowKey: (row) => row.documentId
    selectable: true
    selected: pageState ? pageState.selectedIds : []
    loading: pageState ? pageState.loading : false
    skeletonRows: 6
    rowHeight: 49
    headerHeight: 40
    card: true
    sort: tableSort
    actionsAlwaysVisible: true
    actionsWidth: 212
    actionsLabel: qsTr("Actions")

    Component.onCompleted: syncSort()
    Connections {
        target: table.pageState
        function onSortChanged() { table.syncSort(); }
    }

    onSortRequested: (sort) => { if (pageState) pageState.setSort(sort.key, sort.ascending); }
    onSelectionChanged: (keys) => {
        if (!pageState)
            return;
        const before = pageState.selectedIds.map(Number);
        const after = keys.map(Number);
        for (const id of after)
            if (before.indexOf(id) < 0)
                pageState.setRowSelected(id, true);
        for (const id of before)
            if (after.indexOf(id) < 0)
                pageState.setRowSelected(id, false);
    }
    onRowTapped: (row, index) => { if (type) pageState.go(type.showPath(row.documentId)); }

    columns: exitFlow ? [numberColumn, partyColumn, dateColumn, dueColumn, amountColumn, statusColumn] : [numberColumn, partyColumn, dateColumn, amountColumn, statusColumn]

    emptyState: Component {
        ZvEmptyState {
            objectName: "documentsEmpty"
            icon: table.type ? ZvIcons.solid(table.type.icon.codePointAt(0)) : null
            title: qsTr("Aucun document")
            message: table.filtered ? qsTr("Aucun document ne correspond à vos critères.")
                                    : qsTr("Créez votre {premier} {toLowerCase} pour commencer.")
                                        .replace("{premier}", table.type && table.type.feminine ? qsTr("première") : qsTr("premier"))
                                        .replace("{toLowerCase}", table.type ? table.type.singular.toLowerCase() : "")
            action: Component {
                ZvButton {
                    objectName: "documentsCreate"
                    label: qsTr("Créer")
                    icon: ZvIcons.solid(0xF067)
                    size: ZvButtonSize.Md
                    onClicked: { if (table.type) table.pageState.go(table.type.createPath); }
                }
            }
        }
    }

    footer: pageState && pageState.total > 0 && !pageState.trash ? footerComponent : null
    Component {
        id: footerComponent
        Item {
            implicitHeight: 36
            ZvLabel {
                objectName: "documentsFooter"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32
                elide: Text.ElideRight
                textStyle: ZvText.xs(ZvTheme.textMuted)
                text: {
                    const s = table.pageState;
                    if (!s)
                        return "";
                    const from = (s.page - 1) * s.perPage + 1;
                    const to = Math.min(s.total, s.page * s.perPage);
                    const p4 = s.htSum === undefined || s.htSum === null ? "" : DocStatuses.webMoney(s.htSum) + " — ";
                    return qsTr("Affichage {from}-{to} sur {total} Documents — {p4}{p5}").replace("{from}", from).replace("{to}", to).replace("{total}", s.total)
                        .replace("{p4}", p4).replace("{p5}", DocStatuses.webMoney(s.ttcSum));
                }
            }
        }
    }

    readonly property ZvColumn numberColumn: ZvColumn {
        label: table.type ? table.type.numberHeader : ""
        width: 150
        sortable: true
        sortKey: "document_number"
        cell: Component {
            // The number, then the Stripe chip and the badges, flowing onto a second line when the column is too narrow
            // for them all: nothing runs past the column over the party's avatar, and the pill is never cut.
            Item {
                id: numberCell
                objectName: "numberCell"
                readonly property real lineHeight: 18
                opacity: table.fade(row.fadeIndex)
                // The whole column (less the cell's padding): the first lines wrap in it.
                implicitWidth: table.numberColumn.width
                implicitHeight: firstLines.height + 3 + idLabel.implicitHeight
                Flow {
                    id: firstLines
                    width: numberCell.width
                    spacing: 6
                    ZvLabel {
                        id: number
                        objectName: "documentNumber"
                        width: Math.min(implicitWidth, firstLines.width)
                        height: numberCell.lineHeight
                        verticalAlignment: Text.AlignVCenter
                        text: row.documentNumber
                        textStyle: ZvText.s13(ZvTheme.textPrimary, 600)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Item {
                        visible: row.summary.paymentProvider === "stripe"
                        width: stripeChip.width
                        height: numberCell.lineHeight
                        Rectangle {
                            id: stripeChip
                            objectName: "stripeChip"
                            y: 1
                            width: stripeRow.implicitWidth + 8
                            height: 16
                            radius: 4
                            color: ZvTheme.accentSoft
                            Row {
                                id: stripeRow
                                anchors.centerIn: parent
                                spacing: 3
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF09D); size: 9; color: "#7C3AED" }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Stripe"); textStyle: ZvText.tiny("#7C3AED", 600) }
                            }
                        }
                    }
                    // Each badge centred on its line by its own box: no binding of a delegate reads its parent, which it
                    // loses for a moment when the cell goes.
                    Repeater {
                        model: DocRows.badges(row.summary)
                        delegate: Item {
                            required property var modelData
                            width: badge.width
                            height: numberCell.lineHeight
                            DocumentsListBadge {
                                id: badge
                                y: (numberCell.lineHeight - height) / 2
                                badge: modelData
                                onTapped: (b) => {
                                    if (b.pill)
                                        table.actionRequested("review", row, null);
                                    else if (b.location.length > 0)
                                        table.pageState.go(b.location);
                                }
                            }
                        }
                    }
                }
                ZvLabel {
                    id: idLabel
                    objectName: "documentId"
                    y: firstLines.height + 3
                    text: qsTr("ID: {id}").replace("{id}", row.documentId)
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
        }
    }

    readonly property ZvColumn partyColumn: ZvColumn {
        label: table.type ? table.type.partyHeader : ""
        flex: 3
        minWidth: 170
        sortable: true
        sortKey: "tiers"
        cell: Component {
            Row {
                objectName: "partyCell"
                opacity: table.fade(row.fadeIndex)
                spacing: 12
                readonly property string logo: row.summary.partyLogo ? row.summary.partyLogo : ""
                readonly property string name: row.partyName.length > 0 ? row.partyName : qsTr("Non renseigné")
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    sourceComponent: parent.logo.length > 0 ? avatar : buildingBox
                    property string logo: parent.logo
                    property string name: parent.name
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, (parent.parent ? parent.parent.width : 200) - 44)
                    spacing: 2
                    ZvLabel {
                        objectName: "partyName"
                        width: parent.width
                        text: parent.parent.name
                        textStyle: ZvText.s13(ZvTheme.textPrimary, 600)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Row {
                        objectName: "partyPeppol"
                        visible: DocRows.peppolApplies(row.summary)
                        spacing: 4
                        ZvPeppolIcon { anchors.verticalCenter: parent.verticalCenter; size: 10; tint: "#059669" }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Peppol"); textStyle: ZvText.tiny("#059669", 600) }
                    }
                }
            }
        }
    }

    readonly property ZvColumn dateColumn: ZvColumn {
        label: qsTr("Date d'émission")
        width: 116
        sortable: true
        sortKey: "issue_date"
        cell: Component {
            ZvLabel {
                opacity: table.fade(row.fadeIndex)
                text: row.date ? Ops.dateDash(row.date) : "-"
                textStyle: ZvText.s13(ZvTheme.textMuted)
            }
        }
    }

    readonly property ZvColumn dueColumn: ZvColumn {
        label: qsTr("Date d'échéance")
        width: 116
        sortable: true
        sortKey: "due_date"
        cell: Component {
            ZvLabel {
                opacity: table.fade(row.fadeIndex)
                text: row.dueDate ? Ops.dateDash(row.dueDate) : "-"
                textStyle: ZvText.s13(ZvTheme.textMuted)
            }
        }
    }

    readonly property ZvColumn amountColumn: ZvColumn {
        label: qsTr("Montant")
        width: 134
        sortable: true
        sortKey: "amount"
        cell: Component {
            Column {
                objectName: "amountCell"
                opacity: table.fade(row.fadeIndex)
                spacing: 2
                Row {
                    spacing: 3
                    ZvLabel { id: amountText; text: DocStatuses.webMoney(row.total); textStyle: ZvText.s13(ZvTheme.textPrimary, 700) }
                    ZvLabel { anchors.baseline: amountText.baseline; text: qsTr("TTC"); textStyle: ZvText.tiny(ZvTheme.textMuted) }
                }
                ZvLabel {
                    objectName: "amountNote"
                    readonly property string note: DocRows.amountNote(row.summary, row.htAmount === undefined ? null : row.htAmount)
                    visible: note.length > 0
                    text: note
                    textStyle: ZvText.tiny(ZvTheme.textMuted)
                }
            }
        }
    }

    readonly property ZvColumn statusColumn: ZvColumn {
        label: table.exitFlow ? qsTr("Statut") : ""
        width: 136
        sortable: table.exitFlow
        sortKey: "status"
        cell: Component {
            Item {
                opacity: table.fade(row.fadeIndex)
                implicitWidth: pill.implicitWidth
                implicitHeight: pill.implicitHeight
                ZvDemoTarget {
                    targetId: rowIndex === 0 ? "documents.row.status" : ""
                    anchors.verticalCenter: parent.verticalCenter
                    DocStatusPill {
                        id: pill
                        status: row.status
                    }
                }
            }
        }
    }

    rowActions: Component {
        ZvDemoTarget {
            targetId: rowIndex === 0 ? "documents.row.actions" : ""
            DocumentsListRowActions {
                opacity: table.fade(row.fadeIndex)
                available: table.shownActionsWidth
                document: row
                type: table.type
                first: rowIndex === 0
                menuEntries: table.menuEntries
                onActionRequested: (name) => table.actionRequested(name, row, null)
            }
        }
    }

    Component {
        id: avatar
        ZvAvatar {
            size: 32
            imageUrl: parent ? parent.logo : ""
            name: parent ? parent.name : ""
        }
    }
    Component {
        id: buildingBox
        ZvIconBox {
            size: 32
            radius: 8
            icon: ZvIcons.regular(0xF1AD)
            iconSize: 14
        }
    }
}
