import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// One network of the catalogue in the editor: ticked when configured, its icon (a link icon when it
// has none or it fails), its name and its address (editable only while ticked).
Item {
    id: root

    property var entry: ({})
    property var configured: ({})
    readonly property bool ticked: configured !== undefined && configured !== null && configured.icon !== undefined

    signal toggled(bool on)
    signal urlEdited(string url)

    implicitHeight: 32

    Row {
        anchors.fill: parent
        spacing: 8
        ZvCheckbox {
            anchors.verticalCenter: parent.verticalCenter
            size: 16
            value: root.ticked
            onToggled: (next) => root.toggled(next === true)
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            readonly property string iconUrl: root.entry.icon_url ? String(root.entry.icon_url) : ""
            Image {
                id: netIcon
                anchors.fill: parent
                visible: status === Image.Ready
                source: parent.iconUrl.length > 0 ? ZvMedia.resolve(parent.iconUrl) : ""
                sourceSize.width: 40
                sourceSize.height: 40
                asynchronous: true
            }
            ZvIcon { anchors.centerIn: parent; visible: netIcon.status !== Image.Ready; icon: ZvIcons.solid(0xF0C1); size: 12; color: ZvTheme.textMuted }
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            width: 92
            text: root.entry.name !== undefined ? String(root.entry.name) : ""
            textStyle: ZvText.xs(ZvTheme.textPrimary, 500)
            elide: Text.ElideRight
        }
        ZvTextField {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - 16 - 20 - 92 - 24
            dense: true
            enabled: root.ticked
            placeholder: root.entry.default_url ? String(root.entry.default_url) : "https://"
            initialValue: root.ticked && root.configured.url !== undefined ? String(root.configured.url) : (root.entry.shop_url ? String(root.entry.shop_url) : "")
            onChanged: (text) => root.urlEdited(text)
        }
    }
}
