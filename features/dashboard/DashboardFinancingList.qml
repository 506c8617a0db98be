import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The financing cards' list: rows one under another in a rounded border, at most 320 px high, scrolling beyond.
Rectangle {
    id: root

    property var rows: []
    // The page state the rows navigate through.
    property QtObject pageState: null
    property var subtitleOf: row => row.subtitle ?? ""

    objectName: "financingList"
    implicitHeight: Math.min(320, column.implicitHeight + 2)
    radius: 12
    color: "transparent"
    border.color: ZvTheme.border
    clip: true

    Flickable {
        anchors.fill: parent
        anchors.margins: 1
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        Column {
            id: column
            width: parent.width
            Repeater {
                model: root.rows
                Column {
                    required property var modelData
                    required property int index
                    width: column.width
                    Rectangle {
                        visible: index > 0
                        width: parent.width
                        height: 1
                        color: ZvTheme.divider
                    }
                    DashboardFinancingRow {
                        pageState: root.pageState
                        width: parent.width
                        row: modelData
                        subtitle: root.subtitleOf(modelData)
                    }
                }
            }
        }
    }
}
