import QtQuick
import Orvantis.Ui

// An inline link: the icon when given, then the label, in the link colour (darker under the pointer); a tap raises
// activated with its path, for the page to go there or do what the link stands for. Without a path it is plain
// text, unless it is made tappable.
Item {
    id: root

    property string label
    property string path
    property var linkIcon: null
    property zvTextStyle textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium)
    /** Beyond this width the label is cut with an ellipsis; no limit when not positive. */
    property real maximumWidth: -1
    property bool tappable: root.path.length > 0
    readonly property color linkColor: area.pointerOver && root.tappable ? (ZvTheme.isDark ? "#FFA5B4FC" : "#FF4338CA") : (ZvTheme.isDark ? "#FF818CF8" : "#FF4F46E5")

    signal activated(string path)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 5
        ZvIcon {
            id: glyph
            visible: ZvIcons.glyphOf(root.linkIcon).valid
            anchors.verticalCenter: parent.verticalCenter
            icon: root.linkIcon
            size: root.textStyle.size - 1
            color: root.linkColor
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: root.maximumWidth > 0 ? Math.min(implicitWidth, Math.max(0, root.maximumWidth - (glyph.visible ? glyph.width + row.spacing : 0))) : implicitWidth
            elide: Text.ElideRight
            text: root.label
            textStyle: root.textStyle.withColor(root.linkColor)
        }
    }
    ZvHover {
        id: area
        anchors.fill: parent
        active: root.tappable && root.enabled
        focusRadius: 4
        onTapped: root.activated(root.path)
    }
}
