import QtQuick
import Orvantis.Ui

// A row of tabs with an accent underline under the selected one, over a 1 px divider; scrolls
// sideways when wider than its space (scrollable). Keeps no selection: the page passes
// selectedIndex and handles changed(index); when not enabled the tabs are inert. tabs: [{ label,
// icon, count }], labels French.
Item {
    id: root

    property var tabs: []
    property int selectedIndex: 0
    property bool scrollable: true

    signal changed(int index)

    readonly property var items: ZvTabsStyle.tabs(tabs)

    objectName: "underlineTabs"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 1

    Rectangle {
        objectName: "underlineTabsRule"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ZvTheme.divider
    }

    Flickable {
        id: flick
        objectName: "underlineTabsFlick"
        anchors.fill: parent
        contentWidth: row.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: root.scrollable && contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row

            Repeater {
                model: root.items
                delegate: Item {
                    id: tab

                    required property var modelData
                    required property int index
                    readonly property bool selected: ZvTabsStyle.isSelected(index, root.selectedIndex, root.items.length)
                    readonly property zvTabColors colors: ZvTabsStyle.underlineColors(selected, hover.hovered)
                    readonly property bool hasIcon: ZvIcons.glyphOf(modelData.icon).valid

                    objectName: "utab" + index
                    implicitWidth: 28 + line.implicitWidth
                    implicitHeight: 20 + line.implicitHeight + 2
                    width: implicitWidth
                    height: implicitHeight

                    Row {
                        id: line
                        x: 14
                        y: 10
                        spacing: 0
                        ZvIcon {
                            visible: tab.hasIcon
                            anchors.verticalCenter: parent.verticalCenter
                            icon: tab.modelData.icon
                            size: 13
                            color: tab.colors.text
                        }
                        Item {
                            visible: tab.hasIcon
                            width: 7
                            height: 1
                        }
                        ZvLabel {
                            objectName: "utabLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr(tab.modelData.label)
                            textStyle: ZvText.sans(tab.colors.text, 14, tab.selected ? 600 : 500)
                        }
                        Item {
                            visible: tab.modelData.hasCount
                            width: 6
                            height: 1
                        }
                        Rectangle {
                            objectName: "utabCount"
                            visible: tab.modelData.hasCount
                            anchors.verticalCenter: parent.verticalCenter
                            width: count.implicitWidth + 12
                            height: count.implicitHeight + 2
                            radius: height / 2
                            color: tab.colors.countBackground
                            ZvLabel {
                                id: count
                                anchors.centerIn: parent
                                text: String(tab.modelData.count)
                                textStyle: ZvText.sans(tab.colors.countText, 10, 600)
                            }
                        }
                    }

                    Rectangle {
                        objectName: "utabLine"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: tab.colors.border
                    }

                    ZvHover {
                        id: hover
                        anchors.fill: parent
                        active: root.enabled
                        onTapped: root.changed(tab.index)
                    }
                }
            }
        }
    }
}
