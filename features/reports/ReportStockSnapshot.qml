import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// "État du stock à une date": the date field, "Appliquer" and the exports in the header band; the stock of every
// product at the applied date below (a row list on a phone). Picking a date loads nothing until "Appliquer".
Rectangle {
    id: root

    property var page
    readonly property var st: page.pageState
    readonly property bool notice: st.hasSnapshot && (st.stockApiMissing || st.snapshotError.length > 0)
    readonly property bool loadingRows: page.firstLoading || (st.snapshotLoading && !st.hasSnapshotRows)
    readonly property bool stacked: page.mobile

    objectName: "reportsStockSnapshot"
    implicitHeight: band.height + content.implicitHeight
    radius: 16
    color: ZvTheme.surface
    border.color: ZvTheme.border
    clip: true

    Rectangle {
        id: band
        width: parent.width
        height: bandBox.implicitHeight + 24
        radius: root.radius
        color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "transparent"
        gradient: ZvTheme.isDark ? null : tint
        Gradient {
            id: tint
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#EEF2FF" }
            GradientStop { position: 1; color: "#F5F3FF" }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
        Item {
            id: bandBox
            x: 16
            y: 12
            width: parent.width - 32
            implicitHeight: root.stacked ? title.height + 8 + controls.height : Math.max(title.height, controls.height)
            Row {
                id: title
                spacing: 8
                width: root.stacked ? parent.width : parent.width - controls.width - 8
                anchors.verticalCenter: root.stacked ? undefined : parent.verticalCenter
                ZvIcon { icon: ZvIcons.solid(0xF187); size: 13; color: "#6366F1"; anchors.verticalCenter: parent.verticalCenter }
                ZvLabel { width: parent.width - 21; text: qsTr("État du stock à une date"); elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold); anchors.verticalCenter: parent.verticalCenter }
            }
            Flow {
                id: controls
                spacing: 8
                width: root.stacked ? parent.width : implicitWidthOf()
                x: root.stacked ? 0 : parent.width - width
                y: root.stacked ? title.height + 8 : (parent.height - height) / 2
                function implicitWidthOf() {
                    return dateField.width + applyButton.implicitWidth + (exportsLoader.item ? exportsLoader.item.implicitWidth + 16 : 8);
                }
                OpsDateField {
                    id: dateField
                    objectName: "reportsSnapshotDate"
                    width: 150
                    dense: true
                    placeholder: qsTr("jj-mm-aaaa")
                    value: root.st.chosenSnapshotDate
                    lastDate: new Date(2100, 0, 1)
                    onChanged: (day) => root.st.setSnapshotDate(day)
                }
                ZvButton {
                    id: applyButton
                    objectName: "reportsSnapshotApply"
                    label: qsTr("Appliquer")
                    size: ZvButtonSize.Sm
                    variant: ZvButtonVariant.Gradient
                    gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    enabled: root.st.hasSnapshot
                    loading: root.st.snapshotLoading && root.st.hasSnapshotRows
                    onClicked: root.st.applySnapshot()
                }
                Loader {
                    id: exportsLoader
                    active: root.st.hasSnapshot
                    sourceComponent: ReportExportPair {
                        objectName: "reportsSnapshotExports"
                        csvAction: () => root.st.exportStock("stock_snapshot", "csv")
                        pdfAction: () => root.st.exportStock("stock_snapshot", "pdf")
                    }
                }
            }
        }
    }

    Column {
        id: content
        y: band.height
        width: parent.width
        ReportStockNotice {
            visible: root.notice
            width: parent.width
            apiMissing: root.st.stockApiMissing
            message: root.st.snapshotError
            onRetryRequested: root.st.applySnapshot()
        }
        ReportTable {
            objectName: "reportsSnapshotTable"
            visible: !root.notice && !root.page.mobile
            width: parent.width
            loading: root.loadingRows
            rows: root.st.snapshotRows
            columns: [
                { label: qsTr("Produit"), flex: 4, cell: productCell },
                { label: qsTr("SKU"), flex: 2, cell: skuCell },
                { label: qsTr("Qté"), flex: 2, right: true, cell: qtyCell },
                { label: qsTr("Valeur"), flex: 2, right: true, cell: valueCell }
            ]
        }
        Column {
            visible: !root.notice && root.page.mobile
            width: parent.width
            ZvSkeletonLines { visible: root.loadingRows; x: 12; width: parent.width - 24; lines: 4 }
            ZvLabel {
                visible: !root.loadingRows && root.st.snapshotRows.length === 0
                width: parent.width
                height: 56
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Aucune donnée pour la période sélectionnée.")
                textStyle: ZvText.sm(ZvTheme.textMuted)
            }
            ZvListView {
                visible: !root.loadingRows && root.st.snapshotRows.length > 0
                width: parent.width
                height: visible ? Math.min(contentHeight, 288) : 0
                clip: true
                interactive: contentHeight > height
                model: visible ? root.st.snapshotRows : []
                delegate: Item {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    height: 48
                    Rectangle { visible: index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                    Column {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 130
                        ReportProductLink { width: parent.width; name: modelData.productName; path: modelData.productPath; bold: true; page: root.page }
                        ZvLabel { text: modelData.sku; textStyle: ZvText.mono(ZvTheme.textMuted, 10) }
                    }
                    Column {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        ZvLabel { anchors.right: parent.right; text: modelData.quantity; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
                        ZvLabel { anchors.right: parent.right; text: modelData.value; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                }
            }
        }
    }

    Component { id: productCell; ReportProductLink { name: row.productName; path: row.productPath; page: root.page } }
    Component { id: skuCell; ReportCellText { text: row.sku; mono: true } }
    Component { id: qtyCell; ReportCellText { alignRight: true; text: row.quantity } }
    Component { id: valueCell; ReportCellText { alignRight: true; bold: true; tone: ZvTheme.textPrimary; text: row.value } }
}
