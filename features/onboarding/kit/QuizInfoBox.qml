import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// A box across the width tinted with `tint`: a leading part (an information icon by default) and
// the content given as children.
Item {
    id: root

    property color tint: "#60A5FA"
    property Component leading: null
    default property alias content: body.data

    implicitHeight: Math.max(body.childrenRect.height, 18) + 24

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.08)
        border.width: 1
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.2)
    }
    Loader {
        id: lead
        x: 14
        y: 12
        sourceComponent: root.leading !== null ? root.leading : infoIcon
    }
    Component {
        id: infoIcon
        ZvIcon {
            icon: "fa-solid fa-circle-info"
            size: 16
            color: "#60A5FA"
        }
    }
    Item {
        id: body
        x: lead.x + lead.width + 10
        y: 12
        width: root.width - x - 14
        height: childrenRect.height
    }
}
