import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The actions at the end of a line: the advanced drawer button (product lines), the options menu and
// the delete button. None of them moves the focus.
Row {
    id: root

    property DocumentFormController controller: null
    property LineDraft line: null
    property int index: 0
    property bool drawerButton: true
    property string deleteTooltip: qsTr("Supprimer la ligne")

    objectName: "lineActions"
    spacing: 2

    Rectangle {
        id: drawer
        objectName: "lineDrawerButton"
        readonly property bool open: root.line && root.line.advancedOpen
        visible: root.drawerButton
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: 6
        color: open ? ZvTheme.accentSoft : (drawerHover.hovered ? ZvTheme.hover : "transparent")
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        ZvIcon {
            anchors.centerIn: parent
            icon: drawer.open ? "visibility_off" : "visibility"
            size: 15
            color: drawer.open ? ZvTheme.accent : ZvTheme.textMuted
        }
        Rectangle {
            objectName: "lineDrawerDot"
            visible: !drawer.open && root.line !== null && root.line.hasAdvancedData
            x: parent.width - 7
            y: 1
            width: 6
            height: 6
            radius: 3
            color: ZvTheme.accent
        }
        ZvHover { id: drawerHover; anchors.fill: parent; focusRadius: 6; onTapped: root.controller.toggleAdvanced(root.line) }
        ZvTooltip { text: drawer.open ? qsTr("Masquer les champs avancés") : qsTr("Champs avancés : code PCMN, prix d'achat, note, masquer sur le PDF") }
    }
    ZvDropdownMenu {
        id: menu
        anchors.verticalCenter: parent.verticalCenter
        menuWidth: 220
        entries: [
            ZvMenuItem { label: qsTr("Dupliquer la ligne"); icon: "fa-regular fa-copy"; onTriggered: root.controller.duplicateLine(root.line) },
            ZvMenuItem { label: qsTr("Insérer une ligne au-dessus"); icon: "fa-solid fa-arrow-up"; onTriggered: root.controller.addLine(LineDraft.Product, root.index) },
            ZvMenuItem { label: qsTr("Insérer un saut de page après"); icon: "fa-solid fa-scissors"; onTriggered: root.controller.addLine(LineDraft.PageBreak, root.index + 1) },
            ZvMenuItem { label: qsTr("Insérer un titre après"); icon: ZvIcons.solid(0xF1DC); onTriggered: root.controller.addLine(LineDraft.Section, root.index + 1) },
            ZvMenuDivider {},
            ZvMenuItem { label: qsTr("Supprimer"); icon: "fa-regular fa-trash-can"; danger: true; onTriggered: root.controller.removeLine(root.line) }
        ]
        ZvIconButton {
            objectName: "lineOptionsButton"
            size: 22
            iconSize: 13
            icon: ZvIcons.solid(0xF142)
            tooltip: qsTr("Options")
            onClicked: menu.open()
        }
    }
    ZvIconButton {
        objectName: "lineDeleteButton"
        anchors.verticalCenter: parent.verticalCenter
        size: 22
        iconSize: 12
        icon: "fa-regular fa-trash-can"
        iconColor: "#FFEF4444"
        hoverIconColor: "#FFDC2626"
        tooltip: root.deleteTooltip
        onClicked: root.controller.removeLine(root.line)
    }
}
