import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Shapes
import Orvantis.Ui

// One laid-out block of a legal document, drawn after its kind; nested blocks draw themselves the
// same way. The width comes from the parent; implicitWidth is the block's natural width.
Item {
    id: block

    property var node: ({ kind: "empty" })
    property var view: null

    readonly property string kind: node && node.kind ? node.kind : "empty"

    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        width: block.width
        sourceComponent: {
            switch (block.kind) {
            case "stack": return stackComponent;
            case "paragraph": return paragraphComponent;
            case "flow": return flowComponent;
            case "box": return boxComponent;
            case "row": return rowComponent;
            case "column": return columnComponent;
            case "table": return tableComponent;
            case "item": return itemComponent;
            case "rule": return ruleComponent;
            case "image": return imageComponent;
            case "keyed": return keyedComponent;
            default: return emptyComponent;
            }
        }
    }

    Component {
        id: emptyComponent
        Item {
            implicitWidth: block.node.width || 0
            implicitHeight: block.node.height || 0
        }
    }

    Component {
        id: stackComponent
        Column {
            id: stack
            width: block.width
            Repeater {
                model: block.node.children
                Item {
                    required property var modelData
                    required property int index
                    width: stack.width
                    implicitWidth: child.implicitWidth
                    height: child.y + child.implicitHeight
                    LegalHtmlChild {
                        id: child
                        y: block.node.gaps[index]
                        width: parent.width
                        node: modelData
                        view: block.view
                    }
                }
            }
        }
    }

    Component {
        id: paragraphComponent
        // Selectable, with a copy menu. The markup is the builder's own (escaped text and the tags it
        // adds), so the rich-text reader never sees the document's HTML.
        Item {
            id: paragraphBox
            width: block.width
            // The editor's implicit width is its text's natural one, unwrapped.
            implicitWidth: paragraph.implicitWidth
            implicitHeight: paragraph.implicitHeight
            TextEdit {
                id: paragraph
                width: paragraphBox.width
                readOnly: true
                selectByMouse: true
                persistentSelection: false
                activeFocusOnPress: true
                text: "<div style=\"line-height:" + Math.round((block.node.lineHeight > 0 ? block.node.lineHeight / 1.2 : 1) * 100) + "%\">"
                    + String(block.node.text).replace(/<a href=/g, "<a style=\"color:" + (block.node.linkColor || block.node.color) + "\" href=") + "</div>"
                textFormat: TextEdit.RichText
                wrapMode: block.node.nowrap ? TextEdit.NoWrap : TextEdit.Wrap
                color: block.node.color
                selectionColor: Qt.alpha(ZvTheme.accent, 0.3)
                selectedTextColor: color
                font.family: block.node.family
                font.pixelSize: block.node.size
                font.weight: block.node.weight
                font.italic: block.node.italic
                font.letterSpacing: block.node.letterSpacing
                horizontalAlignment: block.node.align === "right" ? TextEdit.AlignRight : block.node.align === "center" ? TextEdit.AlignHCenter
                    : block.node.align === "justify" ? TextEdit.AlignJustify : TextEdit.AlignLeft
                onLinkActivated: link => {
                    if (block.view)
                        block.view.activate(link);
                }
                HoverHandler {
                    cursorShape: paragraph.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: {
                        // The menu is made on the first right click: a long document has thousands of paragraphs.
                        if (!paragraph.copyMenu)
                            paragraph.copyMenu = copyMenuComponent.createObject(paragraph);
                        paragraph.copyMenu.popup();
                    }
                }
                property var copyMenu: null
                Component {
                    id: copyMenuComponent
                    Basic.Menu {
                        objectName: "legalCopyMenu"
                        Basic.MenuItem {
                            objectName: "legalCopy"
                            text: qsTr("Copier")
                            enabled: paragraph.selectedText.length > 0
                            onTriggered: paragraph.copy()
                        }
                        Basic.MenuItem {
                            text: qsTr("Tout sélectionner")
                            onTriggered: paragraph.selectAll()
                        }
                    }
                }
            }
        }
    }

    Component {
        id: flowComponent
        Item {
            width: block.width
            implicitWidth: {
                let w = 0;
                for (let i = 0; i < flowRepeater.count; ++i)
                    w += flowRepeater.itemAt(i) ? flowRepeater.itemAt(i).implicitWidth : 0;
                return w;
            }
            implicitHeight: flow.implicitHeight
            Flow {
                id: flow
                width: parent.width
                Repeater {
                    id: flowRepeater
                    model: block.node.items
                    LegalHtmlChild {
                        required property var modelData
                        width: Math.min(implicitWidth, flow.width)
                        node: modelData
                        view: block.view
                    }
                }
            }
        }
    }

    Component {
        id: boxComponent
        Item {
            id: box
            readonly property var n: block.node
            readonly property real padL: n.padding[0]
            readonly property real padT: n.padding[1]
            readonly property real padR: n.padding[2]
            readonly property real padB: n.padding[3]
            readonly property real outerWidth: block.width - n.marginLeft - n.marginRight
            readonly property real naturalWidth: content.implicitWidth + padL + padR
            readonly property real frameWidth: {
                let w = n.width >= 0 ? n.width : (n.fill ? outerWidth : Math.min(naturalWidth, outerWidth));
                if (n.maxWidth >= 0)
                    w = Math.min(w, n.maxWidth);
                if (n.minWidth >= 0)
                    w = Math.max(w, n.minWidth);
                return Math.max(0, w);
            }
            readonly property real frameHeight: {
                let h = n.height >= 0 ? n.height : content.implicitHeight + padT + padB;
                if (n.minHeight >= 0)
                    h = Math.max(h, n.minHeight);
                return h;
            }
            width: block.width
            // The width limits hold for the natural width too: a badge with a minimum width is that wide beside its text.
            implicitWidth: {
                let w = n.width >= 0 ? n.width : naturalWidth;
                if (n.maxWidth >= 0)
                    w = Math.min(w, n.maxWidth);
                if (n.minWidth >= 0)
                    w = Math.max(w, n.minWidth);
                return w + n.marginLeft + n.marginRight;
            }
            implicitHeight: frameHeight

            // The box's shadows, the first declared on top, outside its clip.
            Repeater {
                model: n.shadows ? n.shadows.slice().reverse() : []
                ZvBoxShadow {
                    required property var modelData
                    objectName: "legalBoxShadow"
                    x: frame.x - extent
                    y: -extent
                    width: frame.width + 2 * extent
                    height: frame.height + 2 * extent
                    radius: n.radius
                    color: modelData.color
                    offsetX: modelData.dx
                    offsetY: modelData.dy
                    blur: modelData.blur
                    spread: modelData.spread
                }
            }

            Item {
                id: frame
                x: n.marginLeft + (n.halign === "right" ? box.outerWidth - box.frameWidth : n.halign === "center" ? (box.outerWidth - box.frameWidth) / 2 : 0)
                width: box.frameWidth
                height: box.frameHeight
                clip: n.clip === true

                // A plain fill and a uniform border; a gradient, in any direction, with the border over it.
                Rectangle {
                    anchors.fill: parent
                    visible: n.gradient === undefined && (n.background !== "" || n.uniformBorder > 0)
                    radius: n.radius
                    color: n.background !== "" ? n.background : "transparent"
                    border.width: n.uniformBorder
                    border.color: n.uniformBorderColor
                }
                Loader {
                    anchors.fill: parent
                    active: n.gradient !== undefined && !n.gradient.radial
                    sourceComponent: ZvGradientBox {
                        objectName: "legalBoxGradient"
                        radius: n.radius
                        gradient: ZvGradients.linear(n.gradient.colors, n.gradient.stops.length === n.gradient.colors.length ? n.gradient.stops : [],
                                                     n.gradient.begin, n.gradient.end)
                        borderWidth: n.uniformBorder
                        borderColor: n.uniformBorderColor
                    }
                }
                Loader {
                    anchors.fill: parent
                    active: n.gradient !== undefined && n.gradient.radial
                    sourceComponent: radialComponent
                }
                Component {
                    id: radialComponent
                    // Centred on the box, reaching half its shorter side.
                    Shape {
                        id: radial
                        objectName: "legalBoxRadial"
                        readonly property real r: Math.min(n.radius, width / 2, height / 2)
                        ShapePath {
                            strokeWidth: n.uniformBorder
                            strokeColor: n.uniformBorder > 0 ? n.uniformBorderColor : "transparent"
                            fillGradient: RadialGradient {
                                centerX: radial.width / 2
                                centerY: radial.height / 2
                                centerRadius: Math.min(radial.width, radial.height) / 2
                                focalX: centerX
                                focalY: centerY
                                stops: {
                                    const list = [];
                                    const colours = n.gradient.colors;
                                    for (let i = 0; i < colours.length; ++i) {
                                        const at = n.gradient.stops.length === colours.length ? n.gradient.stops[i] : (colours.length > 1 ? i / (colours.length - 1) : 0);
                                        list.push(gradientStop.createObject(this, { position: at, color: colours[i] }));
                                    }
                                    return list;
                                }
                            }
                            PathSvg {
                                readonly property real r: radial.r
                                readonly property real w: radial.width
                                readonly property real h: radial.height
                                path: "M " + r + " 0 H " + (w - r) + " A " + r + " " + r + " 0 0 1 " + w + " " + r + " V " + (h - r) + " A " + r + " " + r
                                      + " 0 0 1 " + (w - r) + " " + h + " H " + r + " A " + r + " " + r + " 0 0 1 0 " + (h - r) + " V " + r + " A " + r + " "
                                      + r + " 0 0 1 " + r + " 0 Z"
                            }
                        }
                    }
                }
                Component {
                    id: gradientStop
                    GradientStop {}
                }
                // Sides of unequal borders, each drawn on its own.
                Rectangle {
                    visible: n.borderTop[0] > 0
                    width: parent.width
                    height: n.borderTop[0]
                    color: n.borderTop[1]
                }
                Rectangle {
                    visible: n.borderBottom[0] > 0
                    y: parent.height - height
                    width: parent.width
                    height: n.borderBottom[0]
                    color: n.borderBottom[1]
                }
                Rectangle {
                    visible: n.borderLeft[0] > 0
                    width: n.borderLeft[0]
                    height: parent.height
                    color: n.borderLeft[1]
                }
                Rectangle {
                    visible: n.borderRight[0] > 0
                    x: parent.width - width
                    width: n.borderRight[0]
                    height: parent.height
                    color: n.borderRight[1]
                }
                LegalHtmlChild {
                    id: content
                    readonly property real innerWidth: Math.max(0, box.frameWidth - box.padL - box.padR)
                    x: box.padL + (n.center ? Math.max(0, (innerWidth - Math.min(implicitWidth, innerWidth)) / 2) : 0)
                    y: box.padT + (n.center ? Math.max(0, (box.frameHeight - box.padT - box.padB - implicitHeight) / 2) : 0)
                    width: n.center ? Math.min(implicitWidth, innerWidth) : innerWidth
                    node: n.child
                    view: block.view
                }
            }
        }
    }

    Component {
        id: rowComponent
        Item {
            id: row
            readonly property var n: block.node
            readonly property var widths: {
                const count = rowRepeater.count;
                const out = [];
                let used = n.spacing * Math.max(0, count - 1);
                let growers = 0;
                for (let i = 0; i < count; ++i) {
                    const item = rowRepeater.itemAt(i);
                    const sizing = n.items[i];
                    let w = 0;
                    if (sizing.mode === "fixed")
                        w = sizing.width;
                    else if (sizing.mode === "grow")
                        ++growers;
                    else if (item)
                        w = item.child.implicitWidth;
                    out.push(w);
                    if (sizing.mode !== "grow" && sizing.mode !== "shrink")
                        used += w;
                }
                // Items that may shrink share what the others leave, up to their natural width.
                for (let i = 0; i < count; ++i) {
                    if (n.items[i].mode === "shrink") {
                        out[i] = Math.max(0, Math.min(out[i], block.width - used));
                        used += out[i];
                    }
                }
                const free = Math.max(0, block.width - used);
                for (let i = 0; i < count; ++i) {
                    if (n.items[i].mode === "grow")
                        out[i] = free / growers;
                }
                return out;
            }
            readonly property real rowHeight: {
                let h = 0;
                for (let i = 0; i < rowRepeater.count; ++i) {
                    const item = rowRepeater.itemAt(i);
                    if (item)
                        h = Math.max(h, item.child.implicitHeight);
                }
                return h;
            }
            width: block.width
            implicitHeight: rowHeight
            implicitWidth: {
                let w = n.spacing * Math.max(0, rowRepeater.count - 1);
                for (let i = 0; i < rowRepeater.count; ++i) {
                    const item = rowRepeater.itemAt(i);
                    if (item)
                        w += n.items[i].mode === "fixed" ? n.items[i].width : item.child.implicitWidth;
                }
                return w;
            }
            Repeater {
                id: rowRepeater
                model: row.n.items
                Item {
                    required property var modelData
                    required property int index
                    readonly property alias child: child
                    x: {
                        let at = 0;
                        const total = row.widths.reduce((a, b) => a + b, 0) + row.n.spacing * Math.max(0, rowRepeater.count - 1);
                        const free = Math.max(0, block.width - total);
                        let gap = row.n.spacing;
                        if (row.n.main === "center")
                            at = free / 2;
                        else if (row.n.main === "end")
                            at = free;
                        else if (row.n.main === "space-between" && rowRepeater.count > 1)
                            gap += free / (rowRepeater.count - 1);
                        else if (row.n.main === "space-around")
                            at = free / rowRepeater.count / 2, gap += free / rowRepeater.count;
                        else if (row.n.main === "space-evenly")
                            at = free / (rowRepeater.count + 1), gap += free / (rowRepeater.count + 1);
                        for (let i = 0; i < index; ++i)
                            at += (row.widths[i] || 0) + gap;
                        return at;
                    }
                    y: row.n.cross === "center" ? (row.rowHeight - child.implicitHeight) / 2 : row.n.cross === "end" ? row.rowHeight - child.implicitHeight : 0
                    width: row.widths[index] || 0
                    height: child.implicitHeight
                    LegalHtmlChild {
                        id: child
                        width: parent.width
                        node: modelData.node
                        view: block.view
                    }
                }
            }
        }
    }

    Component {
        id: columnComponent
        Column {
            id: column
            width: block.width
            spacing: block.node.spacing
            Repeater {
                model: block.node.items
                LegalHtmlChild {
                    required property var modelData
                    readonly property bool stretch: block.node.cross === "stretch"
                    width: stretch ? column.width : Math.min(implicitWidth, column.width)
                    x: block.node.cross === "center" ? (column.width - width) / 2 : block.node.cross === "end" ? column.width - width : 0
                    node: modelData
                    view: block.view
                }
            }
        }
    }

    Component {
        id: tableComponent
        Column {
            id: table
            readonly property var n: block.node
            readonly property real grid: n.grid
            width: block.width
            Rectangle {
                visible: table.grid > 0
                width: table.width
                height: table.grid
                color: table.n.gridColor
            }
            Repeater {
                model: table.n.rows
                Item {
                    id: tableRow
                    required property var modelData
                    readonly property real cellWidth: (table.width - table.grid * (table.n.columns + 1)) / table.n.columns
                    readonly property real rowHeight: {
                        let h = 0;
                        for (let i = 0; i < cells.count; ++i)
                            h = Math.max(h, cells.itemAt(i) ? cells.itemAt(i).implicitHeight : 0);
                        return h;
                    }
                    width: table.width
                    height: rowHeight + (modelData.bottom ? modelData.bottom[0] : 0) + table.grid
                    Rectangle {
                        anchors.fill: parent
                        visible: tableRow.modelData.background !== ""
                        color: tableRow.modelData.background !== "" ? tableRow.modelData.background : "transparent"
                    }
                    Rectangle {
                        visible: tableRow.modelData.bottom !== undefined
                        y: tableRow.rowHeight
                        width: parent.width
                        height: tableRow.modelData.bottom ? tableRow.modelData.bottom[0] : 0
                        color: tableRow.modelData.bottom ? tableRow.modelData.bottom[1] : "transparent"
                    }
                    Repeater {
                        id: cells
                        model: tableRow.modelData.cells
                        LegalHtmlChild {
                            required property var modelData
                            required property int index
                            x: table.grid + index * (tableRow.cellWidth + table.grid)
                            width: tableRow.cellWidth
                            node: modelData
                            view: block.view
                        }
                    }
                    Repeater {
                        model: table.grid > 0 ? table.n.columns + 1 : 0
                        Rectangle {
                            required property int index
                            x: index * (tableRow.cellWidth + table.grid)
                            width: table.grid
                            height: tableRow.height
                            color: table.n.gridColor
                        }
                    }
                    Rectangle {
                        visible: table.grid > 0
                        y: parent.height - height
                        width: parent.width
                        height: table.grid
                        color: table.n.gridColor
                    }
                }
            }
        }
    }

    Component {
        id: itemComponent
        Item {
            readonly property var n: block.node
            width: block.width
            implicitWidth: content.implicitWidth
            implicitHeight: Math.max(content.implicitHeight, n.marker !== "" ? n.slotHeight : 0)
            Text {
                visible: parent.n.marker !== ""
                text: parent.n.marker
                textFormat: Text.PlainText
                width: 96
                x: -parent.n.gap - width
                height: parent.n.slotHeight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: parent.n.markerColor
                font.family: parent.n.markerFamily
                font.pixelSize: parent.n.markerSize
                font.weight: parent.n.markerWeight
            }
            LegalHtmlChild {
                id: content
                width: parent.width
                node: parent.n.child
                view: block.view
            }
        }
    }

    Component {
        id: ruleComponent
        Rectangle {
            width: block.width
            implicitHeight: block.node.thickness
            color: block.node.color
        }
    }

    Component {
        id: imageComponent
        Item {
            implicitWidth: block.node.width >= 0 ? block.node.width : (picture.status === Image.Ready ? picture.sourceSize.width : 0)
            implicitHeight: block.node.height >= 0 ? block.node.height : (picture.status === Image.Ready ? picture.sourceSize.height : 0)
            Image {
                id: picture
                anchors.fill: parent
                source: block.node.src
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                visible: status === Image.Ready
            }
        }
    }

    Component {
        id: keyedComponent
        Item {
            id: keyed
            width: block.width
            implicitWidth: content.implicitWidth
            implicitHeight: content.implicitHeight
            objectName: block.node.key
            LegalHtmlChild {
                id: content
                width: parent.width
                node: block.node.child
                view: block.view
            }
            Component.onCompleted: if (block.view) block.view.registerKey(block.node.key, keyed)
            Component.onDestruction: if (block.view) block.view.unregisterKey(block.node.key, keyed)
        }
    }
}
