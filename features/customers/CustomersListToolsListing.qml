import QtQuick
import Orvantis.Customers

// The annual client listing shown in place of the customers table while the view is "vat" or
// "intracom". Each change of view builds the listing afresh, so that it loads its own type.
Item {
    id: root

    property CustomersListPageState pageState: null
    readonly property string currentView: pageState ? pageState.view : "all"

    objectName: "customersListing"
    visible: currentView !== "all"
    implicitHeight: visible && loader.item ? loader.item.implicitHeight : 0

    onCurrentViewChanged: {
        loader.active = false;
        loader.intracom = currentView === "intracom";
        loader.active = currentView !== "all";
    }

    Loader {
        id: loader
        // The type of the listing being built; fixed for its life.
        property bool intracom: false
        width: root.width
        active: false
        sourceComponent: CustomerListingView {
            width: root.width
            intracom: loader.intracom
            onToggleType: root.pageState.switchListing()
        }
    }
}
