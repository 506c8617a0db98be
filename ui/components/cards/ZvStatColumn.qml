import QtQml

// One figure column of a ZvStatBlock: icon, label (shown in capitals), main value, detail rows
// (ZvStatRow), optional value colour, note and trailing component.
QtObject {
    property var icon: null
    property string label
    property string valueText
    property list<QtObject> rows
    property var valueColor
    property string note
    property var numericValue
    property var formatter: null
    property Component trailing: null
}
