import QtQuick
import Orvantis.Ui

// The calendar's segmented control (page tabs, view switch, list filters): a rounded track of
// segments 2 px apart; a tap reports the segment's index through changed, also for the selected one.
Rectangle {
    id: root

    property var labels: []
    property var icons: []
    property int index: 0
    property bool accent: false
    property bool expand: false
    property bool compact: false

    signal changed(int index)

    readonly property real padH: compact ? 10 : 14
    readonly property real padV: compact ? 6 : 8

    implicitWidth: expand ? 0 : row.implicitWidth + 8
    implicitHeight: row.implicitHeight + 8
    radius: 12
    color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F1F5F9"

    Row {
        id: row
        x: 4
        y: 4
        spacing: 2

        Repeater {
            model: root.labels.length
            delegate: Rectangle {
                id: segment
                required property int index
                readonly property bool selected: index === root.index
                readonly property string label: root.labels[index] || ""
                readonly property var glyph: root.icons && root.icons.length > index ? root.icons[index] : null
                readonly property color fore: selected ? (root.accent ? "white" : "#4F46E5")
                                                       : (mouse.hovered ? (root.accent ? "#7C3AED" : ZvTheme.textPrimary) : ZvTheme.textMuted)

                objectName: "agendaSegment" + index
                width: root.expand ? (root.width - 8 - 2 * (root.labels.length - 1)) / root.labels.length : content.implicitWidth + 2 * root.padH
                height: content.implicitHeight + 2 * root.padV
                radius: 9
                color: selected ? (root.accent ? "#6366F1" : ZvTheme.surface)
                                : (mouse.hovered && root.accent ? ZvTheme.surface : "transparent")
                gradient: selected && root.accent ? accentGradient : null
                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 160 } }

                // The selected segment lifts off the track: a soft indigo shadow under the gradient, a light one
                // under the plain fill.
                ZvBoxShadow {
                    objectName: "agendaSegmentShadow"
                    z: -1
                    anchors.fill: parent
                    anchors.margins: -extent
                    visible: segment.selected
                    radius: segment.radius
                    color: root.accent ? "#476366F1" : (ZvTheme.isDark ? "#40000000" : "#1F0F172A")
                    offsetY: root.accent ? 4 : 1
                    blur: root.accent ? 12 : 3
                }

                Gradient {
                    id: accentGradient
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#6366F1" }
                    GradientStop { position: 1; color: "#8B5CF6" }
                }

                Row {
                    id: content
                    anchors.centerIn: parent
                    spacing: 8
                    ZvIcon {
                        visible: segment.glyph !== null
                        anchors.verticalCenter: parent.verticalCenter
                        icon: segment.glyph
                        size: 14
                        color: segment.fore
                    }
                    ZvLabel {
                        visible: segment.label.length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        text: segment.label
                        textStyle: ZvText.sm(segment.fore, root.accent ? Font.DemiBold : Font.Medium)
                    }
                }
                ZvHover {
                    id: mouse
                    anchors.fill: parent
                    onTapped: root.changed(segment.index)
                }
            }
        }
    }
}
