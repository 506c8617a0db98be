import QtQuick
import Orvantis.Ui

// The kit's text link: optional icon, the label (a French source text, translated when drawn),
// and for an external target an open-in-new glyph. Underlined under the pointer; a tap emits clicked().
Item {
    id: root

    property string label
    property var icon: null
    property color color
    property real fontSize: 13
    property bool bold: true
    property bool external: false

    signal clicked()

    readonly property bool hovered: hover.hovered
    readonly property color baseColor: ZvLinkStyle.baseColor(color)
    readonly property color textColor: hovered ? ZvLinkStyle.hoverColor(color, ZvTheme.isDark) : baseColor

    objectName: "link"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Accessible.role: Accessible.Link
    Accessible.name: qsTr(root.label)

    Row {
        id: row
        ZvIcon {
            visible: ZvIcons.glyphOf(root.icon).valid
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: root.fontSize
            color: root.baseColor
        }
        Item {
            visible: ZvIcons.glyphOf(root.icon).valid
            width: 6
            height: 1
        }
        ZvLabel {
            objectName: "linkLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr(root.label)
            textStyle: ZvText.sans(root.textColor, root.fontSize, root.bold ? 600 : 500, 0, 0, root.hovered)
        }
        Item {
            visible: root.external
            width: 4
            height: 1
        }
        ZvIcon {
            objectName: "linkExternal"
            visible: root.external
            anchors.verticalCenter: parent.verticalCenter
            icon: "open_in_new"
            size: root.fontSize - 1
            color: root.baseColor
        }
    }

    ZvHover {
        id: hover
        objectName: "linkHover"
        anchors.fill: parent
        onTapped: root.clicked()
    }
}
