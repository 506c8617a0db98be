/*
 * Serves a list of column objects, compared by pointer, as a one-role model. setColumns() works
 * out which columns stay; if their order holds it removes the leaving ones, then inserts the
 * coming ones, otherwise it resets.
 */
#include "zv_shown_columns.h"

#include <QSet>

int ZvShownColumns::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ZvShownColumns::data(const QModelIndex& index, int role) const
{
    if (role != Qt::UserRole || !index.isValid() || index.row() >= m_columns.size())
        return {};
    return QVariant::fromValue(m_columns.at(index.row()));
}

QHash<int, QByteArray> ZvShownColumns::roleNames() const
{
    return { { Qt::UserRole, "column" } };
}

void ZvShownColumns::setColumns(const QList<QObject*>& columns)
{
    if (columns == m_columns)
        return;
    // Sets drop repeats, so a set smaller than its list reveals a column listed twice.
    const QSet<QObject*> next(columns.cbegin(), columns.cend());
    const QSet<QObject*> now(m_columns.cbegin(), m_columns.cend());
    QList<QObject*> stayingNow;
    for (QObject* column : std::as_const(m_columns)) {
        if (next.contains(column))
            stayingNow.append(column);
    }
    QList<QObject*> stayingNext;
    for (QObject* column : columns) {
        if (now.contains(column))
            stayingNext.append(column);
    }
    // A column listed twice, or the staying ones in another order: made again, all of them.
    if (next.size() != columns.size() || now.size() != m_columns.size() || stayingNow != stayingNext) {
        beginResetModel();
        m_columns = columns;
        endResetModel();
        return;
    }
    // Backwards, so that a removal doesn't shift the positions still to be visited.
    for (int at = int(m_columns.size()) - 1; at >= 0; --at) {
        if (next.contains(m_columns.at(at)))
            continue;
        beginRemoveRows({}, at, at);
        m_columns.removeAt(at);
        endRemoveRows();
    }
    // What is left is in the new order: the coming columns are inserted where they stand in it.
    for (int at = 0; at < columns.size(); ++at) {
        // With A C left and A B C wanted, A matches at 0, B is inserted at 1 and pushes C to 2,
        // where it matches.
        if (at < m_columns.size() && m_columns.at(at) == columns.at(at))
            continue;
        beginInsertRows({}, at, at);
        m_columns.insert(at, columns.at(at));
        endInsertRows();
    }
}
