import QtQuick
import Orvantis.Ui

// The panel of a dropdown menu: its entries in a vertical scroll view, stretched to the width.
ZvPopoverPanel {
    id: menu

    property var entries: []

    objectName: "menuPanel"
    padding: 6
    radius: 20
    implicitHeight: column.height + 2 * padding

    Flickable {
        id: flick
        width: menu.contentWidth
        height: menu.contentHeight
        contentWidth: width
        contentHeight: column.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: flick.width

            Repeater {
                model: menu.entries
                delegate: Loader {
                    id: entryLoader
                    required property var modelData
                    width: column.width
                    sourceComponent: {
                        switch (modelData.kind) {
                        case ZvMenuEntry.Item:
                            return rowComponent;
                        case ZvMenuEntry.Section:
                            return sectionComponent;
                        case ZvMenuEntry.Divider:
                            return dividerComponent;
                        default:
                            return customComponent;
                        }
                    }

                    Component {
                        id: rowComponent
                        ZvMenuRow {
                            item: entryLoader.modelData
                        }
                    }
                    Component {
                        id: sectionComponent
                        Item {
                            implicitHeight: sectionLabel.height + 6 + 4
                            ZvLabel {
                                id: sectionLabel
                                objectName: "menuSection"
                                x: 8
                                y: 6
                                width: parent.width - 16
                                text: qsTr(entryLoader.modelData.label).toUpperCase()
                                textStyle: ZvText.upper("#818CF8", 9, 0.08)
                                elide: Text.ElideRight
                            }
                        }
                    }
                    Component {
                        id: dividerComponent
                        Item {
                            objectName: "menuDivider"
                            implicitHeight: 11
                            Rectangle {
                                y: 5
                                width: parent.width
                                height: 1
                                color: ZvTheme.divider
                            }
                        }
                    }
                    Component {
                        id: customComponent
                        ZvComponentSlot {
                            component: entryLoader.modelData.component
                        }
                    }
                }
            }
        }
    }
}
