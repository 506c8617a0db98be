import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// "Mouvements de stock": the stock movements of the period with their product, type, quantity, document and reason;
// a card list on a phone. The notice or the error replaces the table once the report has loaded.
ReportSection {
    id: root

    property var page
    readonly property var st: page.pageState
    readonly property bool notice: st.hasSnapshot && (st.stockApiMissing || st.movementsError.length > 0)
    readonly property bool loadingRows: page.firstLoading || (st.movementsLoading && !st.hasMovements)

    objectName: "reportsStockMoves"
    title: qsTr("Mouvements de stock")
    icon: ZvIcons.solid(0xF49E)
    tint: 1
    trailing: st.hasSnapshot ? exports : null

    Component {
        id: exports
        ReportExportPair { objectName: "reportsMovesExports"; csvAction: () => root.st.exportStock("stock_moves", "csv"); pdfAction: () => root.st.exportStock("stock_moves", "pdf") }
    }

    ReportStockNotice {
        visible: root.notice
        width: parent.width
        apiMissing: root.st.stockApiMissing
        message: root.st.movementsError
        onRetryRequested: root.st.retryMovements()
    }

    ReportTable {
        objectName: "reportsMovesTable"
        visible: !root.notice && !root.page.mobile
        width: parent.width
        loading: root.loadingRows
        rows: root.st.movements
        minWidth: 600
        columns: [
            { label: qsTr("Date"), flex: 2, cell: dateCell },
            { label: qsTr("Produit"), flex: 4, cell: productCell },
            { label: qsTr("Type"), flex: 2, cell: typeCell },
            { label: qsTr("Qté"), flex: 2, right: true, cell: qtyCell },
            { label: qsTr("Document"), flex: 4, cell: docCell },
            { label: qsTr("Raison"), flex: 3, cell: reasonCell }
        ]
    }
    Column {
        visible: !root.notice && root.page.mobile
        width: parent.width
        ZvSkeletonLines { visible: root.loadingRows; x: 12; width: parent.width - 24; lines: 4 }
        ZvLabel {
            visible: !root.loadingRows && root.st.movements.length === 0
            width: parent.width
            height: 56
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Aucune donnée pour la période sélectionnée.")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        ZvListView {
            visible: !root.loadingRows && root.st.movements.length > 0
            width: parent.width
            height: visible ? Math.min(contentHeight, 288) : 0
            clip: true
            interactive: contentHeight > height
            model: visible ? root.st.movements : []
            delegate: Item {
                required property var modelData
                required property int index
                width: ListView.view.width
                height: card.implicitHeight + 16
                Rectangle { visible: index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                Column {
                    id: card
                    x: 12
                    y: 8
                    width: parent.width - 100
                    spacing: 2
                    ReportProductLink { width: parent.width; name: modelData.productName; path: modelData.productPath; bold: true; page: root.page }
                    ZvLabel { text: modelData.date; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    ReportMoveDocument { visible: modelData.docNumber.length > 0; width: parent.width; move: modelData; small: true; page: root.page }
                    ReportMoveBadge { entry: modelData.entry }
                }
                ZvLabel {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: (modelData.entry ? "+" : "-") + modelData.quantity
                    textStyle: ZvText.sm(modelData.entry ? "#4F46E5" : "#7C3AED", Font.Bold)
                }
            }
        }
    }

    Component { id: dateCell; ReportCellText { text: row.date } }
    Component { id: productCell; ReportProductLink { name: row.productName; path: row.productPath; page: root.page } }
    Component { id: typeCell; Item { implicitHeight: 20; ReportMoveBadge { entry: row.entry } } }
    Component { id: qtyCell; ReportCellText { alignRight: true; bold: true; tone: ZvTheme.textPrimary; text: row.quantity } }
    Component { id: docCell; ReportMoveDocument { move: row; page: root.page } }
    Component { id: reasonCell; ReportCellText { text: row.reason; tone: ZvTheme.textMuted } }
}
