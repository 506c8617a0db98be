import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The card's social links: one row per link with its switch, edit and delete; a button adds a link to one of the
// networks the backend offers. Each change is one save.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState

    objectName: "socialSection"
    icon: ZvIcons.solid(0xF1E0)
    title: qsTr("Réseaux sociaux")
    subtitle: qsTr("Gérez la présence de votre entreprise sur les réseaux sociaux")

    SocialSectionState {
        id: social
        objectName: "socialSectionState"
        context: AppServices.pageContext
    }

    function openEditor(existing) {
        const adding = existing === undefined || existing === null;
        const request = ZvOverlays.modal(Qt.resolvedUrl("SocialEditorPanel.qml"), {
            "title": adding ? "Ajouter un réseau social" : "Modifier le réseau social",
            "icon": ZvIcons.solid(0xF1E0),
            "size": "sm",
            "properties": { "networks": social.offered(adding), "existing": adding ? null : existing }
        });
        const finish = result => {
            if (result && result.length === 2)
                social.submit(result[0], result[1], adding);
        };
        if (request.done)
            finish(request.result);
        else
            request.completed.connect(finish);
    }

    ZvLoadingState { visible: social.loading; width: parent.width; text: qsTr("Chargement...") }
    OpsErrorState {
        visible: !social.loading && !social.hasCard
        width: parent.width
        message: social.error
        onRetryRequested: social.load()
    }

    Column {
        visible: !social.loading && social.hasCard
        width: parent.width
        spacing: 12

        Rectangle {
            visible: social.links.count === 0
            width: parent.width
            height: 64
            radius: 12
            color: ZvTheme.surfaceAlt
            ZvLabel { anchors.centerIn: parent; text: qsTr("Aucun réseau social lié."); font.italic: true; textStyle: ZvText.sm(ZvTheme.textMuted) }
        }
        Repeater {
            model: social.links
            delegate: Rectangle {
                id: row
                required property var modelData
                width: parent.width
                height: 68
                radius: 14
                color: ZvTheme.surface
                border.width: 1
                border.color: rowHover.hovered ? ZvTheme.borderStrong : ZvTheme.border
                HoverHandler { id: rowHover }
                VCardBrandTile { id: tile; x: 14; anchors.verticalCenter: parent.verticalCenter; link: row.modelData; size: 40; radius: 12 }
                Column {
                    anchors.left: tile.right
                    anchors.leftMargin: 12
                    anchors.right: actions.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: row.modelData.enabled ? 1 : 0.5
                    // The name gives way to the badge: it is cut before the badge reaches the controls.
                    Row {
                        width: parent.width
                        spacing: 8
                        ZvLabel {
                            width: Math.min(implicitWidth, parent.width - (disabledBadge.visible ? disabledBadge.width + parent.spacing : 0))
                            text: row.modelData.name
                            elide: Text.ElideRight
                            textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                        }
                        ZvBadge { id: disabledBadge; anchors.verticalCenter: parent.verticalCenter; visible: !row.modelData.enabled; text: qsTr("Désactivé"); size: ZvBadgeSize.Sm }
                    }
                    ZvLabel { width: parent.width; text: row.modelData.url.length > 0 ? row.modelData.url : "-"; elide: Text.ElideRight; textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
                Row {
                    id: actions
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    ZvSwitch {
                        anchors.verticalCenter: parent.verticalCenter
                        value: row.modelData.enabled
                        enabled: !row.modelData.busy
                        onChanged: value => social.setEnabled(row.modelData.id, value)
                        ZvTooltip { text: row.modelData.enabled ? qsTr("Désactiver") : qsTr("Activer") }
                    }
                    ZvIconButton { icon: ZvIcons.solid(0xF304); tooltip: qsTr("Modifier"); enabled: !row.modelData.busy; onClicked: root.openEditor(row.modelData) }
                    ZvIconButton { icon: ZvIcons.regular(0xF2ED); tooltip: qsTr("Supprimer"); enabled: !row.modelData.busy; onClicked: social.remove(row.modelData.id) }
                }
            }
        }
        Item { width: 1; height: 12 }
        ZvButton {
            objectName: "socialAdd"
            label: qsTr("Ajouter un réseau social")
            icon: ZvIcons.solid(0xF067)
            onClicked: root.openEditor(null)
        }
    }
}
