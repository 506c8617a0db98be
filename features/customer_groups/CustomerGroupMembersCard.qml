import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.CustomerGroups

// The members card of the group form: the title with the count, the filter (from five members)
// and "Ajouter un client", then the member rows with their remove button.
ZvCard {
    id: root

    required property CustomerGroupFormState formState
    readonly property real windowHeight: Window.height > 0 ? Window.height : 800

    objectName: "customerGroupMembersCard"
    title: "Membres du groupe"
    titleFigure: " (" + formState.memberCount + ")"
    icon: ZvIcons.solid(0xF0C0)
    trailing: Component {
        Row {
            spacing: 8
            ZvSearchBar {
                objectName: "customerGroupMemberFilter"
                visible: root.formState.showsMemberFilter
                width: visible ? 160 : 0
                height: 34
                debounce: 0
                placeholder: qsTr("Filtrer…")
                onChanged: (text) => root.formState.memberFilter = text
                ZvTooltip { text: qsTr("Filtrer les membres affichés") }
            }
            ZvButton {
                objectName: "customerGroupAddMember"
                label: qsTr("Ajouter un client")
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0x2B)
                onClicked: root.formState.addMembers()
                ZvTooltip { text: qsTr("Rattacher un client à ce groupe") }
            }
        }
    }

    Item {
        width: parent.width
        implicitHeight: !root.formState.membersKnown ? 120 : root.formState.noMembers ? empty.implicitHeight : Math.max(240, Math.min(root.windowHeight * 0.6, list.contentHeight))

        ZvSpinner {
            anchors.centerIn: parent
            visible: !root.formState.membersKnown && root.formState.membersLoading
        }
        ZvEmptyState {
            id: empty
            objectName: "customerGroupNoMembers"
            width: parent.width
            compact: true
            visible: root.formState.noMembers
            icon: ZvIcons.solid(0xF500)
            title: "Aucun membre dans ce groupe"
        }
        ZvListView {
            id: list
            objectName: "customerGroupMembers"
            anchors.fill: parent
            visible: root.formState.membersKnown && !empty.visible
            clip: true
            model: root.formState.members
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: ZvScrollBar { }
            delegate: Rectangle {
                id: memberRow
                required property var modelData
                required property int index
                readonly property bool removing: root.formState.removing.indexOf(modelData.id) >= 0
                width: ListView.view.width
                height: 56
                color: rowHover.hovered ? ZvTheme.hover : "transparent"
                opacity: removing ? 0.4 : 1
                Behavior on opacity { NumberAnimation { duration: 200 } }
                HoverHandler { id: rowHover }
                Rectangle { visible: memberRow.index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                CustomerGroupMemberAvatar {
                    id: avatar
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    member: memberRow.modelData
                }
                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 10
                    anchors.right: removeButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    ZvLabel {
                        width: parent.width
                        text: memberRow.modelData.name
                        textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    ZvLabel {
                        readonly property string meta: CustomerGroupsUi.memberMeta(memberRow.modelData, true)
                        visible: meta.length > 0
                        width: parent.width
                        text: meta
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                ZvIconButton {
                    id: removeButton
                    objectName: "customerGroupRemoveMember"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    size: 30
                    icon: ZvIcons.solid(0xF00D)
                    tooltip: qsTr("Retirer du groupe")
                    enabled: !memberRow.removing
                    onClicked: root.formState.removeMember(memberRow.modelData.id)
                }
            }
        }
    }
}
