import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Customers

// The import and export menus of the customers list, side by side in one tool group: the import
// assistant and the template downloads; the exports of every filtered customer and of the selection.
ToolbarGroup {
    id: root

    property CustomersListPageState pageState: null
    readonly property int selectionCount: pageState ? pageState.selectionCount : 0

    objectName: "customersListTools"

    ZvDropdownMenu {
        id: importMenu
        anchors.verticalCenter: parent.verticalCenter
        menuWidth: 220
        entries: [
            ZvMenuItem { label: "Importer un fichier"; icon: ZvIcons.solid(0xF093); onTriggered: root.pageState.importCustomers() },
            ZvMenuDivider { },
            ZvMenuItem { label: "Télécharger le modèle CSV"; icon: ZvIcons.solid(0xF6DD); onTriggered: root.pageState.downloadTemplate("csv") },
            ZvMenuItem { label: "Télécharger le modèle Excel"; icon: ZvIcons.solid(0xF1C3); onTriggered: root.pageState.downloadTemplate("xlsx") }
        ]
        ToolbarButton {
            objectName: "customersImportMenu"
            label: "Importer"
            icon: ZvIcons.solid(0xF093)
            chevron: true
            compact: true
            onClicked: importMenu.open()
        }
    }
    ZvDropdownMenu {
        id: exportMenu
        anchors.verticalCenter: parent.verticalCenter
        menuWidth: 220
        entries: [
            ZvMenuItem { label: "Exporter en CSV"; icon: ZvIcons.solid(0xF6DD); onTriggered: root.pageState.exportAs("csv") },
            ZvMenuItem { label: "Exporter en Excel"; icon: ZvIcons.solid(0xF1C3); onTriggered: root.pageState.exportAs("xlsx") },
            ZvMenuDivider { },
            ZvMenuItem {
                objectName: "customersExportSelection"
                label: ZvTr.fill(qsTr("Exporter la sélection{selected}"), { selected: root.selectionCount > 0 ? " (" + root.selectionCount + ")" : "" })
                icon: ZvIcons.solid(0xF14A)
                enabled: root.selectionCount > 0
                onTriggered: root.pageState.exportSelection()
            }
        ]
        ToolbarButton {
            objectName: "customersExportMenu"
            label: "Exporter CSV"
            icon: ZvIcons.solid(0xF019)
            chevron: true
            compact: true
            onClicked: exportMenu.open()
        }
    }
}
