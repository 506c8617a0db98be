import QtQuick
import Orvantis.Ui

// What a list card shows without rows: the icon in a soft square and the translated message,
// centred, with 24 px around.
Item {
    id: root

    property var icon: null
    property string message
    property color iconColor
    property color background

    implicitWidth: Math.max(48, message.implicitWidth) + 48
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        x: 24
        y: 24
        width: Math.max(0, root.width - 48)
        spacing: 12

        ZvIconBox {
            objectName: "listEmptyBox"
            anchors.horizontalCenter: parent.horizontalCenter
            icon: root.icon
            size: 48
            iconSize: 20
            radius: 12
            backgroundColor: root.background.valid ? root.background : (ZvTheme.isDark ? ZvTheme.surfaceAlt : "#FFF3F4F6")
            iconColor: root.iconColor.valid ? root.iconColor : ZvTheme.textFaint
        }

        ZvLabel {
            id: message
            objectName: "listEmptyMessage"
            width: parent.width
            text: qsTr(root.message)
            textStyle: ZvText.sm(ZvTheme.textMuted)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
