import QtQml

// One detail line of a ZvStatColumn: label, value (counted like the column's), optional icon and
// value colour (white when not set).
QtObject {
    property string label
    property string valueText
    property var icon: null
    property var valueColor
    property var numericValue
    property var formatter: null
}
