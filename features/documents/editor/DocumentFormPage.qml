import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents
import Orvantis.Tags

// The editor of one document ("/documents/<slug>/create", "?source=<id>" for a copy, and
// "/documents/<slug>/<id>/edit"): the header with the save button, the lock and draft banners,
// the general information, lines, notes and tags cards in the main column and the summary in the
// side column (beside it from 1640 of usable width, below it otherwise). The controller holds the
// form; the page state runs the save and the tours' face of the editor.
//
// Slots: linesCard, currencyCard, bankCard and partyCreator are components the area's cards
// fill; each receives the page as `page` when it has such a property. The currency and bank cards
// (review mode) call page.cardChanged(reloadForm) after a change; the lines card's
// saveRequested() (Ctrl+Enter in a line) saves.
Rectangle {
    id: root

    property string typeSlug: "invoices"
    property string documentIdText
    property string sourceText
    property bool reviewMode: false

    property Component linesCard: linesComponent
    property Component currencyCard: currencyComponent
    property Component bankCard: bankComponent
    // Opens the party creation; given the page, it calls controller.addParty with what it creates.
    property Component partyCreator: partyCreatorComponent

    readonly property alias controller: form
    readonly property alias pageState: pageState
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real padding: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8
    readonly property real usableWidth: Math.max(0, width - 2 * padding)
    readonly property bool twoColumns: usableWidth >= 1640
    readonly property bool locked: form.locked
    readonly property bool hasDocument: form.documentId !== undefined && form.documentId !== null
    // An edit location whose id is no number names no document: the controller does not open a new one.
    readonly property bool unreadableId: form.unreadableId
    readonly property bool failed: form.hasError || unreadableId

    signal saved(bool validated)
    // Review mode: "Fermer" asks the drawer around the editor to close.
    signal closeRequested()

    objectName: "documentFormPage"
    color: ZvTheme.pageBg
    // The page takes the keyboard focus as it opens, so that its save key answers at once.
    focus: true

    Component.onCompleted: root.forceActiveFocus()

    function save() { pageState.requestSave(false, false); }
    // The foreign-currency and bank payment cards report their changes here; the currency reloads the form.
    function cardChanged(reloadForm) {
        root.saved(false);
        if (reloadForm)
            form.start();
    }
    function createParty() {
        if (!partyCreator)
            return;
        const opener = partyCreator.createObject(root, { page: root });
        if (opener && typeof opener.open === "function")
            opener.open();
    }

    Component { id: linesComponent; DocumentFormLines {} }
    Component { id: currencyComponent; DocumentFormCurrencyCard {} }
    Component { id: bankComponent; DocumentFormBankCard {} }
    Component { id: partyCreatorComponent; DocumentPartyCreateOpener {} }

    DocumentFormController {
        id: form
        objectName: "documentFormController"
        context: AppServices.pageContext
        typeSlug: root.typeSlug
        documentId: root.documentIdText
        sourceId: root.sourceText
    }

    DocumentFormPageState {
        id: pageState
        objectName: "documentFormPageState"
        controller: form
        demo: AppServices.demo
        context: AppServices.pageContext
        reviewMode: root.reviewMode
        onReviewSaved: validated => root.saved(validated)
        onCloseRequested: root.closeRequested()
    }

    // In review mode the backend's suggestions fill the empty accounting codes once the form is there.
    Connections {
        target: form
        function onLoaded() {
            if (root.reviewMode && root.hasDocument)
                form.loadReviewHints();
        }
    }

    Component.onDestruction: form.dispose()

    ZvSaveShortcut {
        enabled: root.visible && !form.loading && !root.failed
        onActivated: root.save()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * root.padding
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: !root.twoColumns || form.loading || root.failed

        Item {
            id: body
            x: root.padding
            y: root.padding
            width: root.usableWidth
            implicitHeight: root.failed ? errorCard.implicitHeight
                          : form.loading ? skeleton.implicitHeight
                          : root.twoColumns ? flick.height - 2 * root.padding : oneColumn.implicitHeight + 72

            Column {
                id: skeleton
                objectName: "documentFormSkeleton"
                width: parent.width
                spacing: 16
                visible: form.loading && !root.failed
                ZvCard { width: parent.width; ZvSkeletonLines { width: parent.width; lines: 2 } }
                ZvCard { width: parent.width; ZvSkeletonLines { width: parent.width; lines: 6 } }
                ZvCard { width: parent.width; ZvSkeletonLines { width: parent.width; lines: 4 } }
            }

            ZvCard {
                id: errorCard
                objectName: "documentFormError"
                width: parent.width
                visible: root.failed
                ZvEmptyState {
                    width: parent.width
                    icon: "fa-solid fa-triangle-exclamation"
                    title: qsTr("Formulaire indisponible")
                    message: root.unreadableId ? qsTr("Document introuvable.") : form.error
                    action: root.unreadableId ? null : retryAction
                }
            }
            Component {
                id: retryAction
                ZvButton {
                    objectName: "documentFormRetry"
                    label: qsTr("Réessayer")
                    variant: ZvButtonVariant.Secondary
                    icon: "fa-solid fa-rotate-right"
                    onClicked: pageState.reload()
                }
            }

            // One column: the main blocks, then the summary, each in its slot so that Tab meets them in that order too.
            // Two columns: each scrolls on its own.
            Item {
                id: oneColumn
                width: parent.width
                implicitHeight: mainBlocks.height + 24 + summaryBlock.height
                visible: !form.loading && !root.failed && !root.twoColumns
                Item {
                    id: mainSlot
                    width: parent.width
                    height: mainBlocks.height
                }
                Item {
                    id: summarySlot
                    y: mainBlocks.height + 24
                    width: parent.width
                    height: summaryBlock.height
                }
            }

            Row {
                id: twoColumnsRow
                width: parent.width
                height: parent.height
                spacing: 24
                visible: !form.loading && !root.failed && root.twoColumns
                Flickable {
                    id: mainFlick
                    width: parent.width - 340 - parent.spacing
                    height: parent.height
                    contentWidth: width
                    contentHeight: mainBlocks.height + 96
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                }
                Flickable {
                    id: summaryFlick
                    width: 340
                    height: parent.height
                    contentWidth: width
                    contentHeight: summaryBlock.height + 24
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                }
            }
        }
    }

    // ---- the blocks, placed in one or two columns ----

    Column {
        id: mainBlocks
        objectName: "documentFormMain"
        parent: root.twoColumns ? mainFlick.contentItem : mainSlot
        width: parent ? parent.width : 0
        spacing: 16
        visible: !form.loading && !root.failed

        ZvReveal {
            width: parent.width
            duration: 260
            delay: ZvReveal.stagger(0)
            ZvDemoTarget {
                targetId: "documents.form.header"
                width: parent.width
                height: header.implicitHeight
                DocumentFormPageHeader { id: header; width: parent.width; page: root }
            }
        }

        ZvBanner {
            objectName: "documentFormLockedBanner"
            width: parent.width
            visible: form.locked
            variant: ZvBannerVariant.Warning
            icon: "fa-solid fa-lock"
            title: qsTr("Modification verrouillée")
            message: form.lockReason
            action: Component {
                Row {
                    spacing: 8
                    ZvButton {
                        objectName: "documentFormDuplicate"
                        label: qsTr("Dupliquer")
                        variant: ZvButtonVariant.Secondary
                        size: ZvButtonSize.Sm
                        icon: "fa-regular fa-copy"
                        onClicked: pageState.duplicate()
                    }
                    ZvButton {
                        objectName: "documentFormCreditNote"
                        visible: form.type.documentTypeId === 2
                        label: qsTr("Générer la note de crédit")
                        variant: ZvButtonVariant.Outline
                        size: ZvButtonSize.Sm
                        onClicked: pageState.generateCreditNote()
                    }
                }
            }
        }

        ZvBanner {
            objectName: "documentFormDraftBanner"
            width: parent.width
            visible: form.draftRestored
            variant: ZvBannerVariant.Info
            icon: "fa-solid fa-clock-rotate-left"
            title: qsTr("Brouillon restauré")
            message: qsTr("Vos saisies non enregistrées ont été récupérées. Le brouillon est sauvegardé automatiquement toutes les 10 secondes.")
            closable: true
            onCloseAction: form.dismissDraftBanner()
            action: Component {
                ZvButton {
                    objectName: "documentFormStartOver"
                    label: qsTr("Repartir de zéro")
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    onClicked: pageState.startOver()
                }
            }
        }

        // The cards the lock freezes.
        Column {
            width: parent.width
            spacing: 16
            opacity: form.locked ? 0.6 : 1
            enabled: !form.locked

            ZvReveal {
                width: parent.width
                duration: 260
                delay: ZvReveal.stagger(1)
                ZvDemoTarget {
                    targetId: "documents.form.general"
                    width: parent.width
                    height: general.implicitHeight
                    DocumentFormGeneralCard { id: general; width: parent.width; controller: form; page: root }
                }
            }

            ZvReveal {
                width: parent.width
                duration: 260
                delay: ZvReveal.stagger(2)
                ZvDemoTarget {
                    targetId: "documents.form.lines"
                    width: parent.width
                    height: linesSlot.height
                    Loader {
                        id: linesSlot
                        objectName: "documentFormLinesSlot"
                        width: parent.width
                        sourceComponent: root.linesCard
                        onLoaded: {
                            if (item.hasOwnProperty("page"))
                                item.page = root;
                            if (item.hasOwnProperty("controller"))
                                item.controller = form;
                        }
                    }
                    // Ctrl+Enter in a line saves the document.
                    Connections {
                        target: linesSlot.item
                        ignoreUnknownSignals: true
                        function onSaveRequested() { root.save(); }
                    }
                }
            }
        }

        ZvReveal {
            width: parent.width
            visible: root.reviewMode && root.hasDocument
            duration: 260
            delay: ZvReveal.stagger(3)
            Column {
                width: parent.width
                spacing: 16
                Loader {
                    objectName: "documentFormCurrencySlot"
                    width: parent.width
                    active: root.reviewMode && root.hasDocument
                    sourceComponent: root.currencyCard
                    onLoaded: if (item.hasOwnProperty("page")) item.page = root
                }
                Loader {
                    objectName: "documentFormBankSlot"
                    width: parent.width
                    active: root.reviewMode && root.hasDocument
                    sourceComponent: root.bankCard
                    onLoaded: if (item.hasOwnProperty("page")) item.page = root
                }
            }
        }

        ZvReveal {
            width: parent.width
            duration: 260
            delay: ZvReveal.stagger(3)
            opacity: form.locked ? 0.6 : 1
            enabled: !form.locked
            DocumentFormNotesCard { width: parent.width; controller: form }
        }

        ZvReveal {
            width: parent.width
            duration: 260
            delay: ZvReveal.stagger(3)
            opacity: form.locked ? 0.6 : 1
            enabled: !form.locked
            ZvCard {
                objectName: "documentFormTagsCard"
                width: parent.width
                title: qsTr("Tags")
                icon: ZvIcons.solid(0xF02C)
                TagPicker {
                    objectName: "documentFormTags"
                    width: parent.width
                    selection: form.tags
                    label: qsTr("Tags du document")
                    hint: qsTr("Retrouvez ce document par ses tags dans la liste et la recherche globale.")
                }
            }
        }
    }

    ZvReveal {
        id: summaryBlock
        objectName: "documentFormSummaryColumn"
        parent: root.twoColumns ? summaryFlick.contentItem : summarySlot
        width: parent ? parent.width : 0
        visible: !form.loading && !root.failed
        duration: 260
        delay: ZvReveal.stagger(4)
        ZvDemoTarget {
            targetId: "documents.form.summary"
            width: parent.width
            height: summary.implicitHeight
            DocumentFormSummaryCard {
                id: summary
                width: parent.width
                controller: form
                actions: form.locked ? [] : root.shownActions()
            }
        }
    }

    // The summary's buttons: "Enregistrer et envoyer" except for purchases, "Valider le document" in
    // review mode, then the save and the way out.
    function shownActions() {
        const shown = [];
        if (!form.isPurchase)
            shown.push(saveAndSendAction);
        if (root.reviewMode)
            shown.push(validateAction);
        shown.push(saveOutlineAction, cancelAction);
        return shown;
    }
    Component {
        id: saveAndSendAction
        ZvButton {
            objectName: "documentFormSaveAndSend"
            fullWidth: true
            label: qsTr("Enregistrer et envoyer")
            icon: "fa-solid fa-paper-plane"
            loading: form.saving
            enabled: !form.saving
            onClicked: pageState.requestSave(true, false)
        }
    }
    Component {
        id: validateAction
        ZvButton {
            objectName: "documentFormValidateReview"
            fullWidth: true
            label: qsTr("Valider le document")
            icon: "fa-solid fa-check"
            loading: form.saving
            enabled: !form.saving
            onClicked: pageState.requestSave(false, true)
        }
    }
    Component {
        id: saveOutlineAction
        ZvButton {
            objectName: "documentFormSaveOutline"
            fullWidth: true
            variant: ZvButtonVariant.Outline
            label: root.hasDocument ? qsTr("Enregistrer les modifications") : qsTr("Enregistrer")
            loading: form.saving
            enabled: !form.saving
            onClicked: root.save()
        }
    }
    Component {
        id: cancelAction
        ZvButton {
            objectName: "documentFormCancel"
            fullWidth: true
            variant: ZvButtonVariant.Ghost
            label: root.reviewMode ? qsTr("Fermer") : qsTr("Annuler")
            enabled: !form.saving
            onClicked: pageState.leave()
        }
    }
}
