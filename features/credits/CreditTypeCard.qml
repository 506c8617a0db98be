import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// One credit type in the wizard: its icon in its colour over its label; the chosen card on pale teal with a
// teal border and glow, a hovered one with a lighter teal border.
Rectangle {
    id: root

    property var info: ({})
    property bool chosen: false
    readonly property bool hovered: hover.hovered
    readonly property color paleTeal: ZvTheme.isDark ? "#1F14B8A6" : "#F0FDFA"
    signal tapped()

    objectName: "creditTypeCard"
    implicitHeight: column.implicitHeight + 28
    radius: 16
    border.width: 2
    border.color: chosen ? "#0D9488" : hovered ? "#14B8A6" : ZvTheme.border
    color: chosen || hovered ? paleTeal : ZvTheme.surface
    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

    Rectangle {
        visible: root.chosen
        anchors.fill: parent
        anchors.margins: -3
        radius: root.radius + 3
        color: "transparent"
        border.width: 3
        border.color: "#260D9488"
        z: -1
    }
    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 6
        ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: root.info.icon; size: 18; color: root.info.accent || "#6B7280" }
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.info.label || ""
            textStyle: ZvText.xxs(ZvTheme.textPrimary, Font.DemiBold)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    ZvHover { id: hover; anchors.fill: parent; onTapped: root.tapped() }
}
