import QtQuick
import Orvantis.Ui

// A sub-heading inside a section: a small indigo icon and a semibold title, 12 below.
Item {
    id: root

    property var icon: null
    property string title

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 12
    Row {
        id: row
        spacing: 8
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 14
            color: "#FF6366F1"
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
        }
    }
}
