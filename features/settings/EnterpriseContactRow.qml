import QtQuick
import Orvantis.Ui

// One contact or establishment line: the icon in a small cyan box, the label in capitals over the value.
Row {
    id: root

    property var icon: null
    property string label
    property string value

    spacing: 10
    Rectangle {
        width: 28
        height: 28
        radius: 8
        color: Qt.rgba(0.02, 0.71, 0.83, 0.12)
        ZvIcon { anchors.centerIn: parent; icon: root.icon; size: 12; color: "#FF0891B2" }
    }
    Column {
        width: root.width - 38
        ZvLabel { width: parent.width; text: root.label.toUpperCase(); textFormat: Text.PlainText; textStyle: ZvText.xxs(ZvTheme.textMuted, 600); elide: Text.ElideRight }
        ZvLabel { width: parent.width; text: root.value; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary); wrapMode: Text.Wrap }
    }
}
