/*
 * Computes the table's minimum width, its content width and its column widths from plain numbers,
 * keeping no state. The content width is chosen from the minimum and the offered width, and
 * columnWidths then divides such a width among the columns.
 */
#include "zv_table_layout.h"

#include <QtNumeric>

#include <algorithm>

namespace {

qreal nonNegative(qreal value)
{
    // Infinite, NaN and negative widths all count as 0, so one bad value cannot spoil a sum.
    return qIsFinite(value) ? std::max<qreal>(0, value) : 0;
}

int shareOf(const ZvTableLayout::Column& column)
{
    // A flex of zero or less counts as 1, so a flexible column always takes part.
    return std::max(1, column.flex);
}

} // namespace

qreal ZvTableLayout::minWidth(const QList<Column>& columns, bool selectable, std::optional<qreal> actionsWidth, std::optional<qreal> minTableWidth)
{
    // A finite given minimum replaces the whole sum, columns and actions included.
    if (minTableWidth && qIsFinite(*minTableWidth))
        return nonNegative(*minTableWidth);
    qreal total = selectable ? selectableBaseMinimum : baseMinimum;
    for (const Column& column : columns) {
        if (column.width)
            total += nonNegative(*column.width);
        else if (column.minWidth)
            total += nonNegative(*column.minWidth);
        else
            total += flexibleColumnMinimum;
    }
    if (actionsWidth)
        total += nonNegative(*actionsWidth);
    return total;
}

bool ZvTableLayout::scrolls(qreal minWidth, qreal offered)
{
    return qIsFinite(offered) && minWidth > offered;
}

qreal ZvTableLayout::contentWidth(qreal minWidth, qreal offered)
{
    if (!qIsFinite(offered) || minWidth > offered)
        return minWidth;
    return std::max<qreal>(0, offered);
}

QList<qreal> ZvTableLayout::columnWidths(const QList<Column>& columns, qreal contentWidth, bool selectable, std::optional<qreal> actionsWidth)
{
    qreal free = nonNegative(contentWidth) - 2 * rowPadding;
    if (selectable)
        free -= checkboxSlot;
    if (actionsWidth)
        free -= nonNegative(*actionsWidth);
    for (const Column& column : columns) {
        if (column.width)
            free -= nonNegative(*column.width);
    }
    free = std::max<qreal>(0, free);

    // The flexible columns share the rest by their flex, none below its minimum: a column whose share falls short
    // keeps its minimum, and the others share what is left, until every share holds (or nothing is left to share).
    QList<qreal> widths;
    widths.reserve(columns.size());
    QList<bool> held(columns.size(), false);
    for (const Column& column : columns)
        widths.append(column.width ? nonNegative(*column.width) : 0);
    // With 300 free and three columns of flex 1, the last with minimum 150, the first pass gives
    // 100 each and holds the last at 150; the second gives the others 75 each. Every repeated pass
    // holds at least one more column, so the loop ends.
    for (;;) {
        int shares = 0;
        qreal left = free;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns.at(i).width)
                continue;
            if (held.at(i))
                left -= widths.at(i);
            else
                shares += shareOf(columns.at(i));
        }
        // Columns held in one pass can together need more than is free; the others then get 0
        // rather than a negative width.
        left = std::max<qreal>(0, left);
        bool settled = true;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const Column& column = columns.at(i);
            if (column.width || held.at(i))
                continue;
            widths[i] = shares > 0 ? left * shareOf(column) / shares : 0;
            const qreal least = nonNegative(column.minWidth.value_or(0));
            // A minimum larger than what is left is not applied, and the column keeps its share.
            if (widths.at(i) < least && least <= left) {
                widths[i] = least;
                held[i] = true;
                settled = false;
            }
        }
        if (settled)
            return widths;
    }
}
