import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// A light-blue information box headed by "Disponible uniquement sur la version web", over the given text.
Item {
    id: root

    property string text
    property real margin: 16

    implicitHeight: box.height + 2 * margin

    Rectangle {
        id: box
        x: root.margin
        y: root.margin
        width: root.width - 2 * root.margin
        height: column.implicitHeight + 24
        radius: 10
        color: ZvTheme.isDark ? Qt.rgba(0.23, 0.51, 0.96, 0.12) : "#EFF6FF"
        border.color: ZvTheme.isDark ? Qt.rgba(0.23, 0.51, 0.96, 0.3) : "#BFDBFE"
        ZvIcon { x: 12; y: 13; icon: ZvIcons.solid(0xF05A); size: 14; color: "#3B82F6" }
        Column {
            id: column
            x: 36
            y: 12
            width: parent.width - 48
            spacing: 2
            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: ReportTexts.webOnly; textStyle: ZvText.sm("#2563EB", Font.DemiBold) }
            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: root.text; textStyle: ZvText.sm(ZvTheme.textMuted) }
        }
    }
}
