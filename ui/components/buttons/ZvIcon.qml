import QtQuick
import Orvantis.Ui

// The kit's icon: a Font Awesome glyph (any style) or a Material icon, in a square of the size.
// A glyph wider than tall overflows the square sideways without changing the layout.
// icon: a zvGlyph (ZvIcons.solid(0xf061), FaIcons.resolve("fa-solid fa-bell")), a class string
// ("fa-solid fa-bell"), or a Material icon name ("close").
Item {
    id: root

    property var icon
    property real size: 18
    property color color: ZvTheme.textMuted

    readonly property zvGlyph glyph: ZvIcons.glyphOf(icon)

    implicitWidth: size
    implicitHeight: size

    Text {
        objectName: "zvIconGlyph"
        anchors.centerIn: parent
        visible: root.glyph.valid
        text: root.glyph.text
        color: root.color
        font.family: root.glyph.family
        font.weight: root.glyph.weight
        font.pixelSize: root.size
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        lineHeightMode: Text.FixedHeight
        lineHeight: root.size
        renderType: Text.QtRendering
    }
}
