import QtQuick
import Qt5Compat.GraphicalEffects
import Orvantis.Ui

// The frosted glass card of the signed-out screens: what lies behind it blurred (sigma 20), a
// white fill at 0.06 with a 1 px border at 0.12, radius 24 and a deep shadow, then the content
// inside the padding. The children stack vertically at the inner width; give the card a width.
// blurSource is the item drawn behind the card; without it, or on the software renderer (which
// has no shader effects), the card is drawn without the blur.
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
        active: root.blurSource !== null && GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
        sourceComponent: Item {
            ShaderEffectSource {
                id: behind
                anchors.fill: parent
                visible: false
                sourceItem: root.blurSource
                sourceRect: root.blurSource ? root.mapToItem(root.blurSource, 0, 0, root.width, root.height) : Qt.rect(0, 0, 0, 0)
                live: true
            }
            GaussianBlur {
                id: blurred
                anchors.fill: parent
                visible: false
                source: behind
                radius: root.blur * 2
                samples: 41
                deviation: root.blur
            }
            Rectangle {
                id: mask
                anchors.fill: parent
                radius: root.radius
                visible: false
            }
            OpacityMask {
                anchors.fill: parent
                source: blurred
                maskSource: mask
            }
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
