import QtQuick
import Orvantis.Ui

// A dashboard card of a short list: the header (icon, title, total, link), then the body when
// given, else the rows (scrolling inside the card beyond maxHeight, a divider between two rows),
// else the empty component, else nothing. Rows, total, empty and body are components. Rows from
// data: a model (a list model, an array or a count) and a delegate whose root declares index and modelData.
ZvCard {
    id: root

    property var icon: null
    property string title
    property Component total: null
    property string linkLabel
    property var rows: []
    property var model: null
    property Component delegate: null
    property Component empty: null
    property real maxHeight: 300
    property Component body: null

    signal linkTapped()

    readonly property int rowCount: rowRepeater.count

    padding: 0
    radius: 20
    clipContent: true

    Column {
        ZvListCardHeader {
            objectName: "listCardHeader"
            width: parent.width
            icon: root.icon
            title: root.title
            total: root.total
            linkLabel: root.linkLabel
            onLinkTapped: root.linkTapped()
        }

        Loader {
            objectName: "listCardBody"
            width: parent.width
            active: root.body !== null
            visible: active
            sourceComponent: root.body
        }

        Loader {
            objectName: "listCardEmpty"
            width: parent.width
            active: root.body === null && root.rowCount === 0 && root.empty !== null
            visible: active
            sourceComponent: root.empty
        }

        Flickable {
            id: list
            objectName: "listCardRows"
            visible: root.body === null && root.rowCount > 0
            width: parent.width
            height: visible ? Math.min(rowColumn.height, root.maxHeight) : 0
            contentHeight: rowColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            Column {
                id: rowColumn
                width: list.width

                Repeater {
                    id: rowRepeater
                    model: root.body !== null ? 0 : (root.delegate !== null ? root.model : (root.rows ? root.rows : []))

                    Column {
                        id: entry
                        required property int index
                        required property var modelData
                        width: rowColumn.width

                        Rectangle {
                            objectName: "listCardDivider"
                            visible: index > 0
                            width: parent.width
                            height: 1
                            color: ZvTheme.divider
                        }
                        Item {
                            id: slot
                            objectName: "listCardRow"
                            property Item row: null
                            width: parent.width
                            height: row ? row.height : 0
                        }

                        // A row whose value changes in the model keeps its delegate, which takes the new value.
                        onIndexChanged: if (slot.row && root.delegate !== null) slot.row.index = entry.index
                        onModelDataChanged: if (slot.row && root.delegate !== null) slot.row.modelData = entry.modelData

                        Component.onCompleted: {
                            const fromModel = root.delegate !== null
                            const component = fromModel ? root.delegate : entry.modelData
                            if (!component)
                                return
                            const fields = { width: Qt.binding(() => slot.width) }
                            if (fromModel) {
                                fields.index = entry.index
                                fields.modelData = entry.modelData
                            }
                            slot.row = component.createObject(slot, fields)
                        }
                    }
                }
            }
        }
    }
}
