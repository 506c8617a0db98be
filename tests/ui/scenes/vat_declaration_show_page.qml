import QtQuick
import Orvantis.Ui
import Orvantis.Vat

// One VAT period against the stand-in: "--set slug=2026-t4" (default; open, one advance payment), "2026-t2" (paid),
// "2025-t2" (a refund without advance payments: no payment card), "nope" (not found).
Rectangle {
    property string slug: "2026-t4"

    implicitHeight: width < 768 ? 3600 : width < 1200 ? 2600 : 2100
    color: ZvTheme.pageBg

    VatDeclarationShowPage {
        anchors.fill: parent
        slug: parent.slug
    }
}
