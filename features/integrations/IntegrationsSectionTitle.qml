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

    // The texts wrap within the row: on a phone the subtitle takes two lines rather than running off the window.
    Row {
        width: root.width
        spacing: 10
        ZvIcon { id: sectionIcon; y: 4; icon: root.icon; size: 15; color: root.color }
        Column {
            id: column
            width: Math.max(0, root.width - sectionIcon.width - 10)
            spacing: 2
            ZvLabel { width: parent.width; text: qsTr(root.title); textStyle: ZvText.lg(ZvTheme.textPrimary, 700); wrapMode: Text.WordWrap }
            ZvLabel { width: parent.width; text: qsTr(root.subtitle); textStyle: ZvText.sm(ZvTheme.textMuted); wrapMode: Text.WordWrap }
        }
    }
}
