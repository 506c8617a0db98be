import QtQuick
import Orvantis.Ui

// A wrapping row of components, as wide as its widest line up to maxWidth: spacing apart in a line
// (8 unless set) and runSpacing between lines (the spacing unless set). Lines start at the left, or
// end at the right with alignEnd; a line's items are centred on it, or set at its top without
// centreLines. An item is never wider than maxWidth; items of no width take no place.
Item {
    id: row

    property var components: []
    property real maxWidth: 10000
    property real spacing: 8
    property real runSpacing: spacing
    property bool alignEnd: false
    property bool centreLines: true

    property real _width: 0
    property real _height: 0

    implicitWidth: _width
    implicitHeight: _height
    width: _width
    height: _height

    function relayout() {
        const items = [];
        for (let i = 0; i < slots.count; ++i) {
            const s = slots.itemAt(i);
            if (s && s.implicitWidth > 0)
                items.push(s);
        }
        const lines = [];
        let line = [];
        let lineWidth = 0;
        let widest = 0;
        for (const s of items) {
            const w = Math.min(s.implicitWidth, maxWidth);
            if (line.length > 0 && lineWidth + spacing + w > maxWidth) {
                lines.push({ items: line, width: lineWidth });
                line = [];
                lineWidth = 0;
            }
            lineWidth += (line.length > 0 ? spacing : 0) + w;
            widest = Math.max(widest, lineWidth);
            line.push(s);
        }
        if (line.length > 0)
            lines.push({ items: line, width: lineWidth });
        let y = 0;
        for (let l = 0; l < lines.length; ++l) {
            let lineHeight = 0;
            for (const s of lines[l].items)
                lineHeight = Math.max(lineHeight, s.implicitHeight);
            let x = alignEnd ? widest - lines[l].width : 0;
            for (const s of lines[l].items) {
                s.width = Math.min(s.implicitWidth, maxWidth);
                s.x = x;
                s.y = centreLines ? y + (lineHeight - s.implicitHeight) / 2 : y;
                x += s.width + spacing;
            }
            y += lineHeight + (l + 1 < lines.length ? runSpacing : 0);
        }
        _width = widest;
        _height = y;
    }

    onMaxWidthChanged: relayout()
    onSpacingChanged: relayout()
    onRunSpacingChanged: relayout()
    onAlignEndChanged: relayout()
    onCentreLinesChanged: relayout()

    Repeater {
        id: slots
        model: row.components
        delegate: ZvComponentSlot {
            required property var modelData
            component: modelData
            fillWidth: false
            height: implicitHeight
            onImplicitWidthChanged: row.relayout()
            onImplicitHeightChanged: row.relayout()
        }
        onCountChanged: row.relayout()
    }
}
