import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.Reports

// A report card: the header band (icon, title, the trailing control) over the body. `tint` 0, 1 or 2 paints the
// band with an indigo-violet, violet-purple or purple-pink gradient in the light theme; -1 (plain) paints nothing.
Rectangle {
    id: root

    property string title
    property var icon: null
    property color iconColor: "#6366F1"
    property int tint: 0
    property Component trailing: null
    default property alias content: body.data

    readonly property bool plain: tint < 0
    readonly property bool mobile: ZvBreakpoint.isMobile(Window.width > 0 ? Window.width : width)
    readonly property bool stacked: mobile && plain && trailing !== null
    readonly property var tints: [["#FFEEF2FF", "#FFF5F3FF"], ["#FFF5F3FF", "#FFFAF5FF"], ["#FFFAF5FF", "#FFFDF2F8"]]

    implicitHeight: band.height + body.implicitHeight
    radius: 16
    color: ZvTheme.surface
    border.color: ZvTheme.border
    clip: true

    Rectangle {
        id: band
        width: parent.width
        height: headerBox.implicitHeight + 24
        radius: root.radius
        color: root.plain ? "transparent" : (ZvTheme.isDark ? Qt.alpha(ZvTheme.surface, 0.6) : "transparent")
        gradient: !root.plain && !ZvTheme.isDark ? tintGradient : null
        Gradient {
            id: tintGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.tints[Math.max(0, root.tint) % 3][0] }
            GradientStop { position: 1; color: root.tints[Math.max(0, root.tint) % 3][1] }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: root.radius; color: band.color; gradient: !root.plain && !ZvTheme.isDark ? tintGradient : null; visible: !root.plain }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }

        Item {
            id: headerBox
            x: 16
            y: 12
            width: parent.width - 32
            implicitHeight: root.stacked ? titleRow.height + 8 + trailingLoader.implicitHeight : Math.max(titleRow.height, trailingLoader.implicitHeight)
            Row {
                id: titleRow
                spacing: 8
                width: root.stacked ? parent.width : parent.width - trailingLoader.implicitWidth - 8
                anchors.verticalCenter: root.stacked ? undefined : parent.verticalCenter
                ZvIcon { icon: root.icon; size: 13; color: root.iconColor; anchors.verticalCenter: parent.verticalCenter }
                ZvLabel {
                    width: parent.width - 21
                    text: root.title
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Loader {
                id: trailingLoader
                sourceComponent: root.trailing
                x: root.stacked ? 0 : parent.width - implicitWidth
                y: root.stacked ? titleRow.height + 8 : (parent.height - implicitHeight) / 2
            }
        }
    }

    Column {
        id: body
        y: band.height
        width: parent.width
    }
}
