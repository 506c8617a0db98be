import QtQuick
import Orvantis.Ui

// The header of a terms zone: its tile, the title with the status line, and the action at the
// right from 440 px of width, under the title below that.
Item {
    id: root

    property var icon
    property bool active: false
    property bool ok: false
    property string status
    property Component action: null
    readonly property bool wide: width >= 440

    implicitHeight: wide ? Math.max(48, actionSlot.height) : Math.max(48, titles.implicitHeight) + 8 + actionSlot.height

    LegalIconTile { id: tile; icon: root.icon; active: root.active }
    Column {
        id: titles
        anchors.left: tile.right
        anchors.leftMargin: 12
        width: root.wide ? root.width - 60 - actionSlot.width - 12 : root.width - 60
        y: Math.max(0, (48 - implicitHeight) / 2)
        spacing: 2
        ZvLabel { width: parent.width; text: qsTr("Conditions générales de vente (CGV)"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600); wrapMode: Text.Wrap }
        Row {
            spacing: 4
            ZvIcon { visible: root.ok; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF00C); size: 10; color: "#FF4F46E5" }
            ZvLabel { objectName: "legalZoneStatus"; text: root.status; textStyle: ZvText.xs(root.ok ? "#FF4F46E5" : ZvTheme.textMuted) }
        }
    }
    Loader {
        id: actionSlot
        sourceComponent: root.action
        width: item ? item.implicitWidth : 0
        height: item ? item.implicitHeight : 0
        x: root.wide ? root.width - width : 60
        y: root.wide ? (Math.max(48, height) - height) / 2 : Math.max(48, titles.implicitHeight) + 8
    }
}
