import QtQuick
import Orvantis.Ui

// The vertical navigation of the settings and profile pages: an optional header (16 around it)
// over a divider, then, 12 around, the entries in order. A header entry shows its label in
// capitals and is not tappable; any other entry is a ZvSettingsNavItem, selected when its key is
// selectedKey, and a tap on it reports its key through entrySelected(key). Entries are
// ZvSettingsNavEntry objects; labels come translated.
Item {
    id: root

    property list<QtObject> entries
    property string selectedKey
    property Component header: null
    property real inset: 12

    signal entrySelected(string key)

    objectName: "settingsNav"
    implicitWidth: 240
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width

        Item {
            visible: root.header !== null
            width: parent.width
            height: visible ? headerSlot.implicitHeight + 32 : 0
            ZvComponentSlot {
                id: headerSlot
                objectName: "settingsNavHeader"
                x: 16
                y: 16
                width: parent.width - 32
                component: root.header
            }
        }
        Rectangle {
            objectName: "settingsNavDivider"
            visible: root.header !== null
            width: parent.width
            height: 1
            color: ZvTheme.divider
        }
        Column {
            x: root.inset
            width: parent.width - 2 * root.inset
            topPadding: root.inset
            bottomPadding: root.inset

            Repeater {
                model: root.entries
                delegate: Loader {
                    id: entry
                    required property var modelData
                    width: parent ? parent.width : 0
                    sourceComponent: modelData.header ? headerComponent : itemComponent

                    Component {
                        id: headerComponent
                        ZvLabel {
                            objectName: "settingsNavSection"
                            leftPadding: 10
                            topPadding: 16
                            rightPadding: 10
                            bottomPadding: 8
                            text: String(entry.modelData.label).toUpperCase()
                            textStyle: ZvText.sans("#FF818CF8", 10, 700, 1.3, 1.0)
                            elide: Text.ElideRight
                        }
                    }
                    Component {
                        id: itemComponent
                        ZvSettingsNavItem {
                            label: entry.modelData.label
                            icon: entry.modelData.icon ?? null
                            iconColor: entry.modelData.color ?? null
                            selected: root.selectedKey.length > 0 && entry.modelData.key === root.selectedKey
                            onTapped: root.entrySelected(entry.modelData.key)
                        }
                    }
                }
            }
        }
    }
}
