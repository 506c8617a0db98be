import QtQuick
import Orvantis.App
import Orvantis.Ui

// The action controls at the end of a Peppol box row: import (or the created document's chip) on the inbox, the PDF
// preview, the details and the mark-as menu. `limit` keeps only the first controls (the phone cards show two or three).
Row {
    id: root

    property var pageState: null
    property var rowData: ({})
    property bool first: false
    property int limit: 4

    readonly property bool inbox: pageState ? pageState.isInbox : true
    readonly property var states: pageState && rowData.id !== undefined ? pageState.manualStatesFor(rowData.id) : []

    spacing: 6

    ZvDemoTarget {
        targetId: root.first ? (root.rowData.imported ? "peppol.row.imported" : "peppol.row.import") : ""
        visible: root.inbox
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? (importButton.visible ? importButton.implicitWidth : chip.width) : 0
        height: visible ? (importButton.visible ? importButton.implicitHeight : chip.height) : 0
        ZvButton {
            id: importButton
            objectName: "peppolRowImport"
            visible: !root.rowData.imported
            size: ZvButtonSize.Sm
            color: "#4F46E5"
            label: root.rowData.importing ? qsTr("Importation…") : qsTr("Importer")
            loading: root.rowData.importing === true
            onClicked: root.pageState.importDocument(root.rowData.id)
        }
        Rectangle {
            id: chip
            objectName: "peppolRowImported"
            visible: root.rowData.imported === true
            width: chipRow.implicitWidth + 16
            height: 28
            radius: 8
            color: chipHover.hovered ? ZvTheme.hover : ZvTheme.surfaceAlt
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF15C); size: 11; color: "#4F46E5" }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.rowData.importedNumber && root.rowData.importedNumber.length > 0 ? root.rowData.importedNumber : qsTr("Voir")
                    textStyle: ZvText.xs("#4F46E5", 600)
                }
            }
            ZvHover { id: chipHover; anchors.fill: parent; onTapped: root.pageState.openDocument(root.rowData.id) }
        }
    }
    ZvIconButton {
        objectName: "peppolRowPdf"
        anchors.verticalCenter: parent.verticalCenter
        size: 32
        iconSize: 13
        icon: ZvIcons.regular(0xF06E)
        tooltip: qsTr("Aperçu PDF")
        onClicked: root.pageState.openPdf(root.rowData.id)
    }
    ZvIconButton {
        objectName: "peppolRowDetails"
        visible: root.limit >= (root.inbox ? 3 : 2)
        anchors.verticalCenter: parent.verticalCenter
        size: 32
        iconSize: 13
        icon: ZvIcons.regular(0xF022)
        tooltip: qsTr("Détails du document")
        onClicked: root.pageState.openDrawer(root.rowData.id)
    }
    ZvIconButton {
        id: markAs
        objectName: "peppolRowMarkAs"
        visible: root.limit >= (root.inbox ? 4 : 3) && root.states.length > 0
        anchors.verticalCenter: parent.verticalCenter
        size: 32
        iconSize: 13
        icon: ZvIcons.regular(0xF044)
        tooltip: qsTr("Changer le statut")
        onClicked: {
            const entries = [];
            for (const s of root.states)
                entries.push(menuItem.createObject(markAs, { label: s.label, icon: s.icon, iconColor: s.color, stateKey: s.key }));
            ZvOverlays.menu(markAs, entries, { "width": 200, "alignRight": true });
        }
    }
    Component {
        id: menuItem
        ZvMenuItem {
            property string stateKey
            onTriggered: root.pageState.changeState(root.rowData.id, stateKey, label)
        }
    }
}
