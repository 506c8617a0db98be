import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The head of the document page: the number with its status and marks, the options menu, the
// zoom toolbar with preview, print and download, and the viewer: the document's PDF pages, or its
// rendered sheet with "Ouvrir le PDF" when there is no PDF or it cannot be shown.
ZvCard {
    id: card

    property Item page
    readonly property DocumentPageState pageState: page ? page.pageState : null
    readonly property var detail: page ? page.detail : undefined
    readonly property var status: pageState ? pageState.status : undefined
    readonly property bool hasPdf: pageState ? pageState.pdfUrl.length > 0 : false
    readonly property var zoomChoices: [
        { "label": "100%", "value": 100 },
        { "label": "125%", "value": 125 },
        { "label": "150%", "value": 150 },
        { "label": "200%", "value": 200 },
        { "label": qsTr("Ajuster à la largeur"), "value": 50 }
    ]

    objectName: "documentCardPreview"
    padding: 0
    clipContent: true

    Column {
        width: parent.width

        // The header: number, status, marks and the options menu.
        Item {
            width: parent.width
            height: marks.implicitHeight + 32
            Flow {
                id: marks
                x: 20
                y: 16
                width: parent.width - 40 - menu.width - 8
                spacing: 8
                ZvLabel {
                    objectName: "documentPreviewNumber"
                    text: qsTr("Document n° {documentNumber}").replace("{documentNumber}", card.detail !== undefined ? card.detail.documentNumber : "")
                    textStyle: ZvText.lg(ZvTheme.textPrimary, 600)
                }
                DocStatusPill { visible: card.status !== undefined; status: card.status }
                DocOverduePill { visible: card.status !== undefined && card.status.slug === "overdue" }
                ZvBadge {
                    visible: card.detail !== undefined && card.detail.isNonInvoice && !!card.detail.documentNatureLabel && card.detail.documentNatureLabel.length > 0
                    size: ZvBadgeSize.Sm
                    variant: ZvBadgeVariant.Warning
                    icon: "fa-solid fa-receipt"
                    text: card.detail !== undefined && card.detail.documentNatureLabel ? card.detail.documentNatureLabel : ""
                }
                ZvBadge {
                    visible: card.pageState && card.pageState.type.documentTypeId === 5
                    size: ZvBadgeSize.Sm
                    variant: ZvBadgeVariant.Danger
                    icon: "fa-solid fa-rotate-left"
                    text: qsTr("Note de crédit")
                }
                ZvBadge {
                    visible: card.detail !== undefined && card.detail.isSigned
                    size: ZvBadgeSize.Sm
                    variant: ZvBadgeVariant.Success
                    icon: "fa-solid fa-pen-nib"
                    text: qsTr("Signé")
                }
                Rectangle {
                    readonly property bool shown: card.detail !== undefined && (card.detail.peppolInvoiceId !== null && card.detail.peppolInvoiceId !== undefined
                                                                                 || (!!card.detail.peppol.state && card.detail.peppol.state.length > 0))
                    visible: shown
                    height: 24
                    width: peppolRow.implicitWidth + 16
                    radius: 12
                    color: "#EEF2FF"
                    Row {
                        id: peppolRow
                        anchors.centerIn: parent
                        spacing: 6
                        ZvPeppolIcon { anchors.verticalCenter: parent.verticalCenter; size: 12; tint: "#4338CA" }
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Peppol · " + (card.detail !== undefined && card.detail.peppol.state ? DocStatuses.peppolState(card.detail.peppol.state) : qsTr("envoyé"))
                            textStyle: ZvText.xs("#4338CA", 600)
                        }
                    }
                }
            }
            ZvDropdownMenu {
                id: menu
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 14
                menuWidth: 232
                entries: card.page ? card.page.menuEntries : []
                ZvIconButton {
                    objectName: "documentPreviewOptions"
                    size: 32
                    icon: ZvIcons.solid(0xF142)
                    tooltip: qsTr("Options")
                    onClicked: menu.open()
                }
            }
        }
        DocumentPageRule { width: parent.width }

        // The toolbar: zoom, then preview, print and download.
        Rectangle {
            width: parent.width
            height: 52
            color: ZvTheme.surface
            border.color: ZvTheme.border
            border.width: 0
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ZvIconButton { objectName: "documentZoomIn"; size: 32; iconSize: 14; bordered: true; icon: "fa-solid fa-magnifying-glass-plus"; tooltip: qsTr("Agrandir"); onClicked: card.pageState.zoomIn() }
                ZvIconButton { objectName: "documentZoomOut"; size: 32; iconSize: 14; bordered: true; icon: "fa-solid fa-magnifying-glass-minus"; tooltip: qsTr("Réduire"); onClicked: card.pageState.zoomOut() }
                ZvSelect {
                    objectName: "documentZoomSelect"
                    width: card.page && card.page.mobile ? 120 : 180
                    compact: true
                    items: card.zoomChoices
                    value: card.pageState ? card.pageState.zoom : 100
                    onChanged: value => card.pageState.chooseZoom(value)
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                ZvIconButton { size: 32; iconSize: 14; bordered: true; icon: ZvIcons.solid(0xF065); tooltip: qsTr("Aperçu"); onClicked: card.page.runAction("preview") }
                ZvIconButton { size: 32; iconSize: 14; bordered: true; icon: "fa-solid fa-print"; tooltip: qsTr("Imprimer"); onClicked: card.page.runAction("download") }
                ZvIconButton { size: 32; iconSize: 14; bordered: true; icon: "fa-solid fa-download"; tooltip: qsTr("Télécharger"); onClicked: card.page.runAction("download") }
            }
        }

        // The viewer: the PDF at the page's zoom, or the document's sheet with "Ouvrir le PDF".
        DocumentPdfPreview {
            id: viewer
            objectName: "documentPreviewViewer"
            width: parent.width
            height: 600
            radius: 0
            url: card.pageState ? card.pageState.pdfUrl : ""
            zoom: card.pageState ? card.pageState.zoom : 100
            onOpenClicked: card.page.runAction("download")
            sheet: Component {
                DocumentPageSheet { sheet: card.pageState ? card.pageState.sheet : ({}) }
            }
        }
    }
}
