import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The body of an attached file's preview: a toolbar (the PDF's zoom once it opened, then
// "Télécharger") above the content, a PDF in the pages view, an image that pans and zooms, or,
// for anything else (and a PDF or an image that cannot be shown), the offer to download it.
Column {
    id: root

    property string url
    property bool isPdf: false
    property bool isImage: false
    readonly property alias previewState: fileState
    readonly property PdfZoomState zoom: fileState.zoomState

    objectName: "filePreviewBody"
    width: parent ? parent.width : 896
    height: DocumentPreviewLayout.fileBodyHeight(Window.height > 0 ? Window.height : 800)

    DocumentFilePreviewState {
        id: fileState
        context: AppServices.pageContext
        url: root.url
        isPdf: root.isPdf
        isImage: root.isImage
    }

    Item {
        id: toolbar
        width: parent.width
        height: 52
        Row {
            objectName: "filePreviewZoom"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            visible: fileState.showZoomTools
            ZvIconButton { objectName: "fileZoomOut"; size: 30; iconSize: 12; bordered: true; icon: "fa-solid fa-magnifying-glass-minus"; onClicked: root.zoom.zoomBy(-1) }
            ZvLabel {
                objectName: "fileZoomPercent"
                anchors.verticalCenter: parent.verticalCenter
                text: DocumentPreviewLayout.percentText(root.zoom.effectiveZoom)
                textStyle: ZvText.xs(ZvTheme.textSecondary, 600)
            }
            ZvIconButton { objectName: "fileZoomIn"; size: 30; iconSize: 12; bordered: true; icon: "fa-solid fa-magnifying-glass-plus"; onClicked: root.zoom.zoomBy(1) }
            ZvButton { size: ZvButtonSize.Sm; variant: ZvButtonVariant.Ghost; label: qsTr("Largeur"); onClicked: root.zoom.fit(PdfFitMode.Width) }
            ZvButton { size: ZvButtonSize.Sm; variant: ZvButtonVariant.Ghost; label: qsTr("Page entière"); onClicked: root.zoom.fit(PdfFitMode.Page) }
            ZvLabel {
                objectName: "filePageCount"
                visible: root.zoom.pageCount > 0
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("{n} page(s)").replace("{n}", root.zoom.pageCount)
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }
        ZvButton {
            objectName: "fileDownload"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            size: ZvButtonSize.Sm
            variant: ZvButtonVariant.Secondary
            icon: "fa-solid fa-download"
            label: qsTr("Télécharger")
            onClicked: fileState.context.openUrl(root.url)
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
    }

    Rectangle {
        id: area
        objectName: "filePreviewArea"
        width: parent.width
        height: root.height - toolbar.height
        color: ZvTheme.isDark ? ZvTheme.surface : "#F3F4F6"
        clip: true

        Loader {
            objectName: "filePreviewPdf"
            anchors.fill: parent
            active: fileState.showPdf
            sourceComponent: DocumentPdfPagesView { zoom: root.zoom; loader: fileState.loader }
        }
        ZvDotsLoader {
            anchors.centerIn: parent
            visible: fileState.showPdf && !root.zoom.loaded || fileState.showImage && image.status === Image.Loading
        }

        Flickable {
            id: imageFlick
            objectName: "filePreviewImage"
            anchors.fill: parent
            visible: fileState.showImage && image.status === Image.Ready
            contentWidth: Math.max(width, image.width * image.scale)
            contentHeight: Math.max(height, image.height * image.scale)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Image {
                id: image
                width: imageFlick.width
                height: imageFlick.height
                x: (imageFlick.contentWidth - width) / 2
                y: (imageFlick.contentHeight - height) / 2
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                source: fileState.isImage && !fileState.showPdf ? ZvMedia.resolve(root.url) : ""
                onStatusChanged: if (status === Image.Error) fileState.imageFailed = true
            }
            PinchHandler {
                target: image
                minimumScale: 1
                maximumScale: 6
                minimumRotation: 0
                maximumRotation: 0
            }
        }

        ZvEmptyState {
            objectName: "filePreviewFallback"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 460)
            visible: fileState.showFallback
            icon: ZvIcons.regular(0xF15B)
            title: qsTr("Aperçu indisponible")
            message: qsTr("Ce type de fichier ne peut pas être affiché ici. Téléchargez-le pour l'ouvrir.")
            action: Component {
                ZvButton {
                    label: qsTr("Télécharger")
                    icon: "fa-solid fa-download"
                    onClicked: fileState.context.openUrl(root.url)
                }
            }
        }
    }
}
