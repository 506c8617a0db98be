import QtQuick
import Orvantis.Ui

// Entrance animation: after the delay the content fades in and rises by the offset to its place
// over the duration (ease-out cubic); at once under reduced motion. ZvReveal.stagger(index,
// stepMs = 40) gives the delays of successive items.
ZvRevealBase {
    id: root

    property real offset: 8
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        objectName: "zvRevealHolder"
        width: root.width
        height: root.height
        opacity: root.progress
        transform: Translate { y: root.offset * (1 - root.progress) }
    }
}
