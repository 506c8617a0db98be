import QtQuick
import Orvantis.Ui

// A country flag from the application's assets, scaled to cover its box and clipped to the corner
// radius; a code without a flag shows its letters on a grey box. Without a height it is 0.72 × its
// width high.
Item {
    id: root

    // A country or language code ("be", " EN", "gb-sct").
    property string code
    property real radius: 3

    readonly property string normalizedCode: ZvFlags.normalize(code)
    readonly property bool known: ZvFlags.isKnown(normalizedCode)

    implicitHeight: width * 0.72

    ZvRoundedImage {
        objectName: "flagImage"
        anchors.fill: parent
        visible: root.known
        source: ZvFlags.source(root.normalizedCode)
        radius: root.radius
    }

    // The letters on a grey box, made only for a code without a flag.
    Loader {
        anchors.fill: parent
        active: !root.known
        visible: active
        sourceComponent: Rectangle {
            objectName: "flagFallback"
            color: "#FFE5E7EB"
            radius: root.radius

            ZvLabel {
                objectName: "flagLetters"
                anchors.centerIn: parent
                text: root.normalizedCode.toUpperCase()
                textStyle: ZvText.sans("#FF4B5563", root.height * 0.5, 700, 1.0)
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
