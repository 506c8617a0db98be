import QtQuick
import Orvantis.Ui

// A loading placeholder with the shape of the content to come. Without a width it takes the width
// it is given; a circle is as wide as it is high, whatever its width says.
Item {
    id: root

    property real radius: 8
    property bool circle: false
    // For placeholders drawn on coloured or gradient backgrounds.
    property bool translucent: false

    implicitWidth: circle ? height : 0

    ZvSkeletonFill {
        objectName: "skeletonFill"
        width: root.circle ? root.height : root.width
        height: root.height
        circle: root.circle
        radius: root.radius
        translucent: root.translucent
    }
}
