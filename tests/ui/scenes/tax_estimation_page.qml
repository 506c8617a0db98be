import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// The tax estimations page against the stand-in (the demo account's estimations and folders); "--set search=zzz"
// shows the empty state with "Aucun résultat".
Rectangle {
    property string search: ""

    implicitHeight: width < 768 ? 2600 : 1900
    color: ZvTheme.pageBg

    TaxEstimationPage {
        id: page
        anchors.fill: parent
    }
    onSearchChanged: if (search.length > 0) page.pageState.setSearch(search)
}
