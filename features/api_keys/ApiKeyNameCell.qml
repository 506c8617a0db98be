import QtQuick
import Orvantis.Ui

// A key's name cell: the key icon box (indigo while the key is active, muted once it is off), the name ("Sans nom"
// for none) and when known its creation time.
Item {
    id: root

    property var row: ({})
    readonly property bool active: row.isActive === true

    objectName: "apiKeyNameCell"
    implicitWidth: icon.width + 10 + Math.max(name.implicitWidth, created.visible ? created.implicitWidth : 0)
    implicitHeight: Math.max(icon.height, texts.implicitHeight)

    ZvIconBox {
        id: icon
        objectName: "apiKeyIcon"
        anchors.verticalCenter: parent.verticalCenter
        icon: ZvIcons.solid(0xF084)
        size: 34
        iconSize: 14
        radius: 10
        backgroundColor: root.active ? (ZvTheme.isDark ? "#336366F1" : "#FFEEF2FF") : ZvTheme.surfaceAlt
        iconColor: root.active ? (ZvTheme.isDark ? "#FFA5B4FC" : "#FF4F46E5") : ZvTheme.textMuted
    }
    Column {
        id: texts
        x: icon.width + 10
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - x)
        spacing: 2
        ZvLabel {
            id: name
            objectName: "apiKeyName"
            width: parent.width
            text: root.row.name || ""
            textStyle: ZvText.sm(root.active ? ZvTheme.textPrimary : ZvTheme.textMuted, 600)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        ZvLabel {
            id: created
            objectName: "apiKeyCreated"
            visible: (root.row.createdAt || "").length > 0
            width: parent.width
            text: qsTr("Créée le {date}").replace("{date}", root.row.createdAt || "")
            textStyle: ZvText.xs(ZvTheme.textMuted)
            // The date and its time go on two lines in the column's least width.
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
    }
}
