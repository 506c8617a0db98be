import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.CustomerGroups

// The "Propriétés" card of the group form: name, colour swatches, icon, description and the active switch.
ZvCard {
    id: root

    required property CustomerGroupFormState formState

    objectName: "customerGroupPropertiesCard"
    title: "Propriétés"
    icon: ZvIcons.solid(0xF1DE)

    Column {
        width: parent.width
        spacing: 18

        Column {
            width: parent.width
            spacing: 4
            ZvTextField {
                id: nameField
                objectName: "customerGroupName"
                width: parent.width
                label: "Nom du groupe"
                required: true
                placeholder: "Ex: VIP, Revendeurs, Grossistes"
                maxLength: 60
                text: root.formState.name
                errorText: root.formState.nameError
                onChanged: (text) => root.formState.name = text
                onSubmitted: root.formState.save()
            }
            ZvLabel {
                objectName: "customerGroupNameCounter"
                visible: root.formState.name.length > 40
                text: qsTr("{length}/60 caractères").replace("{length}", root.formState.name.length)
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }

        ZvDemoTarget {
            targetId: "customerGroups.form.color"
            width: parent.width
            Column {
                width: parent ? parent.width : 0
                spacing: 8
                ZvFieldLabel { text: qsTr("Couleur") }
                Flow {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: CustomerGroupsUi.palette
                        delegate: Item {
                            id: swatch
                            required property var modelData
                            readonly property bool selected: CustomerGroupsUi.sameColor(modelData.hex, root.formState.color)
                            objectName: "customerGroupSwatch_" + modelData.hex
                            width: 36
                            height: 36
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr(modelData.name)
                            Rectangle {
                                anchors.centerIn: parent
                                width: 32
                                height: 32
                                radius: 8
                                color: swatch.modelData.hex
                                scale: hover.hovered ? 1.12 : 1
                                Behavior on scale { NumberAnimation { duration: 150 } }
                                // Unselected swatches keep a faint edge, so that dark colours show on the dark card.
                                border.width: swatch.selected ? 2 : 1
                                border.color: swatch.selected ? "#1E293B" : ZvTheme.border
                                Rectangle {
                                    anchors.fill: parent
                                    anchors.margins: -4
                                    radius: 11
                                    color: "transparent"
                                    visible: swatch.selected
                                    border.width: 2
                                    border.color: "#6366F1"
                                }
                                ZvIcon {
                                    anchors.centerIn: parent
                                    visible: swatch.selected
                                    icon: ZvIcons.solid(0xF00C)
                                    color: "white"
                                    size: 13
                                }
                            }
                            ZvHover { id: hover; anchors.fill: parent; focusRadius: 8; onTapped: root.formState.color = swatch.modelData.hex }
                            ZvTooltip { text: qsTr(swatch.modelData.name) }
                        }
                    }
                }
            }
        }

        ZvDemoTarget {
            targetId: "customerGroups.form.icon"
            width: parent.width
            Column {
                width: parent ? parent.width : 0
                spacing: 8
                ZvFieldLabel { text: qsTr("Icône") }
                Row {
                    spacing: 12
                    Rectangle {
                        objectName: "customerGroupIconTile"
                        width: 40
                        height: 40
                        radius: 10
                        color: ZvTheme.isDark ? "#332E3A8C" : "#FFEEF2FF"
                        border.color: iconHover.hovered ? "#818CF8" : (ZvTheme.isDark ? "#554F46E5" : "#FFC7D2FE")
                        ZvIcon {
                            anchors.centerIn: parent
                            icon: CustomerGroupsUi.icon(root.formState.icon)
                            color: ZvTheme.isDark ? "#A5B4FC" : "#4F46E5"
                            size: 18
                        }
                        ZvHover { id: iconHover; anchors.fill: parent; focusRadius: 10; onTapped: root.formState.pickIcon() }
                        ZvTooltip { text: qsTr("Choisir une icône") }
                    }
                    ZvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.formState.icon
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
            }
        }

        Column {
            width: parent.width
            spacing: 4
            ZvTextArea {
                objectName: "customerGroupDescription"
                width: parent.width
                label: "Description"
                placeholder: "Notes (optionnel)"
                minLines: 2
                maxLines: 4
                maxLength: 255
                text: root.formState.description
                onChanged: (text) => root.formState.description = text
            }
            ZvLabel {
                visible: root.formState.description.length > 180
                anchors.right: parent.right
                text: root.formState.description.length + "/255"
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }

        ZvDemoTarget {
            targetId: "customerGroups.form.active"
            width: parent.width
            Item {
                width: parent ? parent.width : 0
                implicitHeight: Math.max(activeTexts.implicitHeight, activeSwitch.implicitHeight)
                Column {
                    id: activeTexts
                    anchors.left: parent.left
                    anchors.right: activeSwitch.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ZvLabel { text: qsTr("Groupe actif"); textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 600) }
                    ZvLabel {
                        width: parent.width
                        text: qsTr("Les groupes inactifs ne sont pas proposés à la sélection")
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                        wrapMode: Text.WordWrap
                    }
                }
                ZvSwitch {
                    id: activeSwitch
                    objectName: "customerGroupActive"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: root.formState.active
                    activeColor: "#10B981"
                    onChanged: (value) => root.formState.active = value
                    ZvTooltip { text: root.formState.active ? qsTr("Le groupe est proposé à la sélection") : qsTr("Le groupe est masqué des sélections") }
                }
            }
        }
    }
}
