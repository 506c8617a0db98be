import QtQuick
import Orvantis.Ui

// The kit's icon: a Font Awesome glyph (any style) or a Material icon, in a square of the size.
// A glyph wider than tall overflows the square sideways without changing the layout.
// icon: a zvGlyph (ZvIcons.solid(0xf061), FaIcons.resolve("fa-solid fa-bell")), a class string
// ("fa-solid fa-bell"), or a Material icon name ("close"). The glyph's text item is made and set by
// the icon itself (ZvIconBase).
ZvIconBase {
    color: ZvTheme.textMuted
}
