import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The account type: "Pro" shown chosen and "Privé" not, dimmed and inert, since only the web front end changes it.
Column {
    id: root

    property color accent: "#FF6366F1"

    spacing: 8
    ZvLabel { text: qsTr("Type de compte"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
    Row {
        width: parent.width
        spacing: 10
        opacity: 0.6
        Repeater {
            model: [{ label: qsTr("Pro"), icon: 0xF0B1, chosen: true }, { label: qsTr("Privé"), icon: 0xF007, chosen: false }]
            delegate: Rectangle {
                required property var modelData
                width: (root.width - 10) / 2
                height: 44
                radius: 12
                color: modelData.chosen ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.1) : ZvTheme.surface
                border.width: modelData.chosen ? 2 : 1
                border.color: modelData.chosen ? root.accent : ZvTheme.border
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(modelData.icon); size: 14; color: modelData.chosen ? root.accent : ZvTheme.textMuted }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; textStyle: ZvText.sm(modelData.chosen ? root.accent : ZvTheme.textSecondary, 600) }
                }
            }
        }
    }
    ZvLabel {
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTr("Permet de distinguer les comptes professionnels et privés. {webOnly}").replace("{webOnly}", SettingsFields.webOnlyHint)
        textStyle: ZvText.xs(ZvTheme.textMuted)
    }
}
