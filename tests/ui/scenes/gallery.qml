import QtQuick
import Orvantis.Ui

// The component gallery as the router shows it, drawn at its full height (or the given window
// height, scrolled by `scroll`), with the overlay host for its menus, modals and toasts.
Item {
    // --set scroll=N draws the page scrolled down by N.
    property real scroll: 0

    implicitHeight: gallery.contentHeight
    // The sections settle their heights after the first frame: the offset is applied again as they do.
    function applyScroll() {
        const list = gallery.flickable;
        list.contentY = Math.max(0, Math.min(scroll, list.contentHeight - list.height));
    }
    onScrollChanged: applyScroll()
    Component.onCompleted: applyScroll()
    Connections {
        target: gallery.flickable
        function onContentHeightChanged() { applyScroll() }
    }

    ZvGallery {
        id: gallery
        anchors.fill: parent
    }
    ZvOverlayHost {
        anchors.fill: parent
    }
}
