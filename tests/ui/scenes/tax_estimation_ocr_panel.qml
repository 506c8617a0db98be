import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// The reading panel on a card as its modal holds it, reading a quarterly statement of three months (the result
// view); "--set ocrFile=scan.pdf" shows the progress view before the answer.
Rectangle {
    property string ocrFile: "releve-trimestre.pdf"

    implicitHeight: 700
    color: ZvTheme.pageBg

    Rectangle {
        x: 16
        y: 16
        width: Math.min(parent.width - 32, 480)
        height: panel.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        IncomeOcrPanel {
            id: panel
            x: 24; y: 24
            width: parent.width - 48
            fileName: ocrFile
            bytes: "%PDF-1.4"
            indemnity: true
        }
    }
}
