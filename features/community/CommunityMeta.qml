import QtQuick
import Orvantis.Ui

// A compact meta line: the icon two sizes smaller, then the text on one line with an ellipsis, or, when it wraps,
// on as many lines of its maximum width as it needs.
Row {
    id: root

    property var metaIcon: null
    property string text
    property color color: ZvTheme.textFaint
    property real size: 12
    property real maximumWidth: -1
    property bool wraps: false

    spacing: 4

    ZvIcon {
        id: glyph
        visible: ZvIcons.glyphOf(root.metaIcon).valid
        anchors.verticalCenter: parent.verticalCenter
        icon: root.metaIcon
        size: root.size - 2
        color: root.color
    }
    ZvLabel {
        anchors.verticalCenter: parent.verticalCenter
        width: root.wraps ? Math.max(0, root.maximumWidth - glyph.width - root.spacing)
            : root.maximumWidth > 0 ? Math.min(implicitWidth, root.maximumWidth - glyph.width - root.spacing) : implicitWidth
        elide: root.wraps ? Text.ElideNone : Text.ElideRight
        wrapMode: root.wraps ? Text.WordWrap : Text.NoWrap
        text: root.text
        textStyle: ZvText.sans(root.color, root.size)
    }
}
