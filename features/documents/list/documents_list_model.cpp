/*
 * Serves the rows of the current page to Qt views, role by role, from a plain list held by value.
 * The list page builds complete rows and hands them to replace(), while markSelected() alone
 * changes rows already held. Both compare the new state with the old one first, so that views get
 * the narrowest signal that is still correct.
 */
#include "documents_list_model.h"

using namespace Qt::StringLiterals;

DocumentsListModel::DocumentsListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int DocumentsListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows have no children in a flat list.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DocumentsListModel::data(const QModelIndex& index, int role) const
{
    // An index out of range, or from another model, gives an undefined value before it can reach
    // at().
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    const DocumentSummary& doc = row.summary;
    switch (role) {
    case DocumentIdRole:
        return doc.id;
    case DocumentNumberRole:
        return doc.documentNumber;
    case DateRole:
        return doc.date ? QVariant(*doc.date) : QVariant();
    case DueDateRole:
        return doc.dueDate ? QVariant(*doc.dueDate) : QVariant();
    case PartyNameRole:
        return doc.partyName();
    case TotalRole:
        return doc.total;
    case RemainingRole:
        return doc.remaining;
    case HtAmountRole:
        return row.ht ? QVariant(*row.ht) : QVariant();
    case StatusLabelRole:
        return row.status.label;
    case StatusColorRole:
        return row.status.color;
    case StatusSlugRole:
        return row.status.slug;
    case OverdueRole:
        return row.status.isOverdue();
    case SelectedRole:
        return row.selected;
    case FadeIndexRole:
        return qMin(index.row(), 10);
    case SummaryRole:
        return QVariant::fromValue(doc);
    case StatusRole:
        return QVariant::fromValue(row.status);
    default:
        return {};
    }
}

QHash<int, QByteArray> DocumentsListModel::roleNames() const
{
    return {
        { DocumentIdRole, "documentId" },
        { DocumentNumberRole, "documentNumber" },
        { DateRole, "date" },
        { DueDateRole, "dueDate" },
        { PartyNameRole, "partyName" },
        { TotalRole, "total" },
        { RemainingRole, "remaining" },
        { HtAmountRole, "htAmount" },
        { StatusLabelRole, "statusLabel" },
        { StatusColorRole, "statusColor" },
        { StatusSlugRole, "statusSlug" },
        { OverdueRole, "overdue" },
        { SelectedRole, "selected" },
        { FadeIndexRole, "fadeIndex" },
        { SummaryRole, "summary" },
        { StatusRole, "status" },
    };
}

void DocumentsListModel::replace(QList<Row> rows)
{
    // Order counts as well as content: going from ids 1, 2, 3 to 1, 3, 2 is a reset, while the
    // same three in the same order let views keep their delegates and scroll position.
    bool sameIds = rows.size() == m_rows.size();
    for (qsizetype i = 0; sameIds && i < rows.size(); ++i)
        sameIds = rows.at(i).summary.id == m_rows.at(i).summary.id;
    if (sameIds) {
        m_rows = std::move(rows);
        // An empty list has no first or last index to signal. Leaving out the role list tells
        // views that every role may have changed.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    // Compared before the move below, which empties or alters both lists' sizes.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
}

void DocumentsListModel::markSelected(const QSet<qint64>& selected)
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const bool on = selected.contains(m_rows.at(i).summary.id);
        // Rows whose box already matches stay silent, so selecting one document repaints one row.
        if (m_rows.at(i).selected == on)
            continue;
        m_rows[i].selected = on;
        Q_EMIT dataChanged(index(int(i)), index(int(i)), { SelectedRole });
    }
}

#include "moc_documents_list_model.cpp"
