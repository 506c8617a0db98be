import QtQuick
import QtQuick.Controls.Basic as Controls
import QtQuick.Window
import Orvantis.Ui
import Orvantis.CustomerGroups

// The body of the "Choisir une icône" modal: the keyword field and the grid of the group icons;
// a tap closes the modal with the icon's class text.
Column {
    id: root

    property string currentClass
    property string query
    readonly property string currentName: CustomerGroupIcons.nameOf(currentClass)
    readonly property var entries: CustomerGroupIcons.matching(query)
    readonly property real windowHeight: Window.height > 0 ? Window.height : 800
    readonly property int columns: width >= 520 ? 10 : 8

    objectName: "customerGroupIconPicker"
    width: parent ? parent.width : 600
    spacing: 12

    ZvSearchBar {
        objectName: "customerGroupIconSearch"
        width: parent.width
        height: 44
        autofocus: true
        debounce: 0
        placeholder: qsTr("Rechercher (ex: user, cart, star...)")
        onTextChanged: root.query = text
    }

    Item {
        width: parent.width
        height: Math.max(220, root.windowHeight / 2)

        ZvLabel {
            objectName: "customerGroupIconNone"
            anchors.centerIn: parent
            visible: root.entries.length === 0
            text: qsTr("Aucune icône trouvée")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        GridView {
            id: grid
            objectName: "customerGroupIconGrid"
            anchors.fill: parent
            visible: root.entries.length > 0
            clip: true
            model: root.entries
            cellWidth: Math.floor(width / root.columns)
            cellHeight: cellWidth
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: ZvScrollBar { }
            delegate: Item {
                id: cell
                required property var modelData
                readonly property bool current: modelData.name === root.currentName
                width: grid.cellWidth
                height: grid.cellHeight
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: 8
                    color: cell.current || cellHover.hovered ? (ZvTheme.isDark ? "#332E3A8C" : "#FFEEF2FF") : "transparent"
                    border.width: cell.current ? 2 : 0
                    border.color: "#818CF8"
                    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                    ZvIcon {
                        anchors.centerIn: parent
                        icon: cell.modelData.glyph
                        size: 16
                        color: ZvTheme.textSecondary
                    }
                }
                ZvHover { id: cellHover; anchors.fill: parent; anchors.margins: 3; focusRadius: 8; onTapped: ZvOverlay.close(CustomerGroupIcons.classOf(cell.modelData.name)) }
                ZvTooltip { text: "fa-" + cell.modelData.name }
            }
        }
    }
}
