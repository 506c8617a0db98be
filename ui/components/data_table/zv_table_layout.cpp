#include "zv_table_layout.h"

#include <QtNumeric>

#include <algorithm>

namespace {

qreal nonNegative(qreal value)
{
    return qIsFinite(value) ? std::max<qreal>(0, value) : 0;
}

int shareOf(const ZvTableLayout::Column& column)
{
    return std::max(1, column.flex);
}

} // namespace

qreal ZvTableLayout::minWidth(const QList<Column>& columns, bool selectable, std::optional<qreal> actionsWidth, std::optional<qreal> minTableWidth)
{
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

QList<int> ZvTableLayout::shownColumns(
    const QList<Column>& columns, qreal offered, bool selectable, std::optional<qreal> actionsWidth, std::optional<qreal> minTableWidth)
{
    QList<int> shown;
    shown.reserve(columns.size());
    for (int i = 0; i < columns.size(); ++i)
        shown.append(i);
    if (!qIsFinite(offered) || (minTableWidth && qIsFinite(*minTableWidth)))
        return shown;
    QList<Column> kept = columns;
    while (minWidth(kept, selectable, actionsWidth) > offered) {
        int drop = -1;
        for (int i = 0; i < kept.size(); ++i) {
            if (kept.at(i).priority > 0 && (drop < 0 || kept.at(i).priority >= kept.at(drop).priority))
                drop = i;
        }
        if (drop < 0)
            break;
        kept.removeAt(drop);
        shown.removeAt(drop);
    }
    return shown;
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
    int shares = 0;
    for (const Column& column : columns) {
        if (column.width)
            free -= nonNegative(*column.width);
        else
            shares += shareOf(column);
    }
    free = std::max<qreal>(0, free);

    QList<qreal> widths;
    widths.reserve(columns.size());
    for (const Column& column : columns)
        widths.append(column.width ? nonNegative(*column.width) : free * shareOf(column) / shares);
    return widths;
}
