import QtQuick
import Orvantis.Ui

// One whole-window layer on the overlay host: its content draws the backdrop, the panel and their
// transitions itself and closes the request through ZvOverlay. The layer goes once the request
// has ended, after the content's `leaveDuration` (ms, 0 when it has none) so that it can animate out.
FocusScope {
    id: layer

    property ZvOverlayRequest overlayRequest: null
    property Item content: null
    // The page a content may blur behind it (ZvBackdropBlur), where the renderer affords it (ZvRenderCaps).
    property Item blurSource: null

    objectName: "wholeLayer"

    Timer {
        id: leave
        interval: layer.content && layer.content.leaveDuration !== undefined ? layer.content.leaveDuration : 0
        onTriggered: layer.destroy()
    }

    Connections {
        target: layer.overlayRequest
        function onCompleted() {
            if (layer.content && typeof layer.content.leave === "function")
                layer.content.leave();
            leave.start();
        }
    }

    Component.onCompleted: {
        const request = overlayRequest;
        if (!request || !request.content) {
            if (request)
                request.dismiss();
            return;
        }
        content = request.content.createObject(layer, request.properties);
        if (!content) {
            console.warn("ZvLayer: cannot create", request.content.errorString());
            request.dismiss();
            return;
        }
        content.anchors.fill = layer;
    }
    Component.onDestruction: ZvOverlays.release(overlayRequest)
}
