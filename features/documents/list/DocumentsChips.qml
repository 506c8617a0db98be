import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// Between the search row and the table: the chips of the active filters with the search pill and
// the reset control, the source tabs, the toggle of documents not sent to the accountant and the
// link to the trash. Each shows only when it has something to show.
Column {
    id: root

    property var page: null
    property DocumentsListPageState pageState: null
    readonly property alias chipsState: chipsState

    objectName: "documentsChips"
    spacing: 12

    DocumentsChipsState {
        id: chipsState
        pageState: root.pageState
    }

    Flow {
        id: chipsBox
        objectName: "documentsChipsBox"
        visible: chipsState.hasChips
        width: root.width
        spacing: 8

        Repeater {
            model: chipsState.chips
            delegate: DocumentsChip {
                required property var modelData
                objectName: "chip_" + modelData.kind
                label: modelData.label
                color: modelData.background
                foreground: modelData.foreground
                onRemoved: chipsState.removeChip(modelData.kind, modelData.key)
            }
        }
        DocumentsChip {
            objectName: "chip_search"
            visible: chipsState.searchPill.length > 0
            label: chipsState.searchPill
            color: ZvTheme.hover
            foreground: ZvTheme.textSecondary
            removable: false
        }
        Rectangle {
            objectName: "documentsResetFilters"
            width: resetRow.implicitWidth + 20
            height: 28
            radius: 14
            color: resetHover.hovered ? "#FEE2E2" : "#FEF2F2"
            Row {
                id: resetRow
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-trash-can"; size: 11; color: "#DC2626" }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Réinitialiser les filtres"); textStyle: ZvText.xs("#DC2626", 600) }
            }
            ZvHover { id: resetHover; anchors.fill: parent; focusRadius: 14; onTapped: chipsState.resetFilters() }
        }
    }

    DocumentsSourceTabs {
        objectName: "documentsSourceTabs"
        visible: chipsState.showSourceTabs
        tabs: chipsState.sourceTabs
        onChosen: (key) => chipsState.selectSource(key)
    }

    Rectangle {
        id: unsubmitted
        objectName: "documentsUnsubmittedToggle"
        readonly property bool on: chipsState.unsubmitted
        visible: chipsState.showUnsubmitted
        width: unsubmittedRow.implicitWidth + 24
        height: 36
        radius: 10
        color: on ? "#10B981" : unsubmittedHover.hovered ? "#ECFDF5" : "transparent"
        border.width: on ? 1 : 0
        border.color: Qt.rgba(0.06, 0.72, 0.5, 0.35)
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Row {
            id: unsubmittedRow
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-paper-plane"; size: 13; color: unsubmitted.on ? "white" : "#059669" }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Non envoyés au comptable")
                textStyle: ZvText.s13(unsubmitted.on ? "white" : "#059669", 600)
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(20, unsubmittedCount.implicitWidth + 10)
                height: 18
                radius: 9
                color: unsubmitted.on ? Qt.rgba(1, 1, 1, 0.25) : "#D1FAE5"
                ZvLabel {
                    id: unsubmittedCount
                    objectName: "unsubmittedCount"
                    anchors.centerIn: parent
                    text: chipsState.unsubmittedCount === null ? "—" : String(chipsState.unsubmittedCount)
                    textStyle: ZvText.xs(unsubmitted.on ? "white" : "#047857", 600)
                }
            }
        }
        ZvHover { id: unsubmittedHover; anchors.fill: parent; focusRadius: 10; onTapped: chipsState.toggleUnsubmitted() }
        ZvTooltip { text: qsTr("Afficher uniquement les documents pas encore envoyés au comptable") }
    }

    ZvDemoTarget {
        targetId: "documents.trash"
        visible: chipsState.showTrashLink
        width: trashLink.implicitWidth
        height: trashLink.implicitHeight
        DocumentsTrashLink {
            id: trashLink
            trash: chipsState.trash
            count: chipsState.trashCount
            onToggled: chipsState.toggleTrash()
        }
    }
}
