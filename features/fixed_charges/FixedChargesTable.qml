import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.FixedCharges

// The fixed charges on tablet and desktop: label, supplier, amount, monthly share, frequency, category, day and
// status; a tap edits the charge (not while web-only); wide enough for every column (1180), scrolling sideways below.
ScheduleTable {
    id: table

    property FixedChargesPageState pageState: null
    readonly property bool webOnly: pageState ? pageState.writeDisabled : false

    objectName: "fixedChargesTable"
    listState: pageState
    rowHeight: 56
    // 784 for the fixed columns and the actions, and enough for the label and supplier columns to keep 200 and 160.
    onRowTapped: (row, index) => { if (pageState && !table.webOnly) pageState.requestEdit(row.id); }
    emptyState: Component { FixedChargesEmpty { pageState: table.pageState } }

    rowActions: Component {
        Row {
            spacing: 2
            ZvScheduleAction {
                objectName: "fixedChargesRowEdit"
                icon: ZvIcons.solid(0xF304)
                label: table.webOnly ? FixedChargeLooks.webOnlyTooltip("Modifier la charge") : qsTr("Modifier la charge")
                hover: "#EA580C"
                enabled: !table.webOnly
                opacity: table.webOnly ? 0.45 : 1
                onPressed: table.pageState.requestEdit(row.id)
            }
            ZvScheduleAction {
                objectName: "fixedChargesRowDelete"
                icon: ZvIcons.regular(0xF2ED)
                label: table.webOnly ? FixedChargeLooks.webOnlyTooltip("Supprimer la charge") : qsTr("Supprimer la charge")
                hover: "#DC2626"
                enabled: !table.webOnly
                opacity: table.webOnly ? 0.45 : 1
                onPressed: table.pageState.requestDelete(row.id)
            }
        }
    }

    columns: [nameColumn, supplierColumn, amountColumn, monthlyColumn, frequencyColumn, categoryColumn, dayColumn, statusColumn]

    readonly property ZvColumn nameColumn: ZvColumn {
        label: qsTr("Libellé"); flex: 2; minWidth: 200; sortable: true; sortKey: "name"
        cell: Component {
            Item {
                width: parent ? parent.width : 0
                implicitHeight: Math.max(32, nameLines.implicitHeight)
                CategoryBox { id: nameBox; anchors.verticalCenter: parent.verticalCenter; category: row.category; size: 32; iconSize: 13 }
                Column {
                    id: nameLines
                    x: 42
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 42
                    ZvCellText {
                        objectName: "fixedChargesRowName"
                        width: parent.width
                        text: row.name
                        textFormat: Text.PlainText; font.weight: Font.DemiBold; elide: Text.ElideRight; maximumLineCount: 1
                    }
                    ZvCellText {
                        visible: !!row.reference
                        width: parent.width
                        text: row.reference || ""
                        textFormat: Text.PlainText; color: ZvTheme.textMuted; font.pixelSize: 11; elide: Text.ElideRight; maximumLineCount: 1
                    }
                }
            }
        }
    }
    readonly property ZvColumn supplierColumn: ZvColumn {
        label: qsTr("Fournisseur"); flex: 1; minWidth: 160
        cell: Component {
            Item {
                id: supplierCell
                readonly property string name: table.pageState.supplierName(row)
                width: parent ? parent.width : 0
                implicitHeight: 24
                ZvCellText { visible: supplierCell.name.length === 0; anchors.verticalCenter: parent.verticalCenter; text: "-" }
                Row {
                    visible: supplierCell.name.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 8
                    Rectangle {
                        width: 24; height: 24; radius: 12
                        color: ZvTheme.isDark ? "#2EF97316" : "#FFEDD5"
                        ZvLabel {
                            anchors.centerIn: parent
                            text: table.pageState.initials(supplierCell.name)
                            textStyle: ZvText.xxs(ZvTheme.isDark ? "#FDBA74" : "#C2410C", Font.DemiBold)
                        }
                    }
                    ZvCellText {
                        objectName: "fixedChargesRowSupplier"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 32
                        text: supplierCell.name
                        textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1
                        font.underline: supplierHover.hovered
                    }
                }
                ZvHover {
                    id: supplierHover
                    anchors.fill: parent
                    focusRadius: 4
                    active: supplierCell.name.length > 0
                    onTapped: table.pageState.go("/suppliers/" + row.supplier.id)
                }
            }
        }
    }
    readonly property ZvColumn amountColumn: ZvColumn {
        label: qsTr("Montant"); width: 120; sortable: true; sortKey: "amount"
        cell: Component { ZvCellText { objectName: "fixedChargesRowAmount"; text: "-" + Ops.money(Math.abs(row.amount)); font.weight: Font.DemiBold; color: "#DC2626" } }
    }
    readonly property ZvColumn monthlyColumn: ZvColumn {
        label: qsTr("Mensuel"); width: 120
        cell: Component { ZvCellText { text: Ops.money(row.monthlyAmount) + qsTr("/mois"); font.pixelSize: 11; color: ZvTheme.textMuted } }
    }
    readonly property ZvColumn frequencyColumn: ZvSchedulePillColumn {
        label: qsTr("Fréquence"); width: 120; sortable: true; sortKey: "frequency"
        text: (row) => ZvSchedule.frequencyLabel(row.frequency)
        icon: (row) => ZvIcons.solid(0xF363)
    }
    readonly property ZvColumn categoryColumn: ZvColumn {
        label: qsTr("Catégorie"); width: 180; sortable: true; sortKey: "category"
        cell: Component {
            Item {
                implicitWidth: row.category ? categoryPill.implicitWidth : dash.implicitWidth
                implicitHeight: categoryPill.implicitHeight
                ZvSchedulePill {
                    id: categoryPill
                    objectName: "fixedChargesRowCategory"
                    visible: !!row.category
                    width: Math.min(implicitWidth, 176)
                    label: FixedChargeLooks.categoryLabel(row.category)
                    tone: FixedChargeLooks.categoryTone(row.category)
                    icon: FixedChargeLooks.categoryIcon(row.category)
                }
                ZvCellText { id: dash; visible: !row.category; text: "-" }
            }
        }
    }
    readonly property ZvColumn dayColumn: ZvColumn {
        label: qsTr("Jour"); width: 64; align: Qt.AlignHCenter
        cell: Component {
            Item {
                implicitWidth: 28
                implicitHeight: 28
                ZvCellText { visible: row.dayOfMonth === null || row.dayOfMonth === undefined; anchors.centerIn: parent; text: "-" }
                Rectangle {
                    visible: row.dayOfMonth !== null && row.dayOfMonth !== undefined
                    anchors.centerIn: parent
                    width: 28; height: 28; radius: 8
                    color: ZvTheme.isDark ? ZvTheme.hover : "#F3F4F6"
                    ZvLabel { anchors.centerIn: parent; text: row.dayOfMonth !== null && row.dayOfMonth !== undefined ? String(row.dayOfMonth) : ""; textStyle: ZvText.xs11(ZvTheme.textPrimary, Font.DemiBold) }
                }
            }
        }
    }
    readonly property ZvColumn statusColumn: ZvSchedulePillColumn {
        label: qsTr("Statut"); width: 100
        cellName: "fixedChargesRowStatus"
        text: (row) => FixedChargeLooks.statusLabel(row.status)
        tone: (row) => FixedChargeLooks.statusTone(row.status)
    }
}
