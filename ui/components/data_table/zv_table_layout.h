#pragma once

#include <QList>

#include <optional>

/**
 * The width arithmetic of the data table: its minimum width, the width its content takes in an
 * offered width, and the widths of its columns. Pure functions, shared by the table and its tests.
 */
struct ZvTableLayout {
    /** What the arithmetic needs of one column: a fixed width, or a flexible share with an optional minimum. */
    struct Column {
        std::optional<qreal> width;
        int flex = 1;
        std::optional<qreal> minWidth;
    };

    /** Padding left and right of the header and of every row. */
    static constexpr qreal rowPadding = 8;
    /** Padding left and right inside every title and cell box. */
    static constexpr qreal cellPadding = 8;
    /** The slot of the selection boxes. */
    static constexpr qreal checkboxSlot = 40;
    /** What a flexible column without a minimum width counts for in the minimum width. */
    static constexpr qreal flexibleColumnMinimum = 120;
    /** The base of the minimum width without and with the selection column. */
    static constexpr qreal baseMinimum = 32;
    static constexpr qreal selectableBaseMinimum = 72;

    /**
     * The minimum width of the table: the given minimum table width, else the base (72 selectable,
     * 32 otherwise) plus each column's fixed width, else its minimum width, else 120, plus the
     * actions width when the table has row actions.
     */
    [[nodiscard]] static qreal minWidth(
        const QList<Column>& columns, bool selectable, std::optional<qreal> actionsWidth, std::optional<qreal> minTableWidth = std::nullopt);
    /** Whether the content is wider than the offered width and scrolls horizontally (never for an unbounded width). */
    [[nodiscard]] static bool scrolls(qreal minWidth, qreal offered);
    /** The width of the content: the offered width, or the minimum width when that is larger or the offered one is unbounded. */
    [[nodiscard]] static qreal contentWidth(qreal minWidth, qreal offered);
    /**
     * The width of each column's box in a content of the given width: fixed columns keep their
     * width; flexible ones share what the padding, the selection slot, the fixed columns and the
     * actions leave, in proportion to their flex, none below its minimum width while the rest
     * holds it (none when nothing is left).
     */
    [[nodiscard]] static QList<qreal> columnWidths(const QList<Column>& columns, qreal contentWidth, bool selectable, std::optional<qreal> actionsWidth);
};
