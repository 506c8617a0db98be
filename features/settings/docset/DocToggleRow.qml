import QtQuick
import Orvantis.Ui

// A switch row of the reminders: icon, title, description and switch. While interactive the whole row
// toggles on a click; otherwise row and switch are disabled.
Rectangle {
    id: root

    property string key
    property var icon: null
    property color iconColor: "#FF6366F1"
    property string title
    property string description
    property bool value: false
    property color switchColor: "#FF6366F1"
    property bool interactive: true
    signal toggled(bool value)

    objectName: "reminderRow_" + key
    implicitHeight: Math.max(texts.implicitHeight, 40) + 28
    height: implicitHeight
    radius: 14
    color: ZvTheme.surfaceAlt
    border.color: ZvTheme.border

    ZvIconBox {
        id: box
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        icon: root.icon
        iconColor: root.iconColor
        backgroundColor: Qt.rgba(root.iconColor.r, root.iconColor.g, root.iconColor.b, 0.12)
    }
    Column {
        id: texts
        anchors.left: box.right
        anchors.leftMargin: 12
        anchors.right: toggle.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        ZvLabel { width: parent.width; text: root.title; wrapMode: Text.WordWrap; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
        ZvLabel { width: parent.width; text: root.description; wrapMode: Text.WordWrap; textStyle: ZvText.xs(ZvTheme.textMuted) }
    }
    ZvHover {
        anchors.fill: parent
        active: root.interactive
        cursorShape: root.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
        onTapped: root.toggled(!root.value)
    }
    ZvSwitch {
        id: toggle
        objectName: "reminderSwitch_" + root.key
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.interactive
        value: root.value
        activeColor: root.switchColor
        onChanged: (v) => root.toggled(v)
    }
}
