import QtQuick
import Orvantis.Ui

// A tinted pill of the sidebar editor's toolbar, indigo or red; darker under the pointer; without an
// action it is drawn at 50 % and does nothing.
Rectangle {
    id: root

    property string label
    property var icon
    property string tone: "indigo" // "indigo" or "red"
    property bool enabledAction: true

    signal pressed()

    readonly property bool red: tone === "red"
    readonly property color ink: ZvTheme.isDark ? (red ? "#FFFCA5A5" : "#FFC7D2FE") : (red ? "#FFB91C1C" : "#FF4338CA")
    readonly property color tint: ZvTheme.isDark ? (red ? Qt.rgba(0.94, 0.27, 0.27, hover.hovered ? 0.24 : 0.14) : Qt.rgba(0.39, 0.40, 0.95, hover.hovered ? 0.26 : 0.16))
                                                 : (red ? (hover.hovered ? "#FFFEE2E2" : "#FFFEF2F2") : (hover.hovered ? "#FFE0E7FF" : "#FFEEF2FF"))

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 32
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: tint
    opacity: enabledAction ? 1 : 0.5

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: root.icon; size: 12; color: root.ink }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.label; textStyle: ZvText.xs(root.ink, 600) }
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        active: root.enabledAction
        onTapped: root.pressed()
    }
}
