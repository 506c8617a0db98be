import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic as Controls
import Orvantis.Ui

// The kit's table for record lists. A pure view: it neither sorts, filters nor pages. It reports
// sortRequested(sort), selectionChanged(keys) and rowTapped(row, index); the page stores the new
// values and hands them back (sort, selected, rows).
//
//   ZvDataTable {
//       rows: state.rows                   // an item model or a list of values
//       rowKey: (row) => row.id
//       columns: [
//           ZvColumn { label: "Client"; flex: 2; minWidth: 180; sortable: true; sortKey: "name"
//                      cell: Component { ZvCellText { text: row.name; elide: Text.ElideRight } } },
//           ZvColumn { label: "Montant"; width: 120; numeric: true
//                      cell: Component { ZvCellText { text: row.amount } } }
//       ]
//       sort: state.sort
//       onSortRequested: (sort) => state.sortBy(sort)
//   }
//
// Rows are laid out by a recycling list view, all as tall as the tallest content seen since the rows
// or the column widths last changed (so the rows' extent follows from their count). The table grows to all its rows unless it is given a
// smaller height, in which case the rows scroll inside it; at full height in a scrolling page, the
// list spans only the part of the rows the page shows, so that only the rows in view are built (and
// a wheel over the table scrolls the page). Arrows, page keys, Home and End scroll the rows once
// the table has the focus (a tapped row gives it). A row of an item model is an object
// with one property per role name (row.name, row.record.total); a row of a list is the element.
// Cells are components created with `row` and `rowIndex`; ZvCellText is the default cell text.
ZvDataTableBase {
    id: root

    emptyText: qsTr("Aucun résultat")
    actionsLabel: qsTr("Actions")

    readonly property bool hasActions: rowActions !== null
    readonly property bool hasFooter: footer !== null
    readonly property real cornerRadius: card ? ZvRadius.rXl : 0
    readonly property real rowPadding: 8
    readonly property real checkboxSlot: 40
    // The card's border: the border colour at 70 % in the light set, opaque in the dark set.
    readonly property color cardBorderColor: ZvTheme.isDark ? ZvTheme.border : Qt.rgba(ZvTheme.border.r, ZvTheme.border.g, ZvTheme.border.b, 0.7)
    readonly property real footerBlockHeight: hasFooter ? 1 + footerLoader.height : 0
    readonly property real bodyImplicitHeight: {
        if (loading)
            return headerHeight + skeletonRows * rowHeight
        if (rowCount === 0)
            return headerHeight + emptyBox.implicitHeight
        return headerHeight + rowsExtent
    }
    // The horizontal scroll offset of header and rows (0 when the content fits).
    readonly property real scrollX: hscroll.contentX
    // The bottom of the part of the table's body in view: below the last row in view when the table is as tall as its
    // rows and what holds it shows part of them, else the body's bottom.
    readonly property real shownBottom: !loading && rowCount > 0 && !rowsScrollInside ? headerHeight + viewBottom : body.height

    rowsView: list
    rowsBoxHeight: Math.max(0, body.height - root.headerHeight)

    // No implicit width: the table takes the width it is given and scrolls inside it when that is
    // less than its minimum width (a layout around it is not widened by its columns).
    implicitHeight: bodyImplicitHeight + footerBlockHeight

    // Light set only: two soft shadows under the card.
    Item {
        objectName: "cardShadow"
        anchors.fill: parent
        visible: root.card && !ZvTheme.isDark
        SoftShadow { blur: 3; offsetY: 1; shadowColor: "#0A0F172A" }
        SoftShadow { blur: 12; offsetY: 4; shadowColor: "#060F172A" }
    }

    // The card's surface: its rounded ends, and between them a plain box. A rounded box is drawn blended all over, and
    // the card is as tall as its rows; the plain box is drawn opaque (hiding the page under it), which saves a software
    // rasteriser (llvmpipe, the headless GL) about a quarter of each frame of a scroll. The middle box reaches a pixel
    // into each end, so no seam shows at any position.
    Item {
        id: surface
        anchors.fill: parent
        visible: root.card
        readonly property real endHeight: root.cornerRadius
        // Too short to split (the corners would meet): one rounded box.
        readonly property bool split: endHeight > 0 && height > 2 * endHeight + 2

        Item {
            width: parent.width
            height: surface.split ? surface.endHeight : parent.height
            clip: surface.split
            Rectangle {
                objectName: "cardSurface"
                width: parent.width
                height: surface.split ? 2 * surface.endHeight + 2 : parent.height
                color: ZvTheme.surface
                radius: root.cornerRadius
            }
        }
        Rectangle {
            objectName: "cardSurfaceMiddle"
            visible: surface.split
            y: surface.endHeight - 1
            width: parent.width
            height: Math.max(0, surface.height - 2 * surface.endHeight + 2)
            color: ZvTheme.surface
        }
        Item {
            visible: surface.split
            y: surface.height - surface.endHeight
            width: parent.width
            height: surface.endHeight
            clip: true
            Rectangle {
                y: parent.height - height
                width: parent.width
                height: 2 * surface.endHeight + 2
                color: ZvTheme.surface
                radius: root.cornerRadius
            }
        }
    }

    Item {
        id: body
        width: parent.width
        height: Math.max(0, root.height - root.footerBlockHeight)

        // The header's background stays in place while its titles scroll sideways.
        RoundedFill {
            objectName: "headerBackground"
            width: parent.width
            height: root.headerHeight
            fill: ZvTheme.tableHeaderBg
            radius: root.cornerRadius
            roundTop: true
            Rectangle {
                y: parent.height - 1
                width: parent.width
                height: 1
                color: ZvTheme.divider
            }
        }

        Flickable {
            id: hscroll
            objectName: "horizontalScroll"
            anchors.fill: parent
            contentWidth: root.contentWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: root.scrolls
            clip: true

            // Laid out by the table, not by the scroll view: at the bottom of the part of the table in view, so that a
            // table running past the page's fold still shows its thumb under the last row in view.
            Controls.ScrollBar.horizontal: ZvScrollBar {
                objectName: "horizontalScrollBar"
                parent: body
                z: 1
                width: body.width
                y: Math.max(root.headerHeight, Math.min(body.height, root.shownBottom)) - height
                policy: root.scrolls ? Controls.ScrollBar.AlwaysOn : Controls.ScrollBar.AlwaysOff
                visible: root.scrolls
            }

            Item {
                id: header
                objectName: "header"
                width: root.contentWidth
                height: root.headerHeight

                RowLayout {
                    x: root.rowPadding
                    width: parent.width - 2 * root.rowPadding
                    height: parent.height - 1
                    spacing: 0

                    // The selection's slots (the title's, each row's, each placeholder's) hold their box only in a
                    // table that selects.
                    Item {
                        visible: root.selectable
                        Layout.preferredWidth: root.checkboxSlot
                        Layout.fillHeight: true
                        Loader {
                            anchors.centerIn: parent
                            active: root.selectable
                            sourceComponent: ZvCheckbox {
                                objectName: "selectAll"
                                size: 16
                                tristate: true
                                value: root.headerCheck
                                onToggled: (next) => root.toggleAll(next)
                            }
                        }
                    }

                    Repeater {
                        model: root.shownColumnModel
                        delegate: HeaderTitle {
                            required column
                            required property int index
                            objectName: "title" + index
                            Layout.preferredWidth: root.columnWidths[index] ?? 0
                            Layout.fillHeight: true
                        }
                    }

                    Item {
                        visible: root.hasActions
                        Layout.preferredWidth: root.shownActionsWidth
                        Layout.fillHeight: true
                        ZvLabel {
                            objectName: "actionsTitle"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - 8)
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                            text: qsTr(root.actionsLabel).toUpperCase()
                            // The column is as wide as its title needs (with a gap on either side).
                            onImplicitWidthChanged: root.actionsTitleWidth = implicitWidth + 16
                            Component.onCompleted: root.actionsTitleWidth = implicitWidth + 16
                            textStyle: ZvText.upper(ZvTheme.tableHeaderText, 11, 0.05, 700)
                        }
                    }
                }
            }

            // Placed by the table (rowsView): over the rows in view when the table is as tall as its rows, over the whole
            // rows box when they scroll inside it; its y and height are never bound here.
            ZvListView {
                id: list
                objectName: "rows"
                width: root.contentWidth
                visible: !root.loading && root.rowCount > 0
                model: root.loading ? null : root.rowModel
                reuseItems: true
                cacheBuffer: 4 * root.rowHeight
                clip: root.rowsScrollInside
                interactive: root.rowsScrollInside
                boundsBehavior: Flickable.StopAtBounds
                delegate: DataRow {}
            }

            Column {
                objectName: "placeholderRows"
                y: root.headerHeight
                width: root.contentWidth
                visible: root.loading
                Repeater {
                    model: root.loading ? root.skeletonRows : 0
                    delegate: PlaceholderRow {}
                }
            }

            Item {
                id: emptyBox
                y: root.headerHeight
                width: root.contentWidth
                visible: !root.loading && root.rowCount === 0
                implicitHeight: emptyLoader.height + 80
                height: implicitHeight
                Loader {
                    id: emptyLoader
                    objectName: "emptyState"
                    x: 16
                    y: 40
                    width: parent.width - 32
                    active: emptyBox.visible
                    sourceComponent: root.emptyState ?? defaultEmptyState
                }
            }
        }
    }

    Rectangle {
        objectName: "footerDivider"
        y: body.height
        width: parent.width
        height: 1
        visible: root.hasFooter
        color: ZvTheme.divider
    }

    Loader {
        id: footerLoader
        objectName: "footer"
        y: body.height + 1
        width: parent.width
        active: root.hasFooter
        sourceComponent: root.footer
    }

    // Drawn over the content so that header and rows stay inside it.
    Rectangle {
        objectName: "cardBorder"
        anchors.fill: parent
        visible: root.card
        color: "transparent"
        radius: root.cornerRadius
        border.width: 1
        border.color: root.cardBorderColor
    }

    // The empty state when the page gives none (its title is translated when drawn).
    Component {
        id: defaultEmptyState
        ZvEmptyState {
            icon: "inbox_outlined"
            title: root.emptyText
        }
    }

    // One title of the header: the column's label in capitals, with a sort arrow when sortable.
    component HeaderTitle: Item {
        id: title
        property ZvColumn column
        readonly property bool active: column !== null && root.sort.isOn(column.key)
        readonly property bool numeric: column !== null && column.numeric
        readonly property bool sortable: column !== null && column.sortable
        readonly property int align: column ? column.cellAlignment : Qt.AlignLeft | Qt.AlignVCenter
        readonly property real innerWidth: Math.max(0, width - 16)
        // Hovered also while sorting is off: the region is then inactive, but the title still lights up.
        readonly property bool hovered: hover.visible && hover.pointerOver
        // What the column needs so that the title's longest word fits at the smallest type (the paddings and the
        // sort arrow included): the table widens a column narrower than that, so a title (a long German or Dutch
        // compound) shrinks its type and wraps between words, never inside one.
        readonly property string text: column ? qsTr(column.label).toUpperCase() : ""
        readonly property real neededWidth: {
            const words = title.text.split(/\s+/)
            let widest = 0
            for (const word of words)
                widest = Math.max(widest, smallest.advanceWidth(word) + word.length * smallest.font.letterSpacing)
            return widest > 0 ? Math.ceil(widest) + 16 + (sortable ? 4 + 14 : 0) + 1 : 0
        }
        // Reported once the title is made, not while its bindings settle: a title made again (its column shown again)
        // would report smaller widths for a moment, and the table would drop and show columns for ever.
        property bool made: false
        function reportWidth() {
            if (made && column && neededWidth > 0)
                column.titleWidth = neededWidth
        }
        onNeededWidthChanged: reportWidth()
        onColumnChanged: reportWidth()
        Component.onCompleted: {
            made = true
            reportWidth()
        }

        // The smallest type of the title, from its style alone (not from the label's font, which passes through the
        // label's defaults as it is made: the widths measured meanwhile would widen and narrow the columns).
        FontMetrics {
            id: smallest
            readonly property zvTextStyle style: ZvText.upper(ZvTheme.tableHeaderText, 11, 0.05, 700)
            font.family: style.family
            font.weight: style.weight
            font.pixelSize: 9
            font.letterSpacing: style.letterSpacing
        }

        ZvHover {
            id: hover
            objectName: "sortArea"
            x: 8
            width: title.innerWidth
            height: parent.height
            visible: title.column !== null && title.column.sortable
            active: root.sortTappable
            onTapped: root.tapTitle(title.column)
        }

        Row {
            id: titleRow
            readonly property real arrowWidth: title.column && title.column.sortable ? 4 + arrow.width : 0
            spacing: 4
            // A sortable title packs to the end when numeric and to the start otherwise; a plain
            // one sits at the column's alignment.
            x: {
                const free = title.innerWidth - width
                if (title.column && title.column.sortable)
                    return 8 + (title.numeric ? free : 0)
                if (title.align & Qt.AlignRight)
                    return 8 + free
                if (title.align & Qt.AlignHCenter)
                    return 8 + free / 2
                return 8
            }
            y: {
                if (title.align & Qt.AlignTop)
                    return 0
                if (title.align & Qt.AlignBottom)
                    return title.height - height
                return (title.height - height) / 2
            }

            ZvLabel {
                id: label
                objectName: "columnTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(0, title.innerWidth - titleRow.arrowWidth))
                // The header's height holds the lines: a title that does not fit wraps between words, then takes a
                // smaller type (down to 9 px, at which its column is wide enough for its longest word). No line
                // count: Qt's fitting takes a text cut at its line count for one that fits.
                height: title.height
                text: title.text
                textStyle: ZvText.upper(title.active ? ZvTheme.textPrimary : ZvTheme.tableHeaderText, 11, 0.05, 700)
                horizontalAlignment: title.numeric ? Text.AlignRight : Text.AlignLeft
                lineHeightMode: Text.ProportionalHeight
                lineHeight: 1.15
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 9
                elide: Text.ElideRight
            }

            // The arrow, made only for a sortable column.
            Loader {
                id: arrow
                active: title.column !== null && title.column.sortable
                visible: active
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: ZvIcon {
                    objectName: "sortArrow"
                    size: title.active ? 12 : 14
                    icon: title.active ? (root.sort.ascending ? "arrow_upward" : "arrow_downward") : "unfold_more"
                    color: title.active || title.hovered ? ZvTheme.textPrimary : ZvTheme.textFaint
                }
            }
        }
    }

    // One data row: background, hover and tap tracking, the selection box, the cells, the actions.
    component DataRow: ZvTableRow {
        id: dataRow
        objectName: "row" + index
        required property int index
        required property var row
        required property bool selected
        readonly property bool hovered: root.hoveredRow === index
        readonly property bool last: index === root.rowCount - 1
        readonly property var customColor: typeof root.rowColor === "function" ? root.rowColor(row, index) : undefined
        readonly property color background: selected ? ZvTheme.accentSoft : hovered ? ZvTheme.hover : (customColor ? customColor : "transparent")

        // What its content needs; every row takes the table's one row height, the tallest of these.
        readonly property real naturalHeight: Math.max(root.rowHeight, cells.implicitHeight + 13)
        onNaturalHeightChanged: root.measureRow(naturalHeight)
        Component.onCompleted: root.measureRow(naturalHeight)
        ListView.onReused: root.measureRow(naturalHeight)

        width: root.contentWidth
        height: root.uniformRowHeight
        active: root.rowsTappable
        // The table takes the keys (arrows, page keys, Home and End scroll its rows) from a tapped row.
        onTapped: {
            root.forceActiveFocus(Qt.MouseFocusReason)
            root.tapRow(dataRow.index)
        }
        // A row that goes with its table loses its hover after the table's names are gone.
        onHoverChanged: (hovering) => {
            if (root)
                root.setRowHovered(dataRow.index, hovering);
        }
        ListView.onPooled: root.setRowHovered(dataRow.index, false)

        // Background and bottom line span the visible width, so that they stay inside the card's
        // rounded corners while the content scrolls sideways.
        RoundedFill {
            objectName: "rowBackground"
            x: root.scrollX
            width: hscroll.width
            height: parent.height
            fill: dataRow.background
            radius: root.cornerRadius
            roundBottom: dataRow.last && !root.hasFooter && !root.rowsScrollInside
        }
        Rectangle {
            objectName: "rowLine"
            x: root.scrollX
            y: parent.height - 1
            width: hscroll.width
            height: 1
            color: ZvTheme.divider
            visible: !dataRow.last || root.hasFooter
        }

        RowLayout {
            id: cells
            x: root.rowPadding
            y: 6
            width: parent.width - 2 * root.rowPadding
            height: parent.height - 13
            spacing: 0

            Item {
                visible: root.selectable
                Layout.preferredWidth: root.checkboxSlot
                Layout.fillHeight: true
                Loader {
                    anchors.centerIn: parent
                    active: root.selectable
                    sourceComponent: ZvCheckbox {
                        objectName: "rowCheckbox"
                        size: 16
                        value: dataRow.selected
                        onToggled: root.toggleRow(dataRow.index)
                    }
                }
            }

            Repeater {
                model: root.shownColumnModel
                delegate: ZvTableCell {
                    required property ZvColumn column
                    required property int index
                    objectName: "cell" + index
                    // Born at its column's width, which the row's layout keeps: a cell never takes its implicit
                    // width, which content as wide as its box (a name that follows the cell) would make grow for good.
                    width: root.columnWidths[index] ?? 0
                    Layout.preferredWidth: root.columnWidths[index] ?? 0
                    Layout.fillHeight: true
                    component: column.cell
                    alignment: column.cellAlignment
                    row: dataRow.row
                    rowIndex: dataRow.index
                }
            }

            ZvIconButtonStyle {
                visible: root.hasActions
                Layout.preferredWidth: root.shownActionsWidth
                Layout.fillHeight: true
                implicitHeight: actions.implicitHeight
                hoverBackground: ZvTheme.accentSoft
                hoverIconColor: ZvTheme.accent
                ZvTableCell {
                    id: actions
                    objectName: "rowActions"
                    anchors.fill: parent
                    padding: 0
                    alignment: Qt.AlignRight | Qt.AlignVCenter
                    component: root.rowActions
                    row: dataRow.row
                    rowIndex: dataRow.index
                    opacity: dataRow.hovered || root.actionsAlwaysVisible ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 150 } }
                }
            }
        }
    }

    // One placeholder row while loading: exactly a row high, with uneven placeholder widths.
    component PlaceholderRow: Item {
        id: placeholderRow
        required property int index
        width: root.contentWidth
        height: root.rowHeight

        // The last one's line runs along the card's bottom edge: kept off the rounded corners.
        Rectangle {
            readonly property real inset: placeholderRow.index === root.skeletonRows - 1 && !root.hasFooter ? root.cornerRadius : 0
            x: root.scrollX + inset
            y: parent.height - 1
            width: Math.max(0, hscroll.width - 2 * inset)
            height: 1
            color: ZvTheme.divider
        }

        RowLayout {
            x: root.rowPadding
            width: parent.width - 2 * root.rowPadding
            height: parent.height - 1
            spacing: 0

            Item {
                visible: root.selectable
                Layout.preferredWidth: root.checkboxSlot
                Layout.fillHeight: true
                Loader {
                    anchors.centerIn: parent
                    active: root.selectable
                    sourceComponent: ZvSkeleton {
                        width: 16
                        height: 16
                        radius: 4
                    }
                }
            }

            Repeater {
                model: root.shownColumnModel
                delegate: Item {
                    id: placeholderCell
                    required property ZvColumn column
                    required property int index
                    Layout.preferredWidth: root.columnWidths[index] ?? 0
                    Layout.fillHeight: true
                    ZvSkeleton {
                        objectName: "placeholder"
                        readonly property int align: placeholderCell.column.cellAlignment
                        readonly property real available: Math.max(0, placeholderCell.width - 16)
                        width: Math.min(root.skeletonWidth(placeholderCell.column, placeholderRow.index), available)
                        height: 12
                        radius: 8
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8 + ((align & Qt.AlignRight) ? available - width : (align & Qt.AlignHCenter) ? (available - width) / 2 : 0)
                    }
                }
            }

            Item {
                visible: root.hasActions
                Layout.preferredWidth: root.shownActionsWidth
                Layout.fillHeight: true
            }
        }
    }

    // A box filled with one colour whose top or bottom corners follow the card's radius.
    component RoundedFill: Item {
        id: fillBox
        property color fill: "transparent"
        property real radius: 0
        property bool roundTop: false
        property bool roundBottom: false
        readonly property bool rounded: radius > 0 && (roundTop || roundBottom)
        clip: rounded

        Rectangle {
            y: fillBox.rounded && !fillBox.roundTop ? -fillBox.radius : 0
            width: parent.width
            height: parent.height + (fillBox.rounded && !fillBox.roundTop ? fillBox.radius : 0) + (fillBox.rounded && !fillBox.roundBottom ? fillBox.radius : 0)
            radius: fillBox.rounded ? fillBox.radius : 0
            color: fillBox.fill
            visible: fillBox.fill.a > 0
        }
    }

    // A soft shadow drawn as stacked translucent rings around the card (cheap, and the same on
    // every renderer): each ring reaches in under the card's edge, so no gap shows, and nothing
    // is painted under the card's middle.
    component SoftShadow: Item {
        id: shadow
        property real blur: 0
        property real offsetY: 0
        property color shadowColor: "transparent"
        anchors.fill: parent
        Repeater {
            model: 4
            delegate: Rectangle {
                required property int index
                readonly property real spread: shadow.blur * (index + 1) / 8
                x: -spread
                y: shadow.offsetY - spread
                width: shadow.width + 2 * spread
                height: shadow.height + 2 * spread
                radius: root.cornerRadius + spread
                color: "transparent"
                border.width: spread + Math.abs(shadow.offsetY) + 1
                border.color: Qt.rgba(shadow.shadowColor.r, shadow.shadowColor.g, shadow.shadowColor.b, shadow.shadowColor.a / 4)
            }
        }
    }
}
