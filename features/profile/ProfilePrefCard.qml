import QtQuick
import Orvantis.Ui

// A card of the preferences tab: a tinted band with a round gradient icon, the title and the subtitle, then the
// content; red throughout when it is the danger card.
Rectangle {
    id: root

    property string title
    property string subtitle
    property var icon: null
    property bool danger: false
    property bool mobile: false
    default property alias content: inner.data
    readonly property real pad: mobile ? 16 : 24

    implicitHeight: band.height + inner.implicitHeight + 2 * pad
    color: ZvTheme.surface
    border.color: danger ? (ZvTheme.isDark ? "#7F1D1D" : "#FECACA") : ZvTheme.border
    border.width: 1
    radius: 18
    clip: true

    Rectangle {
        id: band
        width: parent.width
        height: Math.max(80, bandRow.implicitHeight + 32)
        radius: 18
        color: root.danger ? (ZvTheme.isDark ? Qt.rgba(0.94, 0.27, 0.27, 0.12) : "#FEF2F2") : (ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.12) : "#EEF2FF")
        Row {
            id: bandRow
            x: root.pad
            width: parent.width - 2 * root.pad
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14
            Rectangle {
                width: 48
                height: 48
                radius: 24
                gradient: Gradient {
                    GradientStop { position: 0; color: root.danger ? "#FFEF4444" : "#FF6366F1" }
                    GradientStop { position: 1; color: root.danger ? "#FFB91C1C" : "#FF8B5CF6" }
                }
                ZvIcon { anchors.centerIn: parent; icon: root.icon; size: 18; color: "white" }
            }
            Column {
                width: parent.width - 62
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: root.title; textStyle: ZvText.base(root.danger ? "#FFDC2626" : ZvTheme.textPrimary, 700) }
                ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: root.subtitle; textStyle: ZvText.sm(root.danger ? "#FFEF4444" : ZvTheme.textMuted) }
            }
        }
    }
    Column {
        id: inner
        x: root.pad
        y: band.height + root.pad
        width: parent.width - 2 * root.pad
        spacing: 16
    }
}
