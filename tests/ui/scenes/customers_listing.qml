import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// The annual client listing against the stand-in (`intracom` picks the type); the first row opened once loaded.
Rectangle {
    id: scene
    property bool intracom: false
    property int year: 0
    implicitHeight: width < 768 ? 1500 : 1000
    color: ZvTheme.pageBg

    CustomerListingView {
        id: view
        x: 16
        y: 16
        width: parent.width - 32
        intracom: scene.intracom
        Connections {
            target: view.viewState
            function onListingChanged() {
                if (scene.year !== 0 && view.viewState.year !== scene.year)
                    view.viewState.chooseYear(scene.year);
                else if (view.viewState.rows.count > 0 && !view.viewState.rows.get(0).expanded)
                    view.viewState.toggleRow(view.viewState.rows.get(0).id);
            }
        }
    }
}
