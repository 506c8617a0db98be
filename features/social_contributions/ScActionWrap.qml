import QtQuick

// Lays its shown children out in their order, left to right, on lines as wide as itself, each line ending at the
// right edge; a child that does not fit on the line starts the next one.
Item {
    id: root

    property real spacing: 2
    property real contentHeight: 0
    property var watched: []

    implicitHeight: contentHeight

    function relayout() {
        const lines = [];
        let line = [];
        let used = 0;
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (!child.visible)
                continue;
            if (line.length > 0 && used + spacing + child.width > width) {
                lines.push({ items: line, used: used });
                line = [];
                used = 0;
            }
            used = line.length > 0 ? used + spacing + child.width : child.width;
            line.push(child);
        }
        if (line.length > 0)
            lines.push({ items: line, used: used });
        let y = 0;
        for (const l of lines) {
            let x = width - l.used;
            let height = 0;
            for (const child of l.items) {
                child.x = x;
                child.y = y;
                x += child.width + spacing;
                height = Math.max(height, child.height);
            }
            y += height + spacing;
        }
        contentHeight = lines.length > 0 ? y - spacing : 0;
    }
    function watch() {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
            if (watched.indexOf(child) >= 0)
                continue;
            watched.push(child);
            child.visibleChanged.connect(root.relayout);
            child.widthChanged.connect(root.relayout);
            child.heightChanged.connect(root.relayout);
        }
        relayout();
    }

    onWidthChanged: relayout()
    onChildrenChanged: watch()
    Component.onCompleted: watch()
}
