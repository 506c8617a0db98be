/*
 * Presents an item model or a plain list as one flat list model with the roles row, key and
 * selected. While rows are selectable, the key and the selected flag of each row are cached in two
 * lists that run parallel to the rows, so a source change must shift or rebuild both before views
 * are told of it. Inserts, removals and data changes are passed on as such; other structural
 * changes become a reset held open between beginSourceReset and endSourceReset. Selection is a
 * lookup of the cached key in a key set, which compares simple values through a text form.
 */
#include "zv_data_table_rows.h"

#include <QJSValue>
#include <QSequentialIterable>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A text standing for a key of a hashable kind; numbers of any type with the same value meet.
std::optional<QString> hashOf(const QVariant& key)
{
    // The leading letter keeps kinds apart: the text "1" becomes s1, the number 1 becomes n1 and
    // true becomes b1, so none of them match each other.
    switch (key.metaType().id()) {
    case QMetaType::QString:
        return u's' + key.toString();
    case QMetaType::Bool:
        return key.toBool() ? u"b1"_s : u"b0"_s;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return u'n' + QString::number(key.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return u'n' + QString::number(key.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = key.toDouble();
        // Whole numbers within the exact range of a double are written as integers, so 1.0 meets 1.
        constexpr double exact = 9007199254740992.0; // 2^53
        // Beyond 2^53 neighbouring integers share one double, so a larger value stays in the d
        // form instead of claiming to equal an exact integer. The finite test also keeps
        // infinities and NaN away from the integer cast.
        if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) <= exact)
            return u'n' + QString::number(static_cast<qint64>(value));
        // Seventeen significant digits tell any two different doubles apart, so 0.1 and the result
        // of 0.1 + 0.2 - 0.2 cannot meet through rounding of the text.
        return u'd' + QString::number(value, 'g', 17);
    }
    default:
        // Maps, lists, objects and other kinds have no text form here; callers fall back to
        // comparing the variants themselves.
        return std::nullopt;
    }
}

bool isNullKey(const QVariant& key)
{
    // A script's undefined arrives as an invalid variant and its null as a Nullptr variant, so
    // both are tested. 0 and false are real keys and pass.
    return !key.isValid() || key.isNull() || key.metaType().id() == QMetaType::Nullptr;
}

QVariant plain(const QVariant& value)
{
    // Script values are unwrapped to the C++ value they hold; otherwise hashOf would see only the
    // wrapper type and a script's 5 would not meet a model's 5.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

} // namespace

void ZvKeySet::assign(const QVariantList& keys)
{
    m_hashed.clear();
    m_others.clear();
    for (const QVariant& key : keys)
        insert(key);
}

void ZvKeySet::insert(const QVariant& raw)
{
    const QVariant key = plain(raw);
    // Hashable keys cost one set lookup however many are selected. The others go to a list that is
    // searched from end to end, so duplicates are kept out of it.
    if (const std::optional<QString> hash = hashOf(key))
        m_hashed.insert(*hash);
    else if (!contains(key))
        m_others.append(key);
}

bool ZvKeySet::contains(const QVariant& key) const
{
    if (const std::optional<QString> hash = hashOf(key))
        return m_hashed.contains(*hash);
    for (const QVariant& other : m_others) {
        if (other == key)
            return true;
    }
    return false;
}

bool ZvKeySet::same(const QVariant& a, const QVariant& b)
{
    const std::optional<QString> ha = hashOf(a);
    const std::optional<QString> hb = hashOf(b);
    // If only one side has a text form, the comparison is between a value and nullopt and gives
    // false. Variant equality decides only when neither side has one, as with two row maps.
    if (ha || hb)
        return ha == hb;
    return a == b;
}

ZvDataTableRows::ZvDataTableRows(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ZvDataTableRows::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is one of its rows, and rows have no children.
    if (parent.isValid())
        return 0;
    if (m_model)
        return m_model->rowCount();
    return int(m_list.size());
}

QVariant ZvDataTableRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case RowRole:
        return rowAt(index.row());
    case KeyRole:
        return keyAt(index.row());
    case SelectedRole:
        return isSelected(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> ZvDataTableRows::roleNames() const
{
    return { { RowRole, "row" }, { KeyRole, "key" }, { SelectedRole, "selected" } };
}

QVariant ZvDataTableRows::rowAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // List elements are returned as they are, while a model's row has to be assembled from its
    // roles below.
    if (!m_model)
        return m_list.at(row);
    const QModelIndex index = m_model->index(row, 0);
    const QHash<int, QByteArray> names = m_model->roleNames();
    // A model that gives the whole row (a gadget with its methods, or a map) as "modelData" is read as that row.
    if (const int whole = names.key("modelData", -1); whole != -1)
        return m_model->data(index, whole);
    QVariantMap values;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        values.insert(QString::fromUtf8(it.value()), m_model->data(index, it.key()));
    return values;
}

