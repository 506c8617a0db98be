/*
 * Holds the editable e-mail or phone rows as a flat Qt list model. Each change is made between the
 * matching begin and end calls or followed by dataChanged, so attached views stay in step with the
 * list. Setters ignore out-of-range indexes and unchanged values. Rows get their uid from a
 * counter that only goes up, which lets a listener find a row again after moves and removals have
 * shifted its index.
 */
#include "contact_entries_model.h"

using namespace Qt::StringLiterals;

ContactEntriesModel::ContactEntriesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ContactEntriesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ContactEntriesModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes before at(), which requires a valid
    // position.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ContactEntry& row = m_rows.at(index.row());
    switch (role) {
    case TextRole:
        return row.text;
    case NotifyRole:
        return row.notify;
    case CountryRole:
        return row.country;
    case UidRole:
        return row.uid;
    default:
        return {};
    }
}

QHash<int, QByteArray> ContactEntriesModel::roleNames() const
{
    return { { TextRole, "text" }, { NotifyRole, "notify" }, { CountryRole, "country" }, { UidRole, "uid" } };
}

void ContactEntriesModel::reset(QList<ContactEntry> rows)
{
    beginResetModel();
    // Incoming uids are overwritten and the counter is not restarted: after rows 1 and 2, a reset
    // with two rows gives 3 and 4, so an old uid never matches a new row.
    for (ContactEntry& row : rows)
        row.uid = m_nextUid++;
    m_rows = std::move(rows);
    endResetModel();
    Q_EMIT countChanged();
    // Sent after the reset has ended, so a listener can already look the uid up with indexOfUid.
    for (const ContactEntry& row : std::as_const(m_rows))
        Q_EMIT textChanged(row.uid);
}

void ContactEntriesModel::append(ContactEntry row)
{
    row.uid = m_nextUid++;
    // First and last are both the size before the append, which is the new row's index.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.append(std::move(row));
    endInsertRows();
    Q_EMIT countChanged();
}

bool ContactEntriesModel::setText(int index, const QString& text)
{
    // Refusing an unchanged text also stops a field that writes back what it was just given from
    // setting off another round of signals.
    if (index < 0 || index >= m_rows.size() || m_rows.at(index).text == text)
        return false;
    m_rows[index].text = text;
    Q_EMIT dataChanged(this->index(index), this->index(index), { TextRole });
    Q_EMIT textChanged(m_rows.at(index).uid);
    return true;
}

bool ContactEntriesModel::setNotify(int index, bool notify)
{
    if (index < 0 || index >= m_rows.size() || m_rows.at(index).notify == notify)
        return false;
    m_rows[index].notify = notify;
    Q_EMIT dataChanged(this->index(index), this->index(index), { NotifyRole });
    return true;
}

bool ContactEntriesModel::setCountry(int index, const QString& country)
{
    // Lowercased before the comparison, so "BE" on a "be" row counts as unchanged.
    const QString code = country.toLower();
    if (index < 0 || index >= m_rows.size() || m_rows.at(index).country == code)
        return false;
    m_rows[index].country = code;
    Q_EMIT dataChanged(this->index(index), this->index(index), { CountryRole });
    return true;
}

void ContactEntriesModel::makeDefault(int index)
{
    // Index 0 is left out because it is already the default, and beginMoveRows refuses to move a
    // row onto itself.
    if (index <= 0 || index >= m_rows.size())
        return;
    // For a move upwards the destination is the final index: with A, B, C, index 2 gives C, A, B.
    // The row keeps its uid.
    beginMoveRows({}, index, index, {}, 0);
    m_rows.move(index, 0);
    endMoveRows();
}

void ContactEntriesModel::removeOrClear(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    // The list never drops from one row to none here. The last row loses only its text; its notify
    // flag, country and uid stay, and the count does not change.
    if (m_rows.size() == 1) {
        setText(0, QString());
        return;
    }
    beginRemoveRows({}, index, index);
    m_rows.removeAt(index);
    endRemoveRows();
    Q_EMIT countChanged();
}

int ContactEntriesModel::indexOfUid(int uid) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).uid == uid)
            return i;
    }
    return -1;
}

QStringList ContactEntriesModel::filledTexts() const
{
    QStringList out;
    for (const ContactEntry& row : m_rows) {
        const QString text = row.text.trimmed();
        if (!text.isEmpty())
            out.append(text);
    }
    return out;
}

#include "moc_contact_entries_model.cpp"
