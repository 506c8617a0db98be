import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents
import Orvantis.Settings

// The body of a template's preview modal: the template's preview PDF, fetched once; while it opens a
// dots loader; when it cannot be fetched or drawn, the thumbnail, or "Aucun aperçu disponible".
Rectangle {
    id: root

    property var templateId: 0
    property string thumbnailUrl
    readonly property var thumbnail: {
        const abs = Ops.absUrl(thumbnailUrl);
        return abs ? ZvMedia.resolveOrNull(abs) : null;
    }
    readonly property alias preview: preview

    objectName: "documentTemplatePreviewBody"
    implicitWidth: 720
    implicitHeight: Math.max(360, Math.min(900, (Window.height > 0 ? Window.height : 800) * 0.72))
    height: implicitHeight
    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF3F4F6"

    TemplatePreviewState {
        id: preview
        context: AppServices.pageContext
        templateId: Number(root.templateId)
    }

    DocumentPdfPagesView {
        objectName: "documentTemplatePdf"
        anchors.fill: parent
        visible: !preview.zoomState.isFailed
        zoom: preview.zoomState
        loader: preview.loader
    }
    ZvDotsLoader {
        anchors.centerIn: parent
        visible: !preview.zoomState.loaded && !preview.zoomState.isFailed
    }
    Flickable {
        objectName: "documentTemplateFallback"
        anchors.fill: parent
        anchors.margins: 20
        visible: preview.zoomState.isFailed && root.thumbnail !== null
        contentHeight: fallbackImage.height
        clip: true
        Image {
            id: fallbackImage
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(595, parent.width)
            fillMode: Image.PreserveAspectFit
            source: root.thumbnail || ""
        }
    }
    ZvLabel {
        objectName: "documentTemplateNoPreview"
        anchors.centerIn: parent
        visible: preview.zoomState.isFailed && root.thumbnail === null
        text: qsTr("Aucun aperçu disponible")
        textStyle: ZvText.sm(ZvTheme.textMuted)
    }
}
