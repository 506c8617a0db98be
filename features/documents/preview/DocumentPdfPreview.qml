import QtQuick
import QtQuick.Controls.Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The PDF preview of a document's page: the document's PDF at the page's zoom, with a dots loader while it opens;
// without a PDF, or when the viewer failed, the document sheet with an "Ouvrir le PDF" button (and a retry when the PDF
// could not be shown).
Rectangle {
    id: root

    property string url
    property int zoom: 100
    property Component sheet: null
    readonly property alias previewState: previewState

    // "Ouvrir le PDF" was pressed.
    signal openClicked()

    height: 600
    radius: 12
    clip: true
    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F3F4F6"

    DocumentPdfPreviewState {
        id: previewState
        context: AppServices.pageContext
        url: root.url
        zoom: root.zoom
    }

    // A new key builds a new viewer: another address, or a retry after a failure.
    Repeater {
        model: previewState.showViewer ? [previewState.viewerKey] : []
        delegate: DocumentPdfPagesView {
            width: root.width
            height: root.height
            zoom: previewState.zoomState
            loader: previewState.loader
        }
    }

    ZvDotsLoader {
        anchors.centerIn: parent
        visible: previewState.showViewer && previewState.showLoader
    }

    Flickable {
        id: sheetScroll
        objectName: "previewSheet"
        anchors.fill: parent
        anchors.margins: 20
        visible: previewState.showSheet
        contentWidth: width
        contentHeight: sheetCard.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZvScrollBar { }

        Rectangle {
            id: sheetCard
            width: Math.min(595, sheetScroll.width)
            x: (sheetScroll.width - width) / 2
            height: sheetLoader.height + 56
            radius: 8
            color: ZvTheme.surface

            Loader {
                id: sheetLoader
                x: 28
                y: 28
                width: parent.width - 56
                active: previewState.showSheet && root.sheet !== null
                sourceComponent: root.sheet
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8
        visible: previewState.showSheet

        ZvButton {
            objectName: "previewRetry"
            visible: previewState.hasPdf && previewState.zoomState.isFailed
            label: qsTr("Réessayer")
            variant: ZvButtonVariant.Secondary
            icon: "fa-solid fa-arrows-rotate"
            onClicked: previewState.retry()
        }
        ZvButton {
            objectName: "documentOpenPdf"
            label: qsTr("Ouvrir le PDF")
            icon: "fa-regular fa-file-pdf"
            enabled: previewState.hasPdf
            onClicked: root.openClicked()
        }
    }
}
