import QtQuick
import Orvantis.Ui

// A dashboard card of a short list: the header (icon, title, total, link), then the body when
// given, else the rows (scrolling inside the card beyond maxHeight, a divider between two rows),
// else the empty component, else nothing. Rows, total, empty and body are components.
ZvCard {
    id: root

    property var icon: null
    property string title
    property Component total: null
    property string linkLabel
    property var rows: []
    property Component empty: null
    property real maxHeight: 300
    property Component body: null

    signal linkTapped()

    readonly property int rowCount: rows ? rows.length : 0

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
                    model: root.body === null ? root.rowCount : 0

                    Column {
                        required property int index
                        width: rowColumn.width

                        Rectangle {
                            objectName: "listCardDivider"
                            visible: index > 0
                            width: parent.width
                            height: 1
                            color: ZvTheme.divider
                        }
                        Loader {
                            objectName: "listCardRow"
                            width: parent.width
                            sourceComponent: root.rows[index]
                        }
                    }
                }
            }
        }
    }
}
