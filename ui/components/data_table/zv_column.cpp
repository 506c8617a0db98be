/*
 * Stores one table column's settings and announces each real change through a shared signal, apart
 * from the measured title width, which has its own. Widths are normalised on the way in and kept
 * as optionals, with NaN standing for "none" towards QML. layoutColumn() then combines them with
 * the title width for the table's width arithmetic.
 */
#include "zv_column.h"

#include <QtNumeric>

#include <algorithm>

namespace {

// A width that is not a finite number is no width; a negative one is none wide.
std::optional<qreal> widthValue(qreal value)
{
    // NaN never equals itself: stored as it is, it would make the setters see a change at each
    // call.
    if (!qIsFinite(value))
        return std::nullopt;
    return std::max<qreal>(0, value);
}

} // namespace

ZvColumn::ZvColumn(QObject* parent)
    : QObject(parent)
{
}

void ZvColumn::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    Q_EMIT changed();
}

void ZvColumn::setCell(QQmlComponent* cell)
{
    if (m_cell == cell)
        return;
    // Held through a QPointer, so the column does not own the component and reads null once it is
    // deleted.
    m_cell = cell;
    Q_EMIT changed();
}

qreal ZvColumn::width() const
{
    return m_width.value_or(qQNaN());
}

void ZvColumn::setWidth(qreal width)
{
    // Normalised before the comparison, so going from -5 to 0 is no change: both are stored as 0.
    const std::optional<qreal> value = widthValue(width);
    if (m_width == value)
        return;
    m_width = value;
    Q_EMIT changed();
}

void ZvColumn::resetWidth()
{
    setWidth(qQNaN());
}

void ZvColumn::setFlex(int flex)
{
    if (m_flex == flex)
        return;
    m_flex = flex;
    Q_EMIT changed();
}

void ZvColumn::setAlign(Qt::Alignment align)
{
    if (m_align == align)
        return;
    m_align = align;
    Q_EMIT changed();
}

void ZvColumn::setNumeric(bool numeric)
{
    if (m_numeric == numeric)
        return;
    m_numeric = numeric;
    Q_EMIT changed();
}

void ZvColumn::setSortable(bool sortable)
{
    if (m_sortable == sortable)
        return;
    m_sortable = sortable;
    Q_EMIT changed();
}

void ZvColumn::setSortKey(const QString& sortKey)
{
    if (m_sortKey == sortKey)
        return;
    m_sortKey = sortKey;
    Q_EMIT changed();
}

qreal ZvColumn::minWidth() const
{
    return m_minWidth.value_or(qQNaN());
}

void ZvColumn::setMinWidth(qreal minWidth)
{
    const std::optional<qreal> value = widthValue(minWidth);
    if (m_minWidth == value)
        return;
    m_minWidth = value;
    Q_EMIT changed();
}

void ZvColumn::resetMinWidth()
{
    setMinWidth(qQNaN());
}

Qt::Alignment ZvColumn::cellAlignment() const
{
    // An align that names only a horizontal side has no vertical bits and is centred vertically.
    const Qt::Alignment vertical = (m_align & Qt::AlignVertical_Mask) ? (m_align & Qt::AlignVertical_Mask) : Qt::AlignVCenter;
    // A numeric column overrides the horizontal part of the align but keeps its vertical part.
    if (m_numeric)
        return Qt::AlignRight | vertical;
    const Qt::Alignment horizontal = (m_align & Qt::AlignHorizontal_Mask) ? (m_align & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
    return horizontal | vertical;
}

#include "moc_zv_column.cpp"

void ZvColumn::setTitleWidth(qreal width)
{
    const qreal value = qIsFinite(width) ? std::max<qreal>(0, width) : 0;
    // Both sides are shifted by 1 because a fuzzy comparison is relative and does not work near 0,
    // the value before measuring.
    if (qFuzzyCompare(m_titleWidth + 1, value + 1))
        return;
    m_titleWidth = value;
    Q_EMIT titleWidthChanged();
}

ZvTableLayout::Column ZvColumn::layoutColumn() const
{
    ZvTableLayout::Column column { m_width, m_flex, m_minWidth };
    if (m_titleWidth <= 0)
        return column;
    // A fixed width of 80 under a title of 100 becomes 100. A flexible column gets a minimum only
    // when the title exceeds the one it has, or the layout's default where none is set; the stored
    // settings stay untouched.
    if (column.width)
        column.width = std::max(*column.width, m_titleWidth);
    else if (m_titleWidth > column.minWidth.value_or(ZvTableLayout::flexibleColumnMinimum))
        column.minWidth = m_titleWidth;
    return column;
}
