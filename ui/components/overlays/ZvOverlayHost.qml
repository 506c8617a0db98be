import QtQuick
import Orvantis.Ui

// The window's overlay layer above the pages: draws every confirmation, modal, bottom sheet and
// popover that ZvOverlays opens, in order, and the toast stack above them. It takes no input
// while nothing is shown. blurSource, when set, is the page item blurred behind modals (and behind whole-window
// layers whose content blurs it).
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

    // The layers' components, compiled the first time an overlay of their kind opens, so that a
    // window that shows none never loads them (nor the modal's blur).
    property var layerComponents: ({})
    function layerComponent(file) {
        let component = layerComponents[file];
        if (!component) {
            component = Qt.createComponent(Qt.resolvedUrl(file));
            if (component.status === Component.Error)
                console.warn(component.errorString());
            layerComponents[file] = component;
        }
        return component;
    }

    // Escape ends the overlay on top (a non-dismissible one stays); while one is open the key
    // reaches nothing beneath.
    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        enabled: ZvOverlays.host === host && ZvOverlays.openCount > 0
        onActivated: ZvOverlays.escape()
    }
    // A text editor takes Escape from the shortcuts (Qt's TextEdit overrides every key without a modifier, 6.4) and
    // leaves it unused: the key then comes up from the layer's field, and ends the overlay on top all the same.
    Keys.onEscapePressed: event => {
        event.accepted = ZvOverlays.host === host && ZvOverlays.openCount > 0 && ZvOverlays.escape();
    }

    Connections {
        target: ZvOverlays
        function onRequestOpened(request) {
            if (ZvOverlays.host !== host)
                return;
            let file = "ZvModalLayer.qml";
            if (request.kind === ZvOverlayRequest.BottomSheet)
                file = "ZvSheetLayer.qml";
            else if (request.kind === ZvOverlayRequest.Popover)
                file = "ZvPopoverLayer.qml";
            else if (request.kind === ZvOverlayRequest.Layer)
                file = "ZvLayer.qml";
            const modal = file === "ZvModalLayer.qml";
            const blurs = modal || file === "ZvLayer.qml";
            const properties = blurs ? { "overlayRequest": request, "blurSource": host.blurSource } : { "overlayRequest": request };
            const layer = host.layerComponent(file).createObject(layers, properties);
            if (!layer) {
                request.dismiss();
                return;
            }
            layer.anchors.fill = layers;
            ZvOverlays.holdFocus(layer);
            if (blurs)
                layer.blurSource = Qt.binding(() => host.blurSource);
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
