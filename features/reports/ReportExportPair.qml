import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// "CSV" and "PDF" side by side, each with its action or the web-only look.
Row {
    property var csvAction: null
    property var pdfAction: null

    spacing: 4
    ReportIconAction { objectName: "reportExportCsv"; label: qsTr("CSV"); icon: ZvIcons.solid(0xF15B); hoverColor: "#4F46E5"; action: parent.csvAction }
    ReportIconAction { objectName: "reportExportPdf"; label: qsTr("PDF"); icon: ZvIcons.solid(0xF1C1); hoverColor: "#7C3AED"; action: parent.pdfAction }
}
