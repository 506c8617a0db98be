import QtQuick
import Orvantis.Ui

// The content of the multi-selection menu: "Sélection rapide" with its reset link, the quick
// tiles, "Tout sélectionner", then the actions two a row.
Column {
    id: root

    property alias tiles: tileRow.data
    property alias actions: actionGrid.data
    signal selectAllRequested
    signal resetRequested

    padding: 12
    spacing: 10

    Item {
        width: root.width - 24
        height: 20
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Sélection rapide"); textStyle: ZvText.s13(ZvTheme.textPrimary, 600) }
        ZvLink {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Reinitialiser")
            onClicked: root.resetRequested()
        }
    }
    Rectangle { width: root.width - 24; height: 1; color: ZvTheme.divider }
    Row {
        id: tileRow
        width: root.width - 24
        spacing: 8
        visible: children.length > 0
        onChildrenChanged: { for (let i = 0; i < children.length; ++i) children[i].width = Qt.binding(() => (tileRow.width - 8 * (tileRow.children.length - 1)) / tileRow.children.length); }
    }
    Rectangle {
        objectName: "multiSelectAll"
        width: root.width - 24
        height: 36
        radius: 10
        color: Qt.rgba(0x3A / 255, 0x0F / 255, 0x65 / 255, allHover.hovered ? 0.10 : 0.05)
        Row {
            anchors.centerIn: parent
            spacing: 6
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF0AE); size: 12; color: ZvTheme.accent }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Tout sélectionner"); textStyle: ZvText.s13(ZvTheme.accent, 600) }
        }
        ZvHover { id: allHover; anchors.fill: parent; onTapped: root.selectAllRequested() }
    }
    Rectangle { width: root.width - 24; height: 1; color: ZvTheme.divider }
    ZvUpperText { text: qsTr("Actions") }
    Grid {
        id: actionGrid
        width: root.width - 24
        columns: 2
        spacing: 8
        onChildrenChanged: { for (let i = 0; i < children.length; ++i) children[i].width = Qt.binding(() => (actionGrid.width - 8) / 2); }
    }
}
