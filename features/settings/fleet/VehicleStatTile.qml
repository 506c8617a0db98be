import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// A figure of the fleet: the icon and label, then the value on one line (cut with an ellipsis).
Rectangle {
    id: root

    property var icon: null
    property string label
    property string value
    property color background
    property color borderColour
    property color accent
    property bool compact: false

    implicitHeight: 12 + labelRow.height + 4 + 32 + 12
    height: implicitHeight
    radius: 16
    color: ZvTheme.isDark ? Qt.rgba(accent.r, accent.g, accent.b, 0.10) : background
    border.width: 1
    border.color: ZvTheme.isDark ? Qt.rgba(accent.r, accent.g, accent.b, 0.25) : borderColour

    Row {
        id: labelRow
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 12; color: root.accent }
        ZvLabel {
            width: parent.width - 20
            text: root.label
            elide: Text.ElideRight
            textStyle: ZvText.xs(ZvTheme.isDark ? root.accent : Qt.tint(root.accent, Qt.rgba(ZvTheme.textPrimary.r, ZvTheme.textPrimary.g, ZvTheme.textPrimary.b, 0.5)), 500)
        }
    }
    ZvLabel {
        objectName: "vehicleTileValue"
        x: 12
        y: labelRow.y + labelRow.height + 4
        width: parent.width - 24
        height: 32
        verticalAlignment: Text.AlignVCenter
        text: root.value
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        textStyle: root.compact ? ZvText.sm(ZvTheme.isDark ? root.accent : ZvTheme.textPrimary, 700)
                                : ZvText.sans(ZvTheme.isDark ? root.accent : ZvTheme.textPrimary, 24, 700)
    }
}
