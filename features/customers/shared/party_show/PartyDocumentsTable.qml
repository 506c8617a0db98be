import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// The documents of a customer or supplier, in the given order: number, type, dates, amounts and
// status, with a PDF action (when the document has a share address) and a "Voir" action; a tap on
// a row opens the document.
ZvDataTable {
    id: table

    property var documents: []

    signal openRequested(string path)

    function open(row) { table.openRequested("/documents/" + row.id); }

    objectName: "partyDocumentsTable"
    rows: documents
    rowKey: (row) => row.id
    selectable: false
    card: true
    skeletonRows: 6
    actionsAlwaysVisible: true
    actionsWidth: 80
    actionsLabel: qsTr("Actions")
    onRowTapped: (row, index) => table.open(row)

    columns: [
        ZvColumn {
            label: qsTr("N°"); width: 140
            cell: Component { ZvCellText { text: row.documentNumber; textStyle: ZvText.s13(ZvTheme.textPrimary, Font.DemiBold); elide: Text.ElideRight } }
        },
        ZvColumn {
            label: qsTr("Type"); width: 120
            cell: Component { ZvCellText { text: PartyShowViews.documentTypeLabel(row.typeName); elide: Text.ElideRight } }
        },
        ZvColumn {
            label: qsTr("Date"); width: 110
            cell: Component { ZvCellText { text: PartyShowViews.date(row.date) } }
        },
        ZvColumn {
            label: qsTr("Échéance"); width: 110
            cell: Component {
                ZvCellText {
                    objectName: "partyDocumentDue"
                    text: PartyShowViews.date(row.dueDate)
                    textStyle: ZvText.s13(PartyShowViews.dueDateAlert(row.remaining, row.status) ? "#FFDC2626" : ZvTheme.textPrimary)
                }
            }
        },
        ZvColumn {
            label: qsTr("Total"); width: 120; numeric: true
            cell: Component { ZvCellText { text: PartyShowViews.money(row.total); textStyle: ZvText.s13(ZvTheme.textPrimary, Font.DemiBold) } }
        },
        ZvColumn {
            label: qsTr("Restant"); width: 120; numeric: true
            cell: Component {
                ZvCellText {
                    objectName: "partyDocumentRemaining"
                    text: PartyShowViews.money(row.remaining)
                    textStyle: ZvText.s13(row.remaining > 0 ? "#FFDC2626" : ZvTheme.textMuted)
                }
            }
        },
        ZvColumn {
            label: qsTr("Statut"); width: 120
            cell: Component { Item { implicitHeight: badge.implicitHeight; ZvStatusBadge { id: badge; anchors.verticalCenter: parent.verticalCenter; status: row.status; size: ZvBadgeSize.Sm } } }
        }
    ]

    rowActions: Component {
        Row {
            spacing: 0
            layoutDirection: Qt.RightToLeft
            ZvIconButton {
                objectName: "partyDocumentView"
                size: 28
                iconSize: 13
                icon: ZvIcons.solid(0xF06E)
                tooltip: qsTr("Voir")
                iconColor: ZvTheme.textFaint
                onClicked: table.open(row)
            }
            ZvIconButton {
                objectName: "partyDocumentPdf"
                visible: row.shareUrl !== undefined && row.shareUrl !== null && String(row.shareUrl) !== ""
                size: 28
                iconSize: 13
                icon: ZvIcons.solid(0xF1C1)
                tooltip: qsTr("PDF")
                iconColor: ZvTheme.textFaint
                onClicked: PartyShowViews.openWeb(AppServices.pageContext, String(row.shareUrl))
            }
        }
    }

    emptyState: Component {
        ZvEmptyState {
            objectName: "partyDocumentsEmpty"
            compact: true
            icon: ZvIcons.solid(0xF15B)
            title: qsTr("Aucun document")
            message: qsTr("Aucun document lié pour le moment.")
        }
    }
}
