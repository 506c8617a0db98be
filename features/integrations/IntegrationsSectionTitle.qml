import QtQuick
import Orvantis.Ui

// A catalogue section's title row: the icon in the section's colour, the title and the subtitle, 16 pixels under.
Item {
    id: root

    property string title
    property string subtitle
    property var icon: null
    property color color

    width: parent ? parent.width : 0
    height: column.implicitHeight + 16

    Row {
        spacing: 10
        ZvIcon { y: 4; icon: root.icon; size: 15; color: root.color }
        Column {
            id: column
            spacing: 2
            ZvLabel { text: qsTr(root.title); textStyle: ZvText.lg(ZvTheme.textPrimary, 700) }
            ZvLabel { text: qsTr(root.subtitle); textStyle: ZvText.sm(ZvTheme.textMuted) }
        }
    }
}
