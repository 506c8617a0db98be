import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents
import Orvantis.Tags

// The page of one document ("/documents/<slug>/<id>"): the navigation bar, then the preview,
// e-mail history and payments in the main column and the accounting, party, amounts, Peppol,
// activity, linked files and tags in the side column (one column under 1024). The state loads the
// document and everything around it; the cards bind to it.
//
// The per-document actions are reached through actionHandler, a function (name, page) that
// returns a promise-like result or true when the document changed ("download", "preview",
// "addPayment", "sendPeppol", "review"); menuEntries fills the preview card's options menu.
Rectangle {
    id: root

    property string typeSlug: "invoices"
    property string documentId
    readonly property alias pageState: docState
    property var actionHandler: null
    property list<ZvMenuEntry> menuEntries

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property bool desktop: ZvBreakpoint.isDesktop(windowWidth)
    readonly property real padding: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8
    readonly property var detail: docState.detail
    readonly property bool isPurchase: docState.isPurchase

    objectName: "documentPage"
    color: ZvTheme.pageBg

    function runAction(name) {
        // The large preview and the review drawer are opened here; the other actions go to the handler.
        if (name === "preview") {
            previewActions.preview(docState, previewFallback, { "sheet": docState.sheet }, () => root.runAction("download"));
            return;
        }
        if (name === "review") {
            previewActions.review(root.detail !== undefined ? root.detail.id : 0, docState.typeSlug);
            return;
        }
        if (pageActions.runPage(name, docState))
            return;
        if (typeof actionHandler !== "function")
            return;
        const result = actionHandler(name, root);
        if (result === true)
            docState.changed();
        else if (result && typeof result.then === "function")
            result.then(changed => { if (changed === true) docState.changed(); });
    }
    function back() { docState.go("/documents/" + docState.typeSlug); }

    // The document's actions menu and the page's own action buttons; a change reloads silently.
    menuEntries: docState.detail !== undefined ? pageActions.pageEntries(docState, root) : []
    DocumentActionsMenu {
        id: pageActions
        objectName: "documentPageActions"
        context: AppServices.pageContext
        typeSlug: root.typeSlug
        peppolLeading: Component { ZvPeppolIcon { size: 14; tint: "#4F46E5" } }
        peppolLeadingMuted: Component { ZvPeppolIcon { size: 14; tint: "#9CA3AF" } }
        onDocumentChanged: docState.changed()
    }
    DocumentPreviewActions {
        id: previewActions
        context: AppServices.pageContext
        onDocumentChanged: docState.changed()
    }
    Component {
        id: previewFallback
        DocumentPageSheet { }
    }

    DocumentPageState {
        id: docState
        objectName: "documentPageState"
        context: AppServices.pageContext
        typeSlug: root.typeSlug
        idText: root.documentId
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + root.padding + 96
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: body
            x: root.padding
            y: root.padding
            width: flick.width - 2 * root.padding
            implicitHeight: docState.hasDetail && !docState.hasError ? content.implicitHeight
                          : docState.hasError ? errorCard.implicitHeight : skeleton.implicitHeight

            Column {
                id: skeleton
                objectName: "documentPageSkeleton"
                width: parent.width
                spacing: 16
                visible: docState.loading && !docState.hasDetail && !docState.hasError
                ZvCard { width: parent.width; ZvSkeletonLines { width: parent.width; lines: 2 } }
                ZvCard { width: parent.width; ZvSkeletonLines { width: parent.width; lines: 10 } }
            }

            ZvCard {
                id: errorCard
                objectName: "documentPageError"
                width: parent.width
                visible: docState.hasError
                ZvEmptyState {
                    width: parent.width
                    icon: "fa-solid fa-triangle-exclamation"
                    title: qsTr("Document indisponible")
                    message: docState.error
                    action: Component {
                        Row {
                            spacing: 8
                            ZvButton {
                                objectName: "documentPageRetry"
                                label: qsTr("Réessayer")
                                variant: ZvButtonVariant.Primary
                                icon: ZvIcons.solid(0xF2F9)
                                onClicked: docState.load()
                            }
                            ZvButton {
                                label: qsTr("Retour à la liste")
                                variant: ZvButtonVariant.Secondary
                                icon: "fa-solid fa-arrow-left"
                                onClicked: root.back()
                            }
                        }
                    }
                }
            }

            Column {
                id: content
                objectName: "documentPageContent"
                width: parent.width
                spacing: 16
                visible: docState.hasDetail && !docState.hasError

                ZvDemoTarget {
                    targetId: "documents.show.nav"
                    width: parent.width
                    height: navBar.implicitHeight
                    DocumentPageNavBar { id: navBar; width: parent.width; page: root }
                }

                Flow {
                    id: columns
                    width: parent.width
                    spacing: 16
                    readonly property real mainWidth: root.desktop ? (width - spacing) * 8 / 12 : width
                    readonly property real sideWidth: root.desktop ? width - spacing - mainWidth : width

                    Column {
                        objectName: "documentPageMain"
                        width: columns.mainWidth
                        spacing: 16
                        ZvDemoTarget {
                            targetId: "documents.show.preview"
                            width: parent.width
                            height: previewCard.implicitHeight
                            DocumentCardPreview { id: previewCard; width: parent.width; page: root }
                        }
                        DocumentCardEmailHistory { width: parent.width; page: root; visible: !root.isPurchase }
                        DocumentCardPayments { width: parent.width; page: root }
                    }
                    Column {
                        objectName: "documentPageSide"
                        width: columns.sideWidth
                        spacing: 16
                        DocumentCardAccounting { width: parent.width; page: root }
                        DocumentCardParty { width: parent.width; page: root }
                        ZvDemoTarget {
                            targetId: "documents.show.amounts"
                            width: parent.width
                            height: amountsCard.implicitHeight
                            DocumentCardAmounts { id: amountsCard; width: parent.width; page: root }
                        }
                        DocumentCardPeppol { width: parent.width; page: root; visible: !root.isPurchase }
                        DocumentCardActivity {
                            width: parent.width
                            page: root
                            visible: root.detail !== undefined && root.detail.emailLogs.length > 0
                        }
                        DocumentCardFiles { width: parent.width; page: root }
                        EntityTagsCard {
                            objectName: "documentCardTags"
                            width: parent.width
                            taggableType: "document"
                            recordId: root.detail !== undefined ? root.detail.id : 0
                            initialTags: root.detail !== undefined ? root.detail.raw.tags : []
                        }
                    }
                }
            }
        }
    }
}
