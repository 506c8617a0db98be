import QtQuick
import QtQuick.Controls.Basic
import Orvantis.Ui
import Orvantis.Documents

// The PDF viewer with its scroll bars: the pages item underneath draws the part of the page column that the
// flickable on top scrolls to; the flickable takes the input and shows the scroll bars. Without pages nothing shows.
Item {
    id: root

    required property PdfZoomState zoom
    property PdfBytesLoader loader: null
    readonly property alias pages: pages

    implicitWidth: 0
    implicitHeight: 0

    PdfPagesView {
        id: pages
        anchors.fill: parent
        zoom: root.zoom
        loader: root.loader
        contentX: flick.contentX
        contentY: flick.contentY
    }
    Flickable {
        id: flick
        anchors.fill: parent
        visible: pages.hasPages
        contentWidth: pages.contentWidth
        contentHeight: pages.contentHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ZvScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
        ScrollBar.horizontal: ZvScrollBar { }
    }
}
