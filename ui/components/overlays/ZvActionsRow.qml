import QtQuick
import Orvantis.Ui

// A wrapping row of action components aligned to the end: 12 between actions, 8 between lines.
Item {
    id: row

    property var actions: []
    property real spacing: 12
    property real runSpacing: 8

    implicitHeight: _height
    property real _height: 0

    function relayout() {
        const items = [];
        for (let i = 0; i < slots.count; ++i) {
            const s = slots.itemAt(i);
            if (s && s.implicitWidth > 0)
                items.push(s);
        }
        let lines = [];
        let line = [];
        let lineWidth = 0;
        for (const s of items) {
            const w = Math.min(s.implicitWidth, row.width);
            if (line.length > 0 && lineWidth + spacing + w > row.width) {
                lines.push({ items: line, width: lineWidth });
                line = [];
                lineWidth = 0;
            }
            lineWidth += (line.length > 0 ? spacing : 0) + w;
            line.push(s);
        }
        if (line.length > 0)
            lines.push({ items: line, width: lineWidth });
        let y = 0;
        for (let l = 0; l < lines.length; ++l) {
            let x = row.width - lines[l].width;
            let lineHeight = 0;
            for (const s of lines[l].items) {
                s.x = x;
                s.y = y;
                s.width = Math.min(s.implicitWidth, row.width);
                x += s.width + spacing;
                lineHeight = Math.max(lineHeight, s.implicitHeight);
            }
            y += lineHeight + (l + 1 < lines.length ? runSpacing : 0);
        }
        _height = y;
    }

    onWidthChanged: relayout()

    Repeater {
        id: slots
        model: row.actions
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
