import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Orvantis.Ui

// The body of a list page: a vertically scrolling column on the page background whose sections
// stretch to the full width, inset 24 / 16 / 8 from the edges (1024 / 768 / narrower), with 72
// more at the bottom; an optional maximum width centres the column.
Rectangle {
    id: root

    default property alias sections: column.data
    property real maxWidth: 0
    property real spacing: 24
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real inset: windowWidth >= 1024 ? 24 : windowWidth >= 768 ? 16 : 8
    readonly property alias flickable: flick

    color: ZvTheme.pageBg

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + root.inset * 2 + 72
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ZvScrollBar { }

        Column {
            id: column
            x: root.maxWidth > 0 ? Math.max(root.inset, (flick.width - width) / 2) : root.inset
            y: root.inset
            width: root.maxWidth > 0 ? Math.min(root.maxWidth, flick.width - 2 * root.inset) : flick.width - 2 * root.inset
            spacing: root.spacing
            onChildrenChanged: { for (let i = 0; i < children.length; ++i) children[i].width = Qt.binding(() => column.width); }
        }
    }
}
