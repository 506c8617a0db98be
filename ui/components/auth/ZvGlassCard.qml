import QtQuick
import Orvantis.Ui

// The frosted glass card of the signed-out screens: what lies behind it blurred (sigma 20), a
// white fill at 0.06 with a 1 px border at 0.12, radius 24 and a deep shadow, then the content
// inside the padding. The children stack vertically at the inner width; give the card a width.
// blurSource is the item drawn behind the card; without it, or where the window's renderer cannot
// afford a live blur (ZvRenderCaps: the software renderer, a rasteriser on the processor), the card
// is drawn without the blur.
Item {
    id: root

    default property alias content: body.data
    property real padding: 32
    property Item blurSource: null
    readonly property real radius: 24
    readonly property real blur: 20
    readonly property real fillOpacity: 0.06
    readonly property bool blurred: blurLoader.active

    // The card takes the width it is given; the content follows it (448 is the width of the sign-in card).
    implicitWidth: 448
    implicitHeight: body.implicitHeight + 2 * padding

    Loader {
        id: blurLoader
        anchors.fill: parent
        active: root.blurSource !== null && ZvRenderCaps.blurs(root.Window.window)
        // By URL: the blur effects load with the first card the renderer can blur.
        source: active ? "ZvGlassBlur.qml" : ""
        onLoaded: {
            item.card = root;
            item.blurSource = Qt.binding(() => root.blurSource);
            item.blur = Qt.binding(() => root.blur);
            item.radius = Qt.binding(() => root.radius);
        }
    }

    ZvGlassPane {
        objectName: "glassCardPane"
        anchors.fill: parent
        radius: root.radius
        fill: Qt.rgba(1, 1, 1, root.fillOpacity)
        border: Qt.rgba(1, 1, 1, 0.12)
        shadowColor: "#66000000"
        shadowOffsetY: 20
        shadowBlur: 40
    }

    Column {
        id: body
        objectName: "glassCardBody"
        x: root.padding
        y: root.padding
        width: Math.max(0, root.width - 2 * root.padding)
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(() => body.width);
        }
    }
}
