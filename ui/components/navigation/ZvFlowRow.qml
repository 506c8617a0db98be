import QtQuick
import Orvantis.Ui

// A wrapping row of components, 8 apart horizontally and between lines, as wide as its content up
// to maxWidth; each line's items are centred vertically on the line.
Item {
    id: row

    property var components: []
    property real maxWidth: 10000
    property real spacing: 8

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
                lines.push(line);
                line = [];
                lineWidth = 0;
            }
            lineWidth += (line.length > 0 ? spacing : 0) + w;
            widest = Math.max(widest, lineWidth);
            line.push(s);
        }
        if (line.length > 0)
            lines.push(line);
        let y = 0;
        for (let l = 0; l < lines.length; ++l) {
            let lineHeight = 0;
            for (const s of lines[l])
                lineHeight = Math.max(lineHeight, s.implicitHeight);
            let x = 0;
            for (const s of lines[l]) {
                s.width = Math.min(s.implicitWidth, maxWidth);
                s.x = x;
                s.y = y + (lineHeight - s.implicitHeight) / 2;
                x += s.width + spacing;
            }
            y += lineHeight + (l + 1 < lines.length ? spacing : 0);
        }
        _width = widest;
        _height = y;
    }

    onMaxWidthChanged: relayout()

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
