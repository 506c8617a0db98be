import QtQuick
import Orvantis.Ui

// A special day: an amber calendar box, its date and its hours (or "Fermé" in red), and its label as
// a warning badge; a delete button only with a delete action.
Rectangle {
    id: root

    property string title
    property string times
    property bool closed: true
    property string label
    property var onDelete: null

    implicitWidth: row.implicitWidth + 20
    implicitHeight: Math.max(48, row.implicitHeight + 16)
    radius: 12
    color: ZvTheme.surface
    border.width: 1
    border.color: "#FFF59E0B"

    Row {
        id: row
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 8
            color: Qt.rgba(0.96, 0.62, 0.04, ZvTheme.isDark ? 0.2 : 0.12)
            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF783); size: 14; color: "#FFD97706" }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZvLabel { objectName: "storeSpecialDayTitle"; text: root.title; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
            ZvLabel { objectName: "storeSpecialDayTimes"; text: root.times; textStyle: ZvText.xs(root.closed ? "#FFEF4444" : "#FF8B5CF6", 600) }
        }
        ZvBadge {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.label.length > 0
            text: root.label
            variant: ZvBadgeVariant.Warning
            size: ZvBadgeSize.Sm
        }
        ZvIconButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: typeof root.onDelete === "function"
            icon: ZvIcons.material("delete_outline")
            size: 28
            hoverIconColor: "#FFEF4444"
            onClicked: root.onDelete()
        }
    }
}
