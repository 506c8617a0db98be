import QtQuick

// The layer of the guided tours above every routed page; it draws nothing outside a tour.
Item {
    id: overlay

    property var controller: null
}
