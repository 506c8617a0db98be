import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The financing cards' empty block: the icon in a grey rounded square and a short faint message.
Column {
    id: root

    property var icon: null
    property string message

    objectName: "financingEmpty"
    topPadding: 16
    bottomPadding: 16
    spacing: 8

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 48
        height: 48
        radius: 12
        color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F3F4F6"
        ZvIcon {
            anchors.centerIn: parent
            icon: root.icon
            size: 18
            color: ZvTheme.textFaint
        }
    }
    ZvLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.message
        textStyle: ZvText.sans(ZvTheme.textFaint, 12)
    }
}
