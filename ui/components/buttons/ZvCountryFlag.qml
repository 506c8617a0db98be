import QtQuick
import Orvantis.Ui

// A small country flag (16 × 12, corners 2) from a country code: the application's flag asset
// when it carries one ("en" is "gb"), else the web front end's flag image, which an empty box of
// the same size stands in for while it loads. A blank code draws nothing.
Item {
    id: root

    property string code
    property real flagHeight: 12
    property real radius: 2

    readonly property url source: ZvCountryFlags.source(code)
    readonly property bool empty: source.toString().length === 0

    implicitWidth: empty ? 0 : flagHeight * 4 / 3
    implicitHeight: empty ? 0 : flagHeight

    ZvRoundedImage {
        id: image
        objectName: "zvCountryFlagImage"
        anchors.fill: parent
        visible: !root.empty
        source: root.source
        radius: root.radius
    }
}
