import QtQuick
import Orvantis.Ui
import Orvantis.App

// Its content clipped to (1 − progress) of its height from the top and faded like the sidebar's
// text: section headers and dividers shrink to nothing in the collapsed sidebar.
Item {
    id: root
    property real progress: 0
    default property alias content: holder.data
    readonly property real textOpacity: SidebarMotion.textOpacity(progress)

    implicitHeight: holder.childrenRect.height * (1 - progress)
    height: implicitHeight
    clip: true
    enabled: textOpacity >= 0.5 && height > 0
    opacity: textOpacity

    Item {
        id: holder
        width: root.width
        height: childrenRect.height
    }
}
