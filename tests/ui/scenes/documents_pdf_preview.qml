import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The document page's PDF preview against the stand-in: a document's PDF at 75 %, a document without a PDF (the sheet
// and a disabled "Ouvrir le PDF"), and a PDF that cannot be downloaded (the sheet with the retry).
Rectangle {
    id: scene
    implicitHeight: wide ? 640 : 1900
    color: ZvTheme.pageBg
    readonly property bool wide: width >= 1000

    Component {
        id: sampleSheet
        Column {
            spacing: 8
            Text { text: "FACTURE F-2025-0001"; font.pixelSize: 16; font.bold: true; color: ZvTheme.textPrimary }
            Text { text: "Boulangerie Lemaire — 1 234,50 €"; font.pixelSize: 13; color: ZvTheme.textSecondary }
            Repeater {
                model: 6
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
            }
        }
    }

    Flow {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16
        readonly property real panelWidth: scene.wide ? (width - 32) / 3 : width

        DocumentPdfPreview {
            width: parent.panelWidth
            url: "/storage/documents/1/view.pdf"
            zoom: 75
            sheet: sampleSheet
        }
        DocumentPdfPreview {
            width: parent.panelWidth
            url: ""
            sheet: sampleSheet
        }
        DocumentPdfPreview {
            width: parent.panelWidth
            url: "/storage/documents/999999/view.pdf"
            sheet: sampleSheet
        }
    }
}
