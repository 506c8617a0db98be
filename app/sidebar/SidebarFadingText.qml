import QtQuick
import Orvantis.Ui
import Orvantis.App

// Text that fades and slides left while the sidebar collapses; it stops taking the pointer once
// it is mostly transparent.
Item {
    id: root
    property real progress: 0
    property int alignment: Qt.AlignLeft | Qt.AlignVCenter
    default property alias content: holder.data
    readonly property real textOpacity: SidebarMotion.textOpacity(progress)

    clip: true
    enabled: textOpacity >= 0.5
    opacity: textOpacity

    Item {
        id: holder
        width: root.width
        height: root.height
        x: -8 * root.progress
    }
}
