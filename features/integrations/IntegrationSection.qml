import QtQuick
import Orvantis.Ui

// A block's title in the integrations bodies: the icon and the upper-cased title in indigo, 14 pixels, then the
// content at the full width.
Column {
    id: root

    property var icon: null
    property string title
    default property alias content: body.data

    spacing: 14

    Row {
        spacing: 8
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 11; color: "#6366F1" }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr(root.title).toUpperCase()
            textStyle: ZvText.sans("#6366F1", 10, 700, 0, 0.5)
        }
    }
    Column {
        id: body
        width: root.width
        spacing: 0
    }
}
