import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Inventory

// The inventory's page header: boxes icon on the header gradient, the title and subtitle, then the
// warehouse select, the inventory date and the "PDF" and "XLS" exports (icons only on a phone).
ZvPageHeader {
    id: root

    property InventoryPageState pageState: null
    property bool mobile: false
    readonly property bool exporting: pageState ? pageState.exporting.length > 0 : false

    objectName: "inventoryHeader"
    title: qsTr("État d'Inventaire")
    subtitle: qsTr("Gestion du stock et des produits")
    icon: ZvIcons.solid(0xF468)
    gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
    actions: [
        Component {
            ZvSelect {
                objectName: "inventoryWarehouse"
                // The header's row places its items by their implicit widths.
                implicitWidth: root.mobile ? 180 : 210
                width: implicitWidth
                icon: ZvIcons.solid(0xF1AD)
                items: root.pageState ? root.pageState.warehouseOptions : []
                value: root.pageState ? root.pageState.warehouseId : 0
                placeholder: "Sélectionner..."
                onChanged: (value) => root.pageState.setWarehouse(Number(value || 0))
            }
        },
        Component {
            OpsDateField {
                objectName: "inventoryDate"
                implicitWidth: 150
                width: implicitWidth
                dense: true
                value: root.pageState ? root.pageState.date : null
                placeholder: qsTr("jj-mm-aaaa")
                firstDate: new Date(2000, 0, 1)
                lastDate: root.pageState ? root.pageState.today : new Date()
                onChanged: (day) => root.pageState.setDate(day)
            }
        },
        Component {
            ZvDemoTarget {
                targetId: "inventory.export"
                implicitWidth: pdfButton.implicitWidth
                implicitHeight: pdfButton.implicitHeight
                ZvButton {
                    id: pdfButton
                    objectName: "inventoryExportPdf"
                    label: root.mobile ? "" : qsTr("PDF")
                    tooltip: qsTr("PDF")
                    icon: ZvIcons.solid(0xF1C1)
                    color: "#EF4444"
                    enabled: !root.exporting
                    loading: root.pageState ? root.pageState.exporting === "pdf" : false
                    onClicked: root.pageState.exportAs("pdf")
                }
            }
        },
        Component {
            ZvButton {
                objectName: "inventoryExportXls"
                label: root.mobile ? "" : qsTr("XLS")
                tooltip: qsTr("XLS")
                icon: ZvIcons.solid(0xF1C3)
                color: "#10B981"
                enabled: !root.exporting
                loading: root.pageState ? root.pageState.exporting === "excel" : false
                onClicked: root.pageState.exportAs("excel")
            }
        }
    ]
}
