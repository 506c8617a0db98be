import QtQuick
import Orvantis.App
import Orvantis.Ui

// An inline link: the icon when given, then the label, in the link colour (darker under the pointer); a tap runs the
// action when given, else goes to the path; with neither it is plain text.
Item {
    id: root

    property string label
    property string path
    property PageContext context: null
    property var tapAction: null
    property var linkIcon: null
    property zvTextStyle textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium)
    /** Beyond this width the label is cut with an ellipsis; no limit when not positive. */
    property real maximumWidth: -1
    readonly property bool tappable: root.tapAction !== null || root.path.length > 0
    readonly property color linkColor: area.containsMouse && root.tappable ? (ZvTheme.isDark ? "#FFA5B4FC" : "#FF4338CA") : (ZvTheme.isDark ? "#FF818CF8" : "#FF4F46E5")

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
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.tappable
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (root.tapAction)
                root.tapAction();
            else
                root.context.go(root.path);
        }
    }
}
