import QtQuick
import Orvantis.Ui

// A clickable row of a community section: the theme's hover colour under the content while hovered.
Rectangle {
    id: root

    default property alias content: inner.data
    property real padding: 12
    /** A thin divider above the row (every row of a section but the first). */
    property bool divided: false
    signal tapped()

    implicitHeight: inner.childrenRect.height + 2 * padding
    color: area.hovered ? ZvTheme.hover : "transparent"
    radius: 8

    Item {
        id: inner
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: childrenRect.height
    }
    Rectangle {
        visible: root.divided
        width: parent.width
        height: 1
        color: ZvTheme.divider
    }
    ZvHover {
        id: area
        anchors.fill: parent
        onTapped: root.tapped()
    }
}
