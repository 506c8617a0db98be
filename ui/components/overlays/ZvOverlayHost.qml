import QtQuick
import Orvantis.Ui

// The window's overlay layer above the pages: draws every confirmation, modal, bottom sheet and
// popover that ZvOverlays opens, in order, and the toast stack above them. It takes no input
// while nothing is shown. blurSource, when set, is the page item blurred behind modals.
Item {
    id: host

    property Item blurSource: null

    objectName: "overlayHost"

    Item {
        id: layers
        objectName: "overlayLayers"
        anchors.fill: parent
    }

    ZvToastStack {
        objectName: "toastStack"
        anchors.fill: parent
        visible: ZvToasts.host === host
        model: ZvToasts.toasts
    }

    Component {
        id: modalLayer
        ZvModalLayer {
            anchors.fill: parent
            blurSource: host.blurSource
        }
    }
    Component {
        id: sheetLayer
        ZvSheetLayer {
            anchors.fill: parent
        }
    }
    Component {
        id: wholeLayer
        ZvLayer {
            anchors.fill: parent
        }
    }
    Component {
        id: popoverLayer
        ZvPopoverLayer {
            anchors.fill: parent
        }
    }

    // Escape ends the overlay on top (a non-dismissible one stays); while one is open the key
    // reaches nothing beneath.
    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        enabled: ZvOverlays.host === host && ZvOverlays.openCount > 0
        onActivated: ZvOverlays.escape()
    }

    Connections {
        target: ZvOverlays
        function onRequestOpened(request) {
            if (ZvOverlays.host !== host)
                return;
            let component = modalLayer;
            if (request.kind === ZvOverlayRequest.BottomSheet)
                component = sheetLayer;
            else if (request.kind === ZvOverlayRequest.Popover)
                component = popoverLayer;
            else if (request.kind === ZvOverlayRequest.Layer)
                component = wholeLayer;
            if (!component.createObject(layers, { "overlayRequest": request }))
                request.dismiss();
        }
    }

    Component.onCompleted: {
        ZvToasts.attachHost(host);
        ZvOverlays.attachHost(host);
    }
    Component.onDestruction: {
        ZvToasts.detachHost(host);
        ZvOverlays.detachHost(host);
    }
}
