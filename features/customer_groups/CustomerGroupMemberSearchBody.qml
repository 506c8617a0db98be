import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Window
import Orvantis.Ui
import Orvantis.CustomerGroups

// The body of the "Ajouter un client" modal: the search field, then the hint, the spinner, "Aucun
// client trouvé" or the customers found, each with its "Ajouter" button.
Column {
    id: root

    property CustomerGroupMemberSearch search: null
    readonly property real windowHeight: Window.height > 0 ? Window.height : 800

    objectName: "customerGroupMemberSearchBody"
    width: parent ? parent.width : 480
    spacing: 12

    ZvSearchBar {
        id: field
        objectName: "customerGroupMemberSearchField"
        width: parent.width
        height: 44
        autofocus: true
        debounce: 0
        placeholder: qsTr("Rechercher par nom, email, société…")
        onTextChanged: if (root.search) root.search.setText(text)
    }

    Item {
        width: parent.width
        height: Math.max(200, Math.min(root.windowHeight / 2, results.contentHeight))

        Column {
            anchors.centerIn: parent
            visible: root.search && root.search.tooShort
            spacing: 8
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF002); size: 20 }
            ZvLabel { objectName: "customerGroupMemberHint"; text: qsTr("Tapez au moins 2 caractères…"); textStyle: ZvText.sm(ZvTheme.textMuted) }
        }
        ZvSpinner {
            anchors.centerIn: parent
            visible: root.search && !root.search.tooShort && root.search.searching && !root.search.hasResults
        }
        ZvLabel {
            objectName: "customerGroupMemberNone"
            anchors.centerIn: parent
            visible: root.search && !root.search.tooShort && root.search.hasResults && root.search.results.empty
            text: qsTr("Aucun client trouvé")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        ZvListView {
            id: results
            objectName: "customerGroupMemberResults"
            anchors.fill: parent
            visible: root.search && !root.search.tooShort && root.search.hasResults
            clip: true
            model: root.search ? root.search.results : []
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: ZvScrollBar { }
            delegate: Rectangle {
                id: resultRow
                required property var modelData
                required property int index
                readonly property bool adding: root.search.adding.indexOf(modelData.id) >= 0
                readonly property bool inOtherGroup: modelData.otherGroupName !== undefined && modelData.otherGroupName !== null && modelData.otherGroupName !== ""
                readonly property color groupColor: CustomerGroupsUi.color(inOtherGroup ? modelData.otherGroupColor : "")
                width: ListView.view.width
                height: 56
                color: rowHover.hovered ? ZvTheme.hover : "transparent"
                HoverHandler { id: rowHover }
                Rectangle { visible: resultRow.index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                CustomerGroupMemberAvatar {
                    id: avatar
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    member: resultRow.modelData
                    muted: true
                }
                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 10
                    anchors.right: addButton.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Row {
                        width: parent.width
                        spacing: 8
                        ZvLabel {
                            width: Math.min(implicitWidth, parent.width - (pill.visible ? pill.width + 8 : 0))
                            text: resultRow.modelData.name
                            textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600)
                            maximumLineCount: 1
                            elide: Text.ElideRight
                        }
                        Rectangle {
                            id: pill
                            objectName: "customerGroupOtherGroup"
                            visible: resultRow.inOtherGroup
                            width: pillRow.implicitWidth + 14
                            height: 20
                            radius: 10
                            color: Qt.rgba(resultRow.groupColor.r, resultRow.groupColor.g, resultRow.groupColor.b, 0.12)
                            Row {
                                id: pillRow
                                anchors.centerIn: parent
                                spacing: 5
                                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: resultRow.groupColor }
                                ZvLabel { text: resultRow.inOtherGroup ? resultRow.modelData.otherGroupName : ""; textStyle: ZvText.sans(resultRow.groupColor, 11, 600) }
                            }
                            ZvTooltip { text: qsTr("Actuellement dans ce groupe : il en sera retiré") }
                        }
                    }
                    ZvLabel {
                        readonly property string meta: CustomerGroupsUi.memberMeta(resultRow.modelData, false)
                        visible: meta.length > 0
                        width: parent.width
                        text: meta
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
                ZvButton {
                    id: addButton
                    objectName: "customerGroupMemberAdd"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Ajouter")
                    size: ZvButtonSize.Sm
                    variant: ZvButtonVariant.Secondary
                    icon: ZvIcons.solid(0x2B)
                    loading: resultRow.adding
                    enabled: !resultRow.adding
                    onClicked: root.search.add(resultRow.modelData.id)
                }
            }
        }
    }
}
