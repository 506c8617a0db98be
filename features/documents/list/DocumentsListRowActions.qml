import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The action buttons of one list row, in order: review (imported rows), e-mail (types with a
// customer), preview, download, hand to the accountant, Peppol, and the options menu last. The
// buttons report actionRequested(name); the menu shows the entries the page gives for the row.
Row {
    id: root

    // The row of the list model (documentId, summary, status, …) and the page's document type.
    property var document: null
    property var type: null
    // The first row of the page carries the tour targets.
    property bool first: false
    // A function (row) → list of ZvMenuEntry, or null: the row's options menu.
    property var menuEntries: null
    // The width the buttons have (the actions column's): with every button shown (an imported invoice's review and
    // e-mail) they narrow from 32 px so that the menu stays inside it.
    property real available: 212

    readonly property var summary: document ? document.summary : null
    readonly property bool review: summary !== null && DocRows.needsReview(summary)
    readonly property bool hasParty: summary !== null && DocRows.hasParty(summary)
    readonly property bool submitted: summary !== null && summary.submittedToFiduciary
    readonly property var peppol: summary !== null && type ? DocRows.peppolUi(summary, type.flow, type.documentTypeId) : ({ kind: "unavailable", label: "", color: "#D1D5DB" })
    // Preview, download, accountant, Peppol and the menu always show; the review and the e-mail when they apply.
    readonly property int shownButtons: 5 + (review ? 1 : 0) + (type !== null && type.expectsCustomer ? 1 : 0)
    readonly property real buttonSize: Math.max(24, Math.min(32, Math.floor((available - spacing * (shownButtons - 1)) / shownButtons)))

    signal actionRequested(string name)

    // The menu's entries are made when it opens: rows that only scroll by build none.
    function openMenu() {
        menu.entries = typeof root.menuEntries === "function" ? root.menuEntries(root.document, root) : [];
        return menu.open();
    }

    objectName: "rowActions"
    spacing: 2
    layoutDirection: Qt.LeftToRight

    ZvIconButton {
        objectName: "actionReview"
        visible: root.review
        size: root.buttonSize
        iconSize: 14
        icon: ZvIcons.solid(0xF071)
        iconColor: "#D97706"
        tooltip: qsTr("Réviser le document")
        onClicked: root.actionRequested("review")
    }
    ZvIconButton {
        objectName: "actionEmail"
        visible: root.type !== null && root.type.expectsCustomer
        size: root.buttonSize
        iconSize: 14
        icon: ZvIcons.regular(0xF0E0)
        iconColor: root.hasParty ? ZvTheme.textMuted : "#D1D5DB"
        tooltip: root.hasParty ? qsTr("Envoyer par e-mail") : qsTr("Aucun destinataire associé")
        enabled: root.hasParty
        onClicked: root.actionRequested("email")
    }
    ZvIconButton {
        objectName: "actionPreview"
        size: root.buttonSize
        iconSize: 14
        icon: ZvIcons.regular(0xF06E)
        tooltip: qsTr("Aperçu")
        onClicked: root.actionRequested("preview")
    }
    ZvIconButton {
        objectName: "actionDownload"
        size: root.buttonSize
        iconSize: 14
        icon: ZvIcons.solid(0xF019)
        tooltip: qsTr("Télécharger")
        onClicked: root.actionRequested("download")
    }
    ZvIconButton {
        objectName: "actionSubmit"
        size: root.buttonSize
        iconSize: 14
        icon: root.submitted ? ZvIcons.solid(0xF560) : ZvIcons.solid(0xF00C)
        filled: root.submitted
        backgroundColor: root.submitted ? "#10B981" : "transparent"
        iconColor: root.submitted ? "white" : ZvTheme.textMuted
        opacity: 1
        tooltip: root.submitted ? qsTr("Transmis au comptable") : qsTr("Envoyer au comptable")
        enabled: !root.submitted
        onClicked: root.actionRequested("submit")
    }
    PeppolActionButton {
        objectName: "actionPeppol"
        size: root.buttonSize
        ui: root.peppol
        active: root.peppol.kind === "sendable"
        onClicked: root.actionRequested("peppol")
    }
    ZvDropdownMenu {
        id: menu
        objectName: "actionMenu"
        menuWidth: 260
        alignRight: true
        ZvDemoTarget {
            targetId: root.first ? "documents.row.menu" : ""
            ZvIconButton {
                objectName: "actionMenuButton"
                size: root.buttonSize
                iconSize: 18
                icon: ZvIcons.solid(0xF142)
                tooltip: qsTr("Options")
                onClicked: root.openMenu()
            }
        }
    }
}
