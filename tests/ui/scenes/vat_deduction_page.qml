import QtQuick
import Orvantis.Ui
import Orvantis.VatDeduction

// The VAT deduction rates against the stand-in (the everyday shop's purchase categories, with custom and locked
// rates).
Rectangle {
    implicitHeight: width < 900 ? 3000 : 1900
    color: ZvTheme.pageBg

    VatDeductionPage {
        anchors.fill: parent
    }
}
