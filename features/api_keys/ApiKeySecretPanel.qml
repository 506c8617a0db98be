import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// The one-time display of a new or regenerated key's secret. The text lives in the page's state only; "Copier" is
// the one action that puts it on the clipboard, "Masquer" and "Fermer" drop it.
Rectangle {
    id: root

    property ApiKeysPageState pageState
    property bool mobile: false
    readonly property bool copied: pageState && pageState.secretCopied

    implicitHeight: content.implicitHeight + 32
    radius: 16
    color: ZvTheme.isDark ? Qt.rgba(0.06, 0.72, 0.51, 0.12) : "#ECFDF5"
    border.width: 1
    border.color: "#10B981"
    Accessible.role: Accessible.AlertMessage
    Accessible.name: titleLabel.text

    Row {
        id: content
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Rectangle {
            width: 40
            height: 40
            radius: 10
            color: "#10B981"
            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF00C); size: 18; color: "white" }
        }

        Column {
            width: content.width - 40 - 36 - 2 * content.spacing
            spacing: 8

            ZvLabel {
                id: titleLabel
                width: parent.width
                text: root.pageState && root.pageState.secretRegenerated ? qsTr("Clé API régénérée") : qsTr("Clé API générée avec succès")
                wrapMode: Text.WordWrap
                textStyle: ZvText.base(ZvTheme.textPrimary, 700)
            }
            ZvLabel {
                visible: text.length > 0
                text: root.pageState ? root.pageState.secretKeyName : ""
                textStyle: ZvText.sm(ZvTheme.textSecondary)
            }
            Rectangle {
                width: parent.width
                implicitHeight: warning.implicitHeight + 12
                radius: 8
                color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.16) : "#FEF3C7"
                Row {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    width: parent.width - 20
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF071); size: 12; color: "#D97706" }
                    ZvLabel {
                        id: warning
                        width: parent.width - 20
                        wrapMode: Text.WordWrap
                        text: root.pageState && root.pageState.secretRegenerated
                            ? qsTr("Copiez cette clé maintenant. Elle ne sera plus affichée. L'ancienne clé ne fonctionne plus.")
                            : qsTr("Copiez cette clé maintenant. Elle ne sera plus affichée.")
                        textStyle: ZvText.xs(ZvTheme.isDark ? "#FBBF24" : "#92400E", 500)
                    }
                }
            }
            Rectangle {
                width: parent.width
                implicitHeight: secretFlow.implicitHeight + 16
                radius: 8
                color: ZvTheme.surface
                border.width: 1
                border.color: ZvTheme.border
                Flow {
                    id: secretFlow
                    x: 8
                    y: 8
                    width: parent.width - 16
                    spacing: 8
                    layoutDirection: Qt.LeftToRight
                    TextEdit {
                        objectName: "apiKeySecretText"
                        width: root.mobile ? secretFlow.width : secretFlow.width - copyButton.width - 8
                        text: root.pageState ? root.pageState.secretText : ""
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        font.family: "monospace"
                        font.pixelSize: 12
                        color: ZvTheme.textPrimary
                    }
                    Item {
                        width: root.mobile ? secretFlow.width : copyButton.width
                        height: copyButton.height
                        ZvButton {
                            id: copyButton
                            objectName: "apiKeySecretCopy"
                            anchors.right: parent.right
                            size: ZvButtonSize.Sm
                            color: "#10B981"
                            label: root.copied ? qsTr("Copié !") : qsTr("Copier")
                            icon: root.copied ? ZvIcons.solid(0xF00C) : ZvIcons.regular(0xF0C5)
                            onClicked: root.pageState.copySecret()
                        }
                    }
                }
            }
            Flow {
                width: parent.width
                spacing: 8
                Row {
                    spacing: 6
                    height: hideButton.height
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF070); size: 12; color: ZvTheme.textMuted }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Elle disparaît dès que vous quittez cette page."); textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
                ZvButton {
                    id: hideButton
                    objectName: "apiKeySecretHide"
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    label: root.copied ? qsTr("C'est noté, masquer") : qsTr("Masquer")
                    onClicked: root.pageState.dismissSecret()
                }
            }
        }

        ZvIconButton {
            size: 36
            icon: ZvIcons.solid(0xF00D)
            tooltip: qsTr("Fermer")
            onClicked: root.pageState.dismissSecret()
        }
    }
}
