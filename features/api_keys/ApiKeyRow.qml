import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// One key of the list: name and masked form with its copy button, permissions, last use, switch and actions. The key
// of the secret on display is tinted green.
Rectangle {
    id: root

    property var row: ({})
    property ApiKeysPageState pageState
    property bool mobile: false
    readonly property bool ready: pageState && pageState.mode === "ready"

    implicitHeight: content.implicitHeight + 24
    radius: 12
    color: row.shown ? Qt.rgba(0.06, 0.72, 0.51, ZvTheme.isDark ? 0.16 : 0.08) : ZvTheme.surface
    border.width: 1
    border.color: row.shown ? "#10B981" : ZvTheme.border

    Flow {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 16

        Column {
            width: root.mobile ? content.width : Math.min(260, content.width * 0.3)
            spacing: 6
            ZvLabel {
                width: parent.width
                text: root.row.name || ""
                elide: Text.ElideRight
                textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
            }
            Row {
                spacing: 4
                ApiCode { text: root.row.maskedKey || ""; anchors.verticalCenter: parent.verticalCenter }
                ZvIconButton {
                    size: 26
                    iconSize: 11
                    icon: ZvIcons.regular(0xF0C5)
                    tooltip: qsTr("Copier la clé masquée")
                    onClicked: root.pageState.copyMasked(root.row.id)
                }
            }
            ZvLabel {
                visible: (root.row.createdAt || "").length > 0
                text: qsTr("Créée le %1").arg(root.row.createdAt || "")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }

        // Permissions: one line per granted resource, its methods as pills (struck through when missing).
        Column {
            width: root.mobile ? content.width : Math.max(200, content.width * 0.36)
            spacing: 4
            ZvLabel {
                visible: (root.row.permissions || []).length === 0
                text: qsTr("Aucune permission")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
            ZvLabel {
                visible: root.row.fullAccess === true
                text: qsTr("Accès complet")
                textStyle: ZvText.xs("#6366F1", 600)
            }
            Repeater {
                model: root.row.permissions || []
                Row {
                    required property var modelData
                    spacing: 4
                    ZvLabel {
                        width: 76
                        text: ApiKit.resourceLabel(modelData.resource)
                        elide: Text.ElideRight
                        textStyle: ZvText.xs(ZvTheme.textSecondary)
                    }
                    Repeater {
                        model: modelData.methods
                        Item {
                            required property var modelData
                            implicitWidth: modelData.granted ? pill.implicitWidth : missing.implicitWidth + 8
                            implicitHeight: pill.implicitHeight
                            ApiMethodPill { id: pill; visible: parent.modelData.granted; method: parent.modelData.method; textSize: 9 }
                            Rectangle {
                                visible: !parent.modelData.granted
                                anchors.fill: parent
                                radius: 4
                                color: "transparent"
                                border.width: 1
                                border.color: ZvTheme.border
                                Text {
                                    id: missing
                                    anchors.centerIn: parent
                                    text: parent.parent.modelData.method
                                    font.pixelSize: 9
                                    font.strikeout: true
                                    color: ZvTheme.textFaint
                                }
                            }
                        }
                    }
                }
            }
        }

        // Last use: a green dot under 30 days.
        Row {
            spacing: 6
            width: root.mobile ? content.width : 150
            Rectangle {
                visible: !root.row.neverUsed
                anchors.verticalCenter: parent.verticalCenter
                width: 6
                height: 6
                radius: 3
                color: root.row.recent ? "#10B981" : ZvTheme.textMuted
            }
            ZvLabel {
                text: root.row.neverUsed ? qsTr("Jamais utilisée") : root.row.lastUsed
                font.italic: root.row.neverUsed === true
                textStyle: ZvText.xs(ZvTheme.textMuted)
                ZvTooltip { text: root.row.lastUsedExact || "" }
            }
        }

        Row {
            spacing: 8
            ZvSwitch {
                anchors.verticalCenter: parent.verticalCenter
                value: root.row.isActive === true
                enabled: root.ready && !root.row.busy
                opacity: enabled ? 1 : 0.6
                onChanged: root.pageState.toggle(root.row.id)
            }
            ZvSpinner {
                visible: root.row.busy === true
                anchors.verticalCenter: parent.verticalCenter
                size: 14
            }
            ZvIconButton {
                id: menuButton
                visible: root.row.busy !== true
                size: 30
                icon: ZvIcons.solid(0xF142)
                tooltip: qsTr("Actions")
                onClicked: ZvOverlays.menu(menuButton, [editEntry, regenerateEntry, copyEntry, dividerEntry, deleteEntry], { "width": 240, "alignRight": true })
            }
        }
    }

    ZvMenuItem {
        id: editEntry
        label: qsTr("Modifier")
        description: qsTr("Nom et permissions")
        icon: ZvIcons.regular(0xF044)
        enabled: root.ready && root.pageState.canUpdate
        onTriggered: root.pageState.edit(root.row.id)
    }
    ZvMenuItem {
        id: regenerateEntry
        label: qsTr("Régénérer la clé")
        description: qsTr("L'ancienne clé cesse de fonctionner")
        icon: ZvIcons.solid(0xF2F9)
        enabled: root.ready && root.pageState.canRegenerate
        onTriggered: root.pageState.regenerate(root.row.id)
    }
    ZvMenuItem {
        id: copyEntry
        label: qsTr("Copier la clé masquée")
        icon: ZvIcons.regular(0xF0C5)
        onTriggered: root.pageState.copyText(root.row.maskedKey, "")
    }
    ZvMenuDivider { id: dividerEntry }
    ZvMenuItem {
        id: deleteEntry
        label: qsTr("Supprimer")
        icon: ZvIcons.regular(0xF2ED)
        danger: true
        enabled: root.ready
        onTriggered: root.pageState.remove(root.row.id)
    }
}
