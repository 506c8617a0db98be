import QtQuick
import Orvantis.Ui

// The floating menu of GlassDropdown: an optional search field (which takes the keyboard focus
// when the menu opens) above the rows that pass the search, at most 260 high, on a near-opaque dark
// violet panel. The current row is tinted violet, a hovered row more lightly. "Aucun résultat"
// when no row passes. Tapping a row raises picked(value).
Rectangle {
    id: root

    property var items: []
    property var value
    property bool searchable: false
    property string searchHint: "Rechercher..."
    property var styleOf: function (size, color, weight) { return ZvText.poppins(size, color, 0, 0, weight === undefined ? 400 : weight); }
    property Component rowLeading: null
    property string search: ""

    readonly property var visibleRows: ZvAuthKit.visibleRows(items, search)
    readonly property int currentIndex: ZvAuthKit.indexOfValue(items, value)

    signal picked(var value)

    objectName: "glassMenu"
    color: "#FA1E143C"
    radius: 12
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)
    implicitHeight: Math.min(260, column.implicitHeight)
    clip: true

    Column {
        id: column
        width: parent.width

        Item {
            visible: root.searchable
            width: parent.width
            height: 48

            Rectangle {
                anchors.fill: parent
                anchors.margins: 6
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.08)
                border.width: 1
                border.color: Qt.rgba(1, 1, 1, 0.15)

                ZvIcon {
                    id: searchIcon
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "fa-solid fa-magnifying-glass"
                    size: 13
                    color: Qt.rgba(1, 1, 1, 0.5)
                }
                TextInput {
                    id: searchInput
                    objectName: "glassMenuSearch"
                    activeFocusOnTab: true
                    anchors.left: searchIcon.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    font.family: root.styleOf(14, "white").family
                    font.pixelSize: 14
                    color: "white"
                    selectByMouse: true
                    selectionColor: Qt.rgba(0.55, 0.36, 0.96, 0.6)
                    cursorDelegate: Rectangle {
                        width: 1
                        color: "white"
                        visible: searchInput.cursorVisible
                    }
                    onTextChanged: root.search = text
                    Component.onCompleted: {
                        if (root.searchable)
                            forceActiveFocus();
                    }
                }
                ZvLabel {
                    anchors.fill: searchInput
                    visible: searchInput.text.length === 0
                    text: qsTr(root.searchHint)
                    textStyle: root.styleOf(14, Qt.rgba(1, 1, 1, 0.5))
                    elide: Text.ElideRight
                }
            }
        }

        ZvListView {
            id: list
            objectName: "glassMenuList"
            visible: count > 0
            width: parent.width
            height: Math.min(contentHeight, 260 - (root.searchable ? 48 : 0))
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.visibleRows
            interactive: contentHeight > height

            delegate: Item {
                id: row
                required property int modelData
                readonly property var entry: root.items[modelData]
                readonly property bool current: modelData === root.currentIndex
                objectName: "glassMenuRow"
                width: ListView.view.width
                height: 40

                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    radius: 6
                    color: row.current ? Qt.rgba(0.486, 0.227, 0.929, 0.25) : (rowHover.hovered ? Qt.rgba(0.486, 0.227, 0.929, 0.15) : "transparent")
                }
                Row {
                    x: 12
                    width: parent.width - 24
                    height: parent.height
                    spacing: 10

                    Loader {
                        id: leading
                        anchors.verticalCenter: parent.verticalCenter
                        active: sourceComponent !== null
                        visible: active
                        sourceComponent: root.rowLeading ? root.rowLeading : (row.entry.leading ? row.entry.leading : null)
                        onLoaded: {
                            if (root.rowLeading && item.hasOwnProperty("entry"))
                                item.entry = row.entry;
                        }
                    }
                    ZvLabel {
                        id: shortLabel
                        visible: !root.rowLeading && !!row.entry.shortLabel
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        text: row.entry.shortLabel ? row.entry.shortLabel : ""
                        textStyle: root.styleOf(13, "white", 700)
                        elide: Text.ElideRight
                    }
                    ZvLabel {
                        objectName: "glassMenuRowLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - (leading.visible ? leading.width + 10 : 0) - (shortLabel.visible ? shortLabel.width + 10 : 0)
                        text: row.entry.label
                        textStyle: root.styleOf(14, shortLabel.visible ? Qt.rgba(1, 1, 1, 0.7) : "white")
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                ZvHover {
                    id: rowHover
                    anchors.fill: parent
                    onTapped: { root.picked(row.entry.value); }
                }
            }
        }

        Item {
            visible: list.count === 0
            width: parent.width
            height: 44

            ZvLabel {
                objectName: "glassMenuEmpty"
                anchors.centerIn: parent
                text: qsTr("Aucun résultat")
                textStyle: root.styleOf(13, Qt.rgba(1, 1, 1, 0.5))
            }
        }
    }
}
