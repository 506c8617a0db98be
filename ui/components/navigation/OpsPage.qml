import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvantis.Ui

// The frame of a feature page: the content inside its insets (12 on a mobile-class window, 24
// otherwise, unless insets are given), in a box no wider than maxContentWidth at the top centre,
// in a vertical scroll view when scrollable, on the theme's page background filling the space.
// The content items stack in a column as wide as the box's inner width.
Rectangle {
    id: root

    default property alias content: body.data
    /** Null: the default insets; else a number for every side or { left, top, right, bottom }. */
    property var insets: null
    property real maxContentWidth: Number.POSITIVE_INFINITY
    property bool scrollable: true
    /** The scroll view, for pages that drive it (scroll to a section, back to the top). */
    readonly property alias flickable: scroller

    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property real defaultInset: Ops.pagePadding(windowWidth)
    readonly property real leftInset: root.side("left")
    readonly property real topInset: root.side("top")
    readonly property real rightInset: root.side("right")
    readonly property real bottomInset: root.side("bottom")
    readonly property alias box: box

    function side(name) {
        if (insets === null || insets === undefined)
            return defaultInset
        if (typeof insets === "number")
            return insets
        const value = insets[name]
        return typeof value === "number" ? value : 0
    }

    color: ZvTheme.pageBg
    implicitHeight: box.height

    Flickable {
        id: scroller
        objectName: "opsPageScroller"
        anchors.fill: parent
        interactive: root.scrollable
        clip: true
        contentWidth: width
        contentHeight: root.scrollable ? box.height : height
        boundsBehavior: Flickable.StopAtBounds
        Basic.ScrollBar.vertical: ZvScrollBar {
            policy: root.scrollable && scroller.contentHeight > scroller.height ? Basic.ScrollBar.AsNeeded : Basic.ScrollBar.AlwaysOff
        }

        Item {
            id: box
            objectName: "opsPageBox"
            width: Math.min(root.maxContentWidth, scroller.width)
            height: body.implicitHeight + root.topInset + root.bottomInset
            x: (scroller.width - width) / 2

            Column {
                id: body
                objectName: "opsPageBody"
                x: root.leftInset
                y: root.topInset
                width: Math.max(0, box.width - root.leftInset - root.rightInset)
            }
        }
    }
}
