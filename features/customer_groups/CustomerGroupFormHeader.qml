import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.CustomerGroups

// The form's header card: the group's colour tile with its icon, the title, the unsaved mark,
// "Retour à la liste" and "Enregistrer"; when editing, the strip with the colour, the member count
// and the status.
ZvPageHeader {
    id: root

    required property CustomerGroupFormState formState
    property bool mobile: false

    objectName: "customerGroupFormHeader"
    title: formState.title
    subtitle: formState.isEdit ? "Mettez à jour les paramètres du groupe" : "Créez un nouveau groupe pour appliquer des tarifs spécifiques"
    leading: Component {
        Rectangle {
            objectName: "customerGroupHeaderTile"
            width: 40
            height: 40
            radius: 10
            color: CustomerGroupsUi.color(root.formState.color)
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            ZvIcon {
                anchors.centerIn: parent
                icon: CustomerGroupsUi.icon(root.formState.icon)
                color: "white"
                size: 18
            }
        }
    }
    actions: [
        Component {
            Rectangle {
                objectName: "customerGroupUnsaved"
                visible: root.formState.modified && !root.mobile
                implicitWidth: visible ? unsavedRow.implicitWidth + 20 : 0
                implicitHeight: 30
                radius: 15
                color: ZvTheme.isDark ? "#33F59E0B" : "#FFFEF3C7"
                Row {
                    id: unsavedRow
                    anchors.centerIn: parent
                    spacing: 6
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: "#F59E0B" }
                    ZvLabel { text: qsTr("Non enregistré"); textStyle: ZvText.sans("#B45309", 12, 600) }
                }
                ZvTooltip { text: qsTr("Vos modifications ne sont pas encore enregistrées") }
            }
        },
        Component {
            ZvButton {
                label: qsTr("Retour à la liste")
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF060)
                onClicked: root.formState.backToList()
                ZvTooltip { text: qsTr("Revenir à la liste des groupes") }
            }
        },
        Component {
            ZvDemoTarget {
                targetId: "customerGroups.form.save"
                ZvButton {
                    objectName: "customerGroupSave"
                    label: qsTr("Enregistrer")
                    icon: ZvIcons.solid(0xF0C7)
                    loading: root.formState.saving
                    enabled: !root.formState.saving
                    onClicked: root.formState.save()
                    ZvTooltip { text: qsTr("Enregistrer le groupe (Ctrl + S)") }
                }
            }
        }
    ]
    bottomComponent: formState.isEdit ? strip : null

    Component {
        id: strip
        Flow {
            spacing: 12
            Rectangle {
                implicitWidth: colorRow.implicitWidth + 16
                implicitHeight: 26
                radius: 13
                color: ZvTheme.surfaceAlt
                Row {
                    id: colorRow
                    anchors.centerIn: parent
                    spacing: 6
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 8; height: 8; radius: 4; color: CustomerGroupsUi.color(root.formState.color) }
                    ZvLabel { text: root.formState.color; textStyle: ZvText.sans(ZvTheme.textSecondary, 12, 500) }
                }
                ZvTooltip { text: qsTr("Couleur du groupe : {color}").replace("{color}", root.formState.color) }
            }
            Item {
                implicitWidth: countRow.implicitWidth
                implicitHeight: 26
                Row {
                    id: countRow
                    height: 26
                    spacing: 6
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF007); size: 12 }
                    ZvLabel {
                        objectName: "customerGroupMemberCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("{memberCount} Clients").replace("{memberCount}", root.formState.memberCount)
                        textStyle: ZvText.sans(ZvTheme.textSecondary, 12, 500)
                    }
                }
                ZvTooltip { text: qsTr("Nombre de clients rattachés") }
            }
            ZvBadge {
                text: root.formState.active ? qsTr("Actif") : qsTr("Inactif")
                variant: root.formState.active ? ZvBadgeVariant.Success : ZvBadgeVariant.Neutral
            }
        }
    }
}
