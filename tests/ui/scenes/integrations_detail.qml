import QtQuick
import Orvantis.Ui
import Orvantis.Integrations

// An integration's page against the stand-in, "--set slug=…": "sharydocs" (accounting mail), "envoi-differe"
// (deferred), "chift" (connector), "mollie" and "clever-finance" (payment), "invoice-inbox" or "amazon-business",
// "prestashop" or "google-calendar" (generic).
Rectangle {
    property string slug: "sharydocs"

    implicitHeight: width < 768 ? 3400 : 2200
    color: ZvTheme.pageBg

    IntegrationDetailPage {
        anchors.fill: parent
        slug: parent.slug
    }
}
