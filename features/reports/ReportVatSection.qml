import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// "TVA sur ventes" or "TVA sur achats": the documents of the period with their HT, VAT and TTC ("..." until their
// detail has come), the totals in the footer, and the CSV export once the details are in.
ReportSection {
    id: root

    property var page
    property bool sales: true
    readonly property var st: page.pageState
    readonly property var docs: sales ? st.salesDocs : st.purchaseDocs
    readonly property color accent: sales ? "#4F46E5" : "#7C3AED"
    readonly property var totals: page.totals

    function amount(value) {
        return value === undefined || value === null ? "..." : Ops.money(value);
    }

    objectName: sales ? "reportsSalesVat" : "reportsPurchasesVat"
    title: sales ? qsTr("TVA sur ventes") : qsTr("TVA sur achats")
    icon: sales ? ZvIcons.solid(0xF0AA) : ZvIcons.solid(0xF0AB)
    iconColor: accent
    tint: sales ? 0 : 1
    trailing: st.hasSnapshot ? exports : null

    Component {
        id: exports
        ReportExportPair { csvAction: root.st.detailsLoading ? null : () => root.st.exportCsv(root.sales ? "sales" : "purchases") }
    }

    Item {
        id: body
        width: parent.width
        implicitHeight: root.page.mobile ? mobileList.implicitHeight : table.implicitHeight

        ReportTable {
            id: table
            visible: !root.page.mobile
            width: parent.width
            loading: root.page.firstLoading
            rows: root.docs
            columns: [
                { label: qsTr("Date"), flex: 3, footer: qsTr("Total").toUpperCase(), cell: dateCell },
                { label: qsTr("Document"), flex: 5, cell: docCell },
                // The HT total adds the documents' details too: a sum of those come so far is no total.
                { label: qsTr("HT"), flex: 3, right: true, footer: root.st.detailsLoading ? "..." : Ops.money(root.sales ? root.totals.salesHt : root.totals.purchasesHt),
                    cell: htCell },
                { label: qsTr("TVA"), flex: 3, right: true, footer: root.st.detailsLoading ? "..." : Ops.money(root.sales ? root.totals.salesTax : root.totals.purchasesTax),
                    footerColor: root.accent, cell: taxCell },
                { label: qsTr("TTC"), flex: 3, right: true, footer: Ops.money(root.sales ? root.totals.salesTtc : root.totals.purchasesTtc), cell: ttcCell }
            ]
        }
        Column {
            id: mobileList
            visible: root.page.mobile
            width: parent.width
            ZvSkeletonLines { visible: root.page.firstLoading; x: 12; width: parent.width - 24; lines: 4 }
            ZvLabel {
                visible: !root.page.firstLoading && root.docs.length === 0
                width: parent.width
                height: 56
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Aucune donnée pour la période sélectionnée.")
                textStyle: ZvText.sm(ZvTheme.textMuted)
            }
            ZvListView {
                visible: !root.page.firstLoading && root.docs.length > 0
                width: parent.width
                height: visible ? Math.min(contentHeight, 288) : 0
                clip: true
                interactive: contentHeight > height
                model: visible ? root.docs : []
                delegate: Item {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    height: 52
                    Rectangle { visible: index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                    Column {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width / 2
                        ReportDocCell { width: parent.width; doc: modelData; accent: root.accent; page: root.page }
                        ZvLabel { text: modelData.date; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                    Column {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        ZvLabel { anchors.right: parent.right; text: Ops.money(modelData.total); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                        ZvLabel { anchors.right: parent.right; text: qsTr("TVA") + ": " + root.amount(root.sales ? modelData.tax : modelData.purchaseTax); textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                }
            }
        }
    }

    Component { id: dateCell; ReportCellText { text: row.date; tone: ZvTheme.textMuted } }
    Component { id: docCell; ReportDocCell { doc: row; accent: root.accent; page: root.page } }
    Component { id: htCell; ReportCellText { alignRight: true; text: root.amount(root.sales ? row.ht : row.purchaseHt) } }
    Component { id: taxCell; ReportCellText { alignRight: true; text: root.amount(root.sales ? row.tax : row.purchaseTax) } }
    Component { id: ttcCell; ReportCellText { alignRight: true; bold: true; tone: ZvTheme.textPrimary; text: Ops.money(row.total) } }
}
