import QtQuick

// Children in equal columns, wrapping: `columnsFor(width)` gives the count (held within 1..12); a child takes
// `spanWidth(span)`, its span held within 1..columns.
Flow {
    id: root

    property var columnsFor: (w) => 1
    readonly property int columns: Math.max(1, Math.min(12, Math.floor(columnsFor(width))))
    readonly property real columnWidth: (width - spacing * (columns - 1)) / columns

    function spanWidth(span) {
        const s = Math.max(1, Math.min(columns, span || 1));
        return columnWidth * s + spacing * (s - 1);
    }
}
