import QtQuick
import Orvantis.Ui

// Holds an animated card: its counting figures repaint inside this item only.
Item {
    id: root

    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        objectName: "statCardMotionHolder"
        anchors.fill: parent
    }
}
