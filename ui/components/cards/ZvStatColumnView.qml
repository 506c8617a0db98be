import QtQuick
import Orvantis.Ui

// The content of one ZvStatBlock cell: icon and label in capitals (and the trailing component),
// the counted value, the detail rows and the note.
Column {
    id: view
    property QtObject column
    readonly property color valueColor: column && column.valueColor !== undefined ? column.valueColor : "white"

    Row {
        width: parent.width
        spacing: 8
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: view.column ? view.column.icon : null
            size: 13
            color: "#E6FFFFFF"
        }
        ZvLabel {
            objectName: "statColumnLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, Math.min(implicitWidth, parent.width - 13 - 8 - (trailing.active ? trailing.width + 8 : 0)))
            text: view.column ? view.column.label.toUpperCase() : ""
            textStyle: ZvText.upper("#E6FFFFFF", 11, 0.08, 700)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Loader {
            id: trailing
            anchors.verticalCenter: parent.verticalCenter
            active: !!view.column && view.column.trailing !== null
            visible: active
            sourceComponent: view.column ? view.column.trailing : null
        }
    }
    Item { width: 1; height: 10 }
    ZvCountedFigure {
        objectName: "statColumnValue"
        width: parent.width
        valueText: view.column ? view.column.valueText : ""
        numericValue: view.column ? view.column.numericValue : undefined
        formatter: view.column ? view.column.formatter : null
        textStyle: ZvText.statValue(view.valueColor)
    }
    Item { visible: rows.count > 0; width: 1; height: 12 }
    Repeater {
        id: rows
        model: view.column ? view.column.rows : []
        delegate: Item {
            id: statRow
            required property QtObject modelData
            readonly property bool hasIcon: ZvIcons.glyphOf(modelData.icon).valid
            width: view.width
            height: 16 + 6
            ZvIcon {
                id: rowIcon
                visible: statRow.hasIcon
                y: 3
                icon: statRow.modelData.icon
                size: 10
                color: "#BFFFFFFF"
            }
            ZvLabel {
                objectName: "statRowLabel"
                x: statRow.hasIcon ? 15 : 0
                width: Math.max(0, rowValue.x - x - 8)
                height: 16
                text: statRow.modelData.label
                textStyle: ZvText.sans("#CCFFFFFF", 12, 400, 16 / 12)
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            ZvCountedFigure {
                id: rowValue
                objectName: "statRowValue"
                x: statRow.width - width
                height: 16
                valueText: statRow.modelData.valueText
                numericValue: statRow.modelData.numericValue
                formatter: statRow.modelData.formatter
                textStyle: ZvText.sans(statRow.modelData.valueColor !== undefined ? statRow.modelData.valueColor : "white", 12, 700, 16 / 12)
            }
        }
    }
    ZvLabel {
        objectName: "statColumnNote"
        visible: !!view.column && view.column.note.length > 0
        width: parent.width
        text: view.column ? view.column.note : ""
        textStyle: ZvText.xs("#B3FFFFFF")
        wrapMode: Text.Wrap
    }
}