QVariant ZvDataTableRows::computeKey(int row) const
{
    const QVariant value = rowAt(row);
    // Without a key function the row's whole value is its key, so two rows with equal values share
    // one key and are selected together.
    if (!m_keyFunction)
        return value;
    const QVariant key = plain(m_keyFunction(value, row));
    return isNullKey(key) ? value : key;
}

QVariant ZvDataTableRows::keyAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // The cache is filled only while rows are selectable; otherwise the key is computed at each
    // call, which runs the key function again.
    if (m_selectable && row < m_keys.size())
        return m_keys.at(row);
    return computeKey(row);
}

bool ZvDataTableRows::isSelected(int row) const
{
    return m_selectable && row >= 0 && row < m_flags.size() && m_flags.at(row);
}

QVariantList ZvDataTableRows::distinctKeys() const
{
    QVariantList keys;
    // Rows sharing a key add it once, at the place of the first: keys 4, 7, 4 give 4, 7.
    ZvKeySet seen;
    for (int row = 0, n = rowCount(); row < n; ++row) {
        const QVariant key = keyAt(row);
        if (seen.contains(key))
            continue;
        keys.append(key);
        seen.insert(key);
    }
    return keys;
}

void ZvDataTableRows::disconnectModel()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_model = nullptr;
}

void ZvDataTableRows::beginSourceReset()
{
    // Only the first begin opens the reset, since beginResetModel must be paired with exactly one
    // endResetModel. While the flag is up, the insert, remove and data handlers ignore the source.
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void ZvDataTableRows::endSourceReset()
{
    if (!m_resetting)
        return;
    m_keys.clear();
    m_flags.clear();
    // Keys and flags are rebuilt before endResetModel, because views read the rows again as soon
    // as it signals. With no rows the range is 0 to -1 and the loop does nothing.
    refreshKeys(0, rowCount() - 1);
    // Lowered before endResetModel, so that a slot answering the reset by setting another source
    // can open a reset of its own.
    m_resetting = false;
    endResetModel();
    Q_EMIT countChanged();
    Q_EMIT selectionStateChanged();
}

void ZvDataTableRows::setSource(const QVariant& rows)
{
    QAbstractItemModel* model = qobject_cast<QAbstractItemModel*>(rows.value<QObject*>());
    // Only the same model is skipped, since its signals already keep the rows current. A list is
    // read again each time, because it sends no signals of its own.
    if (model && model == m_model)
        return;
    beginSourceReset();
    disconnectModel();
    m_list.clear();
    if (model) {
        m_model = model;
        m_connections = {
            connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    // rowCount reads the source live, so the announcement must come before the
                    // source changes and endInsertRows after. Rows under a valid parent are
                    // children in a tree and are not shown here.
                    if (!parent.isValid() && !m_resetting)
                        beginInsertRows({}, first, last);
                }),
            connect(model, &QAbstractItemModel::rowsInserted, this, &ZvDataTableRows::onRowsInserted),
            connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (!parent.isValid() && !m_resetting)
                        beginRemoveRows({}, first, last);
                }),
            connect(model, &QAbstractItemModel::rowsRemoved, this, &ZvDataTableRows::onRowsRemoved),
            connect(model, &QAbstractItemModel::dataChanged, this, &ZvDataTableRows::onDataChanged),
            // Moves and layout changes are rare in a page's rows: they are followed as resets.
            connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, &ZvDataTableRows::beginSourceReset),
            connect(model, &QAbstractItemModel::rowsMoved, this, &ZvDataTableRows::endSourceReset),
            connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &ZvDataTableRows::beginSourceReset),
            connect(model, &QAbstractItemModel::layoutChanged, this, &ZvDataTableRows::endSourceReset),
            connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &ZvDataTableRows::beginSourceReset),
            connect(model, &QAbstractItemModel::modelReset, this, &ZvDataTableRows::endSourceReset),
            connect(model, &QObject::destroyed, this,
                [this] {
                    // The model is dropped between begin and end, so endSourceReset counts the
                    // empty list instead of calling into an object being destroyed. The table ends
                    // up with no rows.
                    beginSourceReset();
                    disconnectModel();
                    endSourceReset();
                }),
        };
    } else {
        const QVariant value = plain(rows);
        // A ready list is taken directly and other sequences are copied element by element.
        // Strings are excluded so that a text does not become one row per character; a value that
        // is no sequence leaves zero rows.
        if (value.metaType() == QMetaType::fromType<QVariantList>())
            m_list = value.toList();
        else if (value.canConvert<QSequentialIterable>() && value.metaType() != QMetaType::fromType<QString>()) {
            const QSequentialIterable iterable = value.value<QSequentialIterable>();
            for (const QVariant& element : iterable)
                m_list.append(element);
        }
    }
    endSourceReset();
}

