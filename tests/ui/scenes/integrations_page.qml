import QtQuick
import Orvantis.Ui
import Orvantis.Integrations

// The integrations catalogue against the stand-in; "--set category=payments" selects a chip, "--set search=shop"
// filters by text.
Rectangle {
    property string category: ""
    property string search: ""

    implicitHeight: width < 768 ? 9000 : width < 1200 ? 4200 : 3000
    color: ZvTheme.pageBg

    IntegrationsPage {
        id: page
        anchors.fill: parent
        category: parent.category
    }
    onSearchChanged: page.pageState.search = search
}
