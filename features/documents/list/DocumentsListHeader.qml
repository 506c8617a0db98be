import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The top block of a documents list: the type's title and icon with the date range, then the
// toolbar: export by period, the bulk-action menu on the selection and the scan on the left, the
// download of the selection and the creation on the right. It keeps no state: it reads the page
// state and reports what the user chose (bulkRequested, exportRequested, scanRequested,
// downloadRequested).
ZvPageHeader {
    id: root

    property DocumentsListPageState pageState: null

    readonly property var type: pageState ? pageState.type : null
    readonly property int selectionCount: pageState ? pageState.selectionCount : 0
    readonly property bool trash: pageState ? pageState.trash : false
    readonly property var presetNames: ["today", "last_7_days", "last_30_days", "this_month", "last_month", "this_quarter", "this_year", "all", "custom"]
    readonly property string bulkLabel: qsTr("Actions groupées{p1}").replace("{p1}", selectionCount > 0 ? " (" + selectionCount + ")" : "")

    // name: "submit", "download", "zipXml", "exportXls", "sendEmail", "delete", "restore", "forceDelete".
    signal bulkRequested(string name)
    signal exportRequested
    signal scanRequested
    signal downloadRequested

    function dateRange() {
        if (!pageState || pageState.datePreset === "all")
            return ZvDates.noRange();
        const f = pageState.filters;
        const from = f.from !== undefined && f.from !== null ? f.from : null;
        const to = f.to !== undefined && f.to !== null ? f.to : null;
        if (from === null && to === null)
            return ZvDates.noRange();
        return ZvDates.range(from !== null ? from : to, to !== null ? to : from);
    }

    objectName: "documentsHeader"
    title: type ? type.title : ""
    subtitle: "Gérer et suivre vos documents"
    icon: type ? ZvIcons.solid(type.icon.codePointAt(0)) : null

    actions: [
        Component {
            ZvDemoTarget {
                targetId: "documents.dateRange"
                implicitWidth: rangeButton.implicitWidth
                implicitHeight: rangeButton.implicitHeight
                ZvDateRangeButton {
                    id: rangeButton
                    objectName: "documentsDateRange"
                    compact: true
                    label: "Toutes les dates"
                    range: root.dateRange()
                    presets: [0, 1, 2, 3, 4, 6, 7]
                    onChanged: (range, preset) => {
                        if (!root.pageState)
                            return;
                        const name = root.presetNames[preset] || "custom";
                        root.pageState.setDateRange(range.valid ? range.first : null, range.valid ? range.last : null, name);
                    }
                }
            }
        }
    ]

    bottomComponent: Component {
        ZvToolbar {
            objectName: "documentsToolbar"
            gap: 8
            // On a phone every button wraps in one flow; otherwise download and create stand at the right.
            leading: root.mobile ? [exportButton, bulkMenu, scanButton, downloadButton, createButton] : [exportButton, bulkMenu, scanButton]
            trailing: root.mobile ? null : trailingButtons
        }
    }

    Component {
        id: exportButton
        ZvDemoTarget {
            targetId: "documents.exportPeriod"
            implicitWidth: b1.implicitWidth
            implicitHeight: b1.implicitHeight
            ZvButton {
                id: b1
                objectName: "documentsExportPeriod"
                label: "Exporter par période"
                variant: ZvButtonVariant.Outline
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF56E)
                onClicked: root.exportRequested()
            }
        }
    }
    Component {
        id: bulkMenu
        ZvDemoTarget {
            targetId: "documents.bulkActions"
            implicitWidth: menu.implicitWidth
            implicitHeight: menu.implicitHeight
            ZvDropdownMenu {
                id: menu
                objectName: "documentsBulkMenu"
                menuWidth: 240
                alignRight: false
                enabled: root.selectionCount > 0
                entries: root.trash ? trashEntries : normalEntries
                ZvButton {
                    objectName: "documentsBulkTrigger"
                    label: root.bulkLabel
                    variant: ZvButtonVariant.Outline
                    size: ZvButtonSize.Sm
                    trailingIcon: ZvIcons.solid(0xF107)
                    enabled: root.selectionCount > 0
                    onClicked: menu.open()
                }
                property list<ZvMenuEntry> normalEntries: [
                    ZvMenuItem { label: qsTr("Envoyer par e-mail"); description: qsTr("Cette fonctionnalité sera bientôt disponible."); enabled: false; closeOnTap: false },
                    ZvMenuItem { label: qsTr("Envoyer au comptable"); onTriggered: root.bulkRequested("submit") },
                    ZvMenuItem { label: qsTr("Télécharger"); onTriggered: root.bulkRequested("download") },
                    ZvMenuItem { label: qsTr("Télécharger XML (ZIP)"); onTriggered: root.bulkRequested("zipXml") },
                    ZvMenuItem { label: qsTr("Exporter en Excel"); onTriggered: root.bulkRequested("exportXls") },
                    ZvMenuItem { label: qsTr("Envoyer par e-mail"); onTriggered: root.bulkRequested("sendEmail") },
                    ZvMenuDivider {},
                    ZvMenuItem { label: qsTr("Supprimer"); danger: true; onTriggered: root.bulkRequested("delete") }
                ]
                property list<ZvMenuEntry> trashEntries: [
                    ZvMenuItem { label: qsTr("Envoyer par e-mail"); description: qsTr("Cette fonctionnalité sera bientôt disponible."); enabled: false; closeOnTap: false },
                    ZvMenuItem { label: qsTr("Télécharger"); onTriggered: root.bulkRequested("download") },
                    ZvMenuItem { label: qsTr("Télécharger XML (ZIP)"); onTriggered: root.bulkRequested("zipXml") },
                    ZvMenuDivider {},
                    ZvMenuItem { label: qsTr("Restaurer"); success: true; onTriggered: root.bulkRequested("restore") },
                    ZvMenuItem { label: qsTr("Supprimer définitivement"); danger: true; onTriggered: root.bulkRequested("forceDelete") }
                ]
            }
        }
    }
    Component {
        id: scanButton
        ZvDemoTarget {
            targetId: "documents.scan"
            implicitWidth: b3.implicitWidth
            implicitHeight: b3.implicitHeight
            ZvButton {
                id: b3
                objectName: "documentsScan"
                label: "Scanner"
                variant: ZvButtonVariant.Gradient
                size: ZvButtonSize.Sm
                pill: true
                icon: ZvIcons.solid(0xF030)
                onClicked: root.scanRequested()
            }
        }
    }
    Component {
        id: trailingButtons
        Row {
            spacing: 8
            Loader { sourceComponent: downloadButton }
            Loader { sourceComponent: createButton }
        }
    }
    Component {
        id: downloadButton
        ZvButton {
            objectName: "documentsDownload"
            label: "Télécharger"
            variant: ZvButtonVariant.Outline
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF019)
            enabled: root.selectionCount > 0
            onClicked: root.downloadRequested()
        }
    }
    Component {
        id: createButton
        ZvDemoTarget {
            targetId: "documents.create"
            implicitWidth: b5.implicitWidth
            implicitHeight: b5.implicitHeight
            ZvButton {
                id: b5
                objectName: "documentsCreateButton"
                label: "Créer"
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF067)
                onClicked: { if (root.type) root.pageState.go(root.type.createPath); }
            }
        }
    }
}