void ZvDataTableRows::setKeyFunction(KeyFunction keyFunction)
{
    m_keyFunction = std::move(keyFunction);
    if (!m_selectable)
        return;
    refreshKeys(0, rowCount() - 1);
    // An empty table has no valid index to name in dataChanged, hence the test.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), { KeyRole, SelectedRole });
    Q_EMIT selectionStateChanged();
}

void ZvDataTableRows::setSelection(const QVariantList& selected, bool selectable)
{
    // Keys are computed only when selection is switched on. While it stays on, the source handlers
    // keep them current, so a new selection needs only the flags compared again and the key
    // function is not run.
    const bool keysNeeded = selectable && !m_selectable;
    m_selectable = selectable;
    m_selected.assign(selected);
    if (keysNeeded)
        refreshKeys(0, rowCount() - 1);
    refreshSelection();
}

void ZvDataTableRows::refreshKeys(int first, int last)
{
    if (!m_selectable) {
        m_keys.clear();
        m_flags.clear();
        m_selectedCount = 0;
        return;
    }
    const int n = rowCount();
    m_keys.resize(n);
    m_flags.resize(n);
    // Only the given range is recomputed, clamped to the rows that exist; entries outside it keep
    // their cached key and flag. The count is then taken over all flags.
    for (int row = std::max(0, first); row <= last && row < n; ++row) {
        m_keys[row] = computeKey(row);
        m_flags[row] = m_selected.contains(m_keys.at(row));
    }
    m_selectedCount = int(std::count(m_flags.cbegin(), m_flags.cend(), true));
}

void ZvDataTableRows::refreshSelection()
{
    int first = -1;
    int last = -1;
    const int n = m_selectable ? int(m_keys.size()) : 0;
    m_flags.resize(n);
    for (int row = 0; row < n; ++row) {
        const bool flag = m_selected.contains(m_keys.at(row));
        if (flag != m_flags.at(row)) {
            m_flags[row] = flag;
            if (first < 0)
                first = row;
            // Changes are reported as one span from the first to the last changed row: if rows 2
            // and 7 change, 2 to 7 is announced, including the unchanged rows between them.
            last = row;
        }
    }
    const int before = m_selectedCount;
    m_selectedCount = int(std::count(m_flags.cbegin(), m_flags.cend(), true));
    if (first >= 0)
        Q_EMIT dataChanged(index(first), index(last), { SelectedRole });
    if (first >= 0 || before != m_selectedCount || !m_selectable)
        Q_EMIT selectionStateChanged();
}

void ZvDataTableRows::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || m_resetting)
        return;
    if (m_selectable) {
        const int added = last - first + 1;
        // Blank entries are inserted first so that later rows keep their own keys: adding rows 1
        // to 2 to three rows moves the old entries 1 and 2 to 3 and 4. Only the blanks are then
        // computed.
        m_keys.insert(first, added, QVariant());
        m_flags.insert(first, added, false);
        refreshKeys(first, last);
    }
    endInsertRows();
    Q_EMIT countChanged();
    Q_EMIT selectionStateChanged();
}

void ZvDataTableRows::onRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || m_resetting)
        return;
    if (m_selectable) {
        m_keys.remove(first, last - first + 1);
        m_flags.remove(first, last - first + 1);
        // The removed rows may have been selected, so the count is taken again. Their keys stay in
        // m_selected, so a row that returns with the same key is selected again.
        m_selectedCount = int(std::count(m_flags.cbegin(), m_flags.cend(), true));
    }
    endRemoveRows();
    Q_EMIT countChanged();
    Q_EMIT selectionStateChanged();
}

void ZvDataTableRows::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // Rows are read from column 0 alone, so a change that starts in a later column cannot alter
    // them.
    if (topLeft.parent().isValid() || m_resetting || topLeft.column() > 0)
        return;
    refreshKeys(topLeft.row(), bottomRight.row());
    // No roles are named, which tells views that any role may have changed: new data can alter the
    // row, its key and therefore its selected state.
    Q_EMIT dataChanged(index(topLeft.row()), index(bottomRight.row()));
    Q_EMIT selectionStateChanged();
}

#include "moc_zv_data_table_rows.cpp"
