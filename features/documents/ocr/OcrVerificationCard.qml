import QtQuick
import QtQuick.Controls.Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents
import Orvantis.Tags

// The card of one read file: the duplicate banner, the preview (from 768 px), and every field of
// its draft, each edit written straight into the draft.
Rectangle {
    id: root

    required property OcrFileEntry entry
    required property OcrSession session
    property bool wide: true
    signal openExisting(string path)

    readonly property var d: entry.draft
    readonly property var typeId: d.documentTypeId !== undefined && d.documentTypeId !== null ? d.documentTypeId : session.documentTypeId
    readonly property string kind: session.partyKindOf(typeId || 0)
    readonly property bool warned: entry.isDuplicate && !entry.duplicateDismissed

    objectName: "ocrCard_" + entry.name
    implicitHeight: content.implicitHeight + 32
    radius: 16
    color: ZvTheme.surface
    border.color: warned ? "#FCD34D" : ZvTheme.border

    PdfZoomState { id: cardZoom }
    // Starts from the draft's tags; every change is copied into the draft.
    TagSelection {
        id: cardTags
        Component.onCompleted: resetTags(root.d.tags || [])
        onChanged: root.entry.setDraftTags(value)
    }

    property string compareRequest: ""

    function openExistingDocument() {
        if (root.entry.duplicateOfDocumentId > 0)
            root.openExisting(OcrLooks.documentPath(root.typeId || 0, root.entry.duplicateOfDocumentId));
    }
    // Reads the existing document, then shows the two side by side; the answer of an earlier tap is dropped.
    function compare() {
        if (root.entry.duplicateOfDocumentId <= 0)
            return;
        root.compareRequest = root.entry.id + ":" + Date.now();
        root.session.startCompare(root.entry, root.compareRequest);
    }
    function showComparison(comparison) {
        const request = ZvOverlays.modal(Qt.resolvedUrl("OcrCompareDialog.qml"), {
            title: "Comparer les documents",
            subtitle: "Nouveau document (à importer) et document existant (déjà enregistré)",
            icon: "fa-solid fa-copy",
            size: ZvModalSize.Lg,
            properties: { fresh: comparison.fresh, existing: comparison.existing }
        });
        if (!request)
            return;
        const card = root;
        request.completed.connect(() => {
            if (!card || !card.entry)
                return;
            if (request.result === "open")
                card.openExistingDocument();
            else if (request.result === "import")
                card.session.dismissDuplicate(card.entry);
        });
    }
    Connections {
        target: root.session
        function onCompareReady(requestId, comparison) {
            if (requestId === root.compareRequest && requestId !== "") {
                root.compareRequest = "";
                root.showComparison(comparison);
            }
        }
    }

    Column {
        id: content
        x: 16; y: 16
        width: parent.width - 32
        spacing: 14

        OcrDuplicateWarning {
            visible: root.warned
            width: parent.width
            entry: root.entry
            onDismiss: root.session.dismissDuplicate(root.entry)
            onDiscard: root.session.startDiscard(root.entry)
            onOpen: root.openExistingDocument()
            onCompare: root.compare()
        }

        Row {
            width: parent.width
            spacing: 16
            Rectangle {
                id: preview
                objectName: "ocrPreview"
                visible: root.wide
                width: visible ? 300 : 0
                height: 440
                radius: 12
                clip: true
                border.color: ZvTheme.border
                gradient: Gradient { GradientStop { position: 0; color: ZvTheme.surfaceAlt } GradientStop { position: 1; color: ZvTheme.hover } }
                Loader {
                    anchors.fill: parent
                    anchors.margins: 1
                    active: preview.visible && root.entry.isPdf
                    sourceComponent: DocumentPdfPagesView { zoom: cardZoom; loader: root.entry.pdfLoader }
                }
                Image {
                    id: previewImage
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: root.entry.isImage && status === Image.Ready
                    source: root.entry.isImage ? root.entry.thumbnailUrl : ""
                    fillMode: Image.PreserveAspectFit
                }
                ZvIcon {
                    anchors.centerIn: parent
                    visible: !root.entry.isPdf && !previewImage.visible
                    icon: OcrLooks.fileLook(root.entry.extension).icon
                    size: 48
                    color: ZvTheme.textFaint
                }
            }

            Column {
                id: fields
                width: parent.width - (preview.visible ? 316 : 0)
                spacing: 12

                OcrFieldGrid {
                    width: parent.width
                    wide: root.wide
                    Column {
                        spacing: 4
                        OcrFieldLabel { text: qsTr("Type") }
                        ZvSelect {
                            objectName: "ocrCardType"
                            width: parent.width
                            compact: true
                            placeholder: qsTr("Sélectionner")
                            items: root.session.documentTypes.map(t => ({ value: t.id, label: t.name }))
                            value: root.typeId
                            onChanged: (value) => root.entry.setDraftField("documentTypeId", value)
                        }
                    }
                    Column {
                        spacing: 4
                        OcrFieldLabel { text: qsTr("Référence") }
                        OcrMiniInput {
                            objectName: "ocrCardNumber"
                            width: parent.width
                            placeholder: qsTr("N° doc")
                            Component.onCompleted: text = root.d.documentNumber
                            onEdited: (text) => root.entry.setDraftField("documentNumber", text)
                        }
                    }
                    Column {
                        spacing: 4
                        visible: root.kind === "supplier" || root.kind === "customer"
                        OcrFieldLabel {
                            text: root.kind === "customer" ? qsTr("Client") : qsTr("Fournisseur")
                            icon: root.kind === "customer" ? "fa-solid fa-user" : "fa-solid fa-building"
                            iconColor: "#7C3AED"
                        }
                        Loader {
                            width: parent.width
                            // One field per kind: a newly shown kind starts from the draft's name of that kind.
                            sourceComponent: root.kind === "customer" ? customerField : root.kind === "supplier" ? supplierField : null
                        }
                    }
                }

                OcrFieldGrid {
                    width: parent.width
                    wide: root.wide
                    Column {
                        spacing: 4
                        visible: root.kind === "supplier"
                        OcrFieldLabel { text: qsTr("Catégorie"); icon: "fa-solid fa-folder"; iconColor: "#D97706" }
                        ZvSelect {
                            objectName: "ocrCardCategory"
                            width: parent.width
                            compact: true
                            searchable: true
                            clearable: true
                            placeholder: qsTr("Rechercher...")
                            items: root.session.purchaseCategories.map(c => ({ value: c.id, label: c.name, searchText: (c.code ? c.code : "") + " " + c.name }))
                            value: root.session.purchaseCategories.some(c => c.id === root.d.purchaseCategoryId) ? root.d.purchaseCategoryId : null
                            onChanged: (value) => root.entry.setDraftField("purchaseCategoryId", value)
                        }
                    }
                    Column {
                        spacing: 4
                        OcrFieldLabel { text: qsTr("Date"); icon: "fa-solid fa-calendar"; iconColor: "#2563EB" }
                        DateField {
                            objectName: "ocrCardDate"
                            width: parent.width
                            value: root.d.date !== undefined ? root.d.date : null
                            onChanged: (day) => root.entry.setDraftField("date", day)
                        }
                    }
                    Column {
                        spacing: 4
                        OcrFieldLabel { text: qsTr("Échéance"); icon: "fa-solid fa-calendar-check"; iconColor: "#2563EB" }
                        DateField {
                            objectName: "ocrCardDueDate"
                            width: parent.width
                            value: root.d.dueDate !== undefined ? root.d.dueDate : null
                            onChanged: (day) => root.entry.setDraftField("dueDate", day)
                        }
                    }
                }

                OcrLinesEditor {
                    width: parent.width
                    entry: root.entry
                    rates: root.session.taxRates
                }

                Column {
                    width: parent.width
                    spacing: 4
                    OcrFieldLabel { text: qsTr("Description"); icon: "fa-solid fa-file"; iconColor: "#6B7280" }
                    OcrMiniInput {
                        objectName: "ocrCardDescription"
                        width: parent.width
                        placeholder: qsTr("Description (optionnel)...")
                        Component.onCompleted: text = root.d.description
                        onEdited: (text) => root.entry.setDraftField("description", text)
                    }
                }

                TagPicker {
                    objectName: "ocrCardTags"
                    width: parent.width
                    compact: true
                    selection: cardTags
                    label: qsTr("Tags (optionnel)")
                }

                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                Row {
                    spacing: 8
                    width: parent.width
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-regular fa-file-lines"; size: 12; color: ZvTheme.textMuted }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: OcrLooks.truncate(root.entry.name, 30)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12; color: ZvTheme.textSecondary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.d.source === "createdDocument" && root.d.documentId !== null && root.d.documentId !== undefined
                        text: qsTr("Document #{documentId} créé").replace("{documentId}", root.d.documentId)
                        font.pixelSize: 11; color: ZvTheme.textMuted
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        height: 18; radius: 9; width: ocrPill.implicitWidth + 14; color: "#DCFCE7"
                        Row {
                            id: ocrPill
                            anchors.centerIn: parent
                            spacing: 3
                            ZvIcon { icon: "fa-solid fa-check"; size: 9; color: "#15803D"; anchors.verticalCenter: parent.verticalCenter }
                            Text { text: "OCR"; font.pixelSize: 10; font.weight: Font.Bold; color: "#15803D" }
                        }
                    }
                }
            }
        }
    }

    // The "Doublon" pill over the card's top right corner.
    Rectangle {
        visible: root.warned
        objectName: "ocrDuplicatePill"
        x: root.width - width - 12
        y: -10
        height: 22; radius: 11; width: pillRow.implicitWidth + 16
        color: "#F59E0B"
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 4
            ZvIcon { icon: "fa-solid fa-copy"; size: 10; color: "white"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: qsTr("Doublon"); font.pixelSize: 11; font.weight: Font.Bold; color: "white" }
        }
    }

    Component {
        id: supplierField
        OcrPartyField {
            objectName: "ocrSupplierField"
            initialText: root.d.supplierName
            options: root.session.supplierOptions
            createLabel: qsTr("Créer le fournisseur")
            kind: "supplier"
            session: root.session
            vat: root.d.supplierVat
            onSelected: (label, id) => { root.entry.setDraftField("supplierName", label); root.entry.setDraftField("supplierId", id); }
        }
    }
    Component {
        id: customerField
        OcrPartyField {
            objectName: "ocrCustomerField"
            initialText: root.d.customerName
            options: root.session.customerOptions
            createLabel: qsTr("Créer le client")
            kind: "customer"
            session: root.session
            vat: root.d.customerVat
            onSelected: (label, id) => { root.entry.setDraftField("customerName", label); root.entry.setDraftField("customerId", id); }
        }
    }
}
