import QtQuick
import QtQuick.Window
import Orvantis.Ui

// The blur of the page behind a whole-window layer's content (ZvLayer), filling this item: made only where the layer
// has a page to blur and the renderer affords it (ZvRenderCaps; not on one that draws on the processor). The content
// fades it in with its own entrance through opacity.
Loader {
    id: root

    // The content's parent, the layer; its blurSource is the page.
    property Item layerItem: null
    property real deviation: 6
    readonly property Item page: layerItem && layerItem.blurSource !== undefined ? layerItem.blurSource : null

    objectName: "layerBlur"
    active: page !== null && ZvRenderCaps.blurs(Window.window)
    sourceComponent: ZvBackdropBlur {
        sourceItem: root.page
        deviation: root.deviation
    }
}
