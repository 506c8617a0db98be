/*
 * Holds the rows as variants and turns each new list into model signals. replace() takes a list
 * in: without a key it goes to replaceByPosition(), with one it compares old and new keys, then
 * either resets or removes, inserts and updates in place. On both paths a kept row is swapped
 * first and announceChanged() then compares old and new with sameRowValue(). replaceBuilt() adds a
 * stored build function, which followLanguage() runs again when the language changes.
 */
#include "zv_rows_model.h"

#include "core/zv_i18n.h"

#include <QMetaProperty>
#include <QSequentialIterable>
#include <QSet>
#include <QStringList>

namespace {

// The position in the list is the property's index in the meta-object, inherited properties
// included; field() relies on the two being equal. A null gadget gives no fields.
QList<QByteArray> gadgetFields(const QMetaObject* gadget)
{
    QList<QByteArray> fields;
    for (int i = 0; gadget && i < gadget->propertyCount(); ++i)
        fields.append(QByteArray(gadget->property(i).name()));
    return fields;
}

/**
 * Whether two row values show the same: gadgets property by property, maps key by key and lists item by item, down to
 * plain values. A gadget's own equality may look at its id only, which would hide a renamed row.
 */
bool sameRowValue(const QVariant& a, const QVariant& b)
{
    // Values of different types are left to QVariant's own comparison, which converts between
    // numbers: an int 1 and a double 1.0 count as the same.
    if (a.metaType() != b.metaType())
        return a == b;
    const QMetaType type = a.metaType();
    if (type.flags().testFlag(QMetaType::IsGadget) && type.metaObject()) {
        const QMetaObject* gadget = type.metaObject();
        for (int i = 0; i < gadget->propertyCount(); ++i) {
            const QMetaProperty property = gadget->property(i);
            if (!sameRowValue(property.readOnGadget(a.constData()), property.readOnGadget(b.constData())))
                return false;
        }
        return true;
    }
    if (type == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        if (x.size() != y.size())
            return false;
        // QVariantMap is sorted by key, so two maps of one size can be walked in step: {a, b}
        // against {a, c} differ at the second pair.
        for (auto it = x.cbegin(), other = y.cbegin(); it != x.cend(); ++it, ++other) {
            if (it.key() != other.key() || !sameRowValue(it.value(), other.value()))
                return false;
        }
        return true;
    }
    // Strings and byte arrays are plain values here, compared whole by the last line and not item
    // by item.
    if (type != QMetaType::fromType<QString>() && type != QMetaType::fromType<QByteArray>()
        && QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>())) {
        const QSequentialIterable x = a.value<QSequentialIterable>();
        const QSequentialIterable y = b.value<QSequentialIterable>();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!sameRowValue(x.at(i), y.at(i)))
                return false;
        }
        return true;
    }
    return a == b;
}

} // namespace

ZvRowsModel::ZvRowsModel(QObject* parent)
    : QAbstractListModel(parent)
{
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &ZvRowsModel::followLanguage);
}

ZvRowsModel::ZvRowsModel(const QMetaObject* gadget, QByteArray keyRole, QObject* parent)
    : QAbstractListModel(parent)
    , m_gadget(gadget)
    , m_fields(gadgetFields(gadget))
    , m_keyField(keyRole.isEmpty() ? -1 : int(m_fields.indexOf(keyRole)))
{
    // A key role that isn't among the fields gives -1, the value that also stands for no key; the
    // assertion tells the two apart.
    Q_ASSERT(keyRole.isEmpty() || m_keyField >= 0);
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &ZvRowsModel::followLanguage);
}

ZvRowsModel::ZvRowsModel(QList<QByteArray> roles, QByteArray keyRole, QObject* parent)
    : QAbstractListModel(parent)
    , m_fields(std::move(roles))
    , m_keyField(keyRole.isEmpty() ? -1 : int(m_fields.indexOf(keyRole)))
{
    Q_ASSERT(keyRole.isEmpty() || m_keyField >= 0);
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &ZvRowsModel::followLanguage);
}

int ZvRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ZvRowsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QVariant& row = m_rows.at(index.row());
    if (role == ModelDataRole)
        return row;
    // Field roles follow ModelDataRole directly, so FirstFieldRole + 2 reads field 2. Built-in
    // roles such as Qt::DisplayRole lie below and come out negative, which gives an empty value.
    const int fieldIndex = role - FirstFieldRole;
    if (fieldIndex < 0 || fieldIndex >= m_fields.size())
        return {};
    return field(row, fieldIndex);
}

QHash<int, QByteArray> ZvRowsModel::roleNames() const
{
    QHash<int, QByteArray> names { { ModelDataRole, "modelData" } };
    for (int i = 0; i < m_fields.size(); ++i)
        names.insert(FirstFieldRole + i, m_fields.at(i));
    return names;
}

void ZvRowsModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

QVariant ZvRowsModel::get(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row) : QVariant();
}

int ZvRowsModel::indexOfKey(const QVariant& key) const
{
    if (m_keyField < 0 || !key.isValid())
        return -1;
    // Keys are compared as text, so the number 7 finds a row whose key is "7". The first match
    // wins.
    const QString wanted = key.toString();
    for (int i = 0; i < m_rows.size(); ++i) {
        if (keyOf(m_rows.at(i)) == wanted)
            return i;
    }
    return -1;
}

QVariant ZvRowsModel::field(const QVariant& row, int fieldIndex) const
{
    // Only a row of exactly this gadget type is read by property index; another row is read as a
    // map by the field's name, and a missing name gives an invalid value.
    if (m_gadget && row.metaType().metaObject() == m_gadget)
        return m_gadget->property(fieldIndex).readOnGadget(row.constData());
    return row.toMap().value(QString::fromUtf8(m_fields.at(fieldIndex)));
}

QString ZvRowsModel::keyOf(const QVariant& row) const
{
    // Callers check m_keyField first: field() takes the index unchecked, and -1 would be out of
    // range.
    return field(row, m_keyField).toString();
}

// The new value must already be in m_rows, with `before` holding the old one, because views read
// the model as soon as dataChanged arrives.
void ZvRowsModel::announceChanged(int row, const QVariant& before)
{
    if (!sameRowValue(before, m_rows.at(row))) {
        const QModelIndex at = index(row, 0);
        Q_EMIT dataChanged(at, at);
    }
}

void ZvRowsModel::replaceByPosition(QVariantList rows)
{
    const int before = count();
    // From 5 rows to 3, common is 3: rows 0 to 2 are compared in place and rows 3 to 4 removed.
    // From 3 to 5, rows 3 to 4 are inserted instead.
    const int common = int(std::min(m_rows.size(), rows.size()));
    for (int i = 0; i < common; ++i) {
        const QVariant old = std::exchange(m_rows[i], rows.at(i));
        announceChanged(i, old);
    }
    if (rows.size() > common) {
        beginInsertRows({}, common, int(rows.size()) - 1);
        m_rows.append(rows.mid(common));
        endInsertRows();
    } else if (m_rows.size() > common) {
        beginRemoveRows({}, common, int(m_rows.size()) - 1);
        m_rows.resize(common);
        endRemoveRows();
    }
    if (count() != before)
        Q_EMIT countChanged();
}

void ZvRowsModel::replaceBuilt(std::function<QVariantList()> build)
{
    replace(build());
    // Stored after replace(), which clears m_build.
    m_build = std::move(build);
}

void ZvRowsModel::followLanguage()
{
    // Moved into the parameter, so the function outlives the clearing of m_build inside replace()
    // and is stored again afterwards.
    if (m_build)
        replaceBuilt(std::move(m_build));
}

void ZvRowsModel::replace(QVariantList rows)
{
    m_build = nullptr;
    if (m_keyField < 0) {
        replaceByPosition(std::move(rows));
        return;
    }
    const int before = count();
    QStringList newKeys;
    QSet<QString> newSet;
    for (const QVariant& row : std::as_const(rows)) {
        newKeys.append(keyOf(row));
        newSet.insert(newKeys.constLast());
    }
    QStringList oldKeys;
    QSet<QString> oldSet;
    for (const QVariant& row : std::as_const(m_rows)) {
        oldKeys.append(keyOf(row));
        oldSet.insert(oldKeys.constLast());
    }
    // Kept rows must keep their order, and keys must tell rows apart; otherwise the rows start over.
    QStringList keptInNewOrder;
    for (const QString& key : std::as_const(newKeys)) {
        if (oldSet.contains(key))
            keptInNewOrder.append(key);
    }
    QStringList keptInOldOrder;
    for (const QString& key : std::as_const(oldKeys)) {
        if (newSet.contains(key))
            keptInOldOrder.append(key);
    }
    // From A B C to C A the kept keys read C A against A C, so the model resets. From A B C to A C
    // D both read A C and the steps below apply. A set smaller than its list means a repeated key.
    if (newSet.size() != newKeys.size() || oldSet.size() != oldKeys.size() || keptInNewOrder != keptInOldOrder) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (count() != before)
            Q_EMIT countChanged();
        return;
    }
    // Gone rows, removed from the end so that positions stay right.
    for (int i = int(oldKeys.size()) - 1; i >= 0;) {
        if (newSet.contains(oldKeys.at(i))) {
            --i;
            continue;
        }
        // A run of gone rows is removed under one signal: from A B C D to A D, last is 2, i stops
        // at 0 and rows 1 to 2 go.
        const int last = i;
        while (i >= 0 && !newSet.contains(oldKeys.at(i)))
            --i;
        beginRemoveRows({}, i + 1, last);
        m_rows.remove(i + 1, last - i);
        endRemoveRows();
    }
    // New rows inserted where they stand; kept rows updated in place.
    for (int pos = 0; pos < newKeys.size();) {
        // Rows before pos already match the new list and the kept ones are in its order, so a kept
        // key at pos belongs to the row now at m_rows[pos]. With A D left and A X Y D wanted, A is
        // updated at 0, X and Y are inserted at 1 to 2, and D is met at 3.
        if (oldSet.contains(newKeys.at(pos))) {
            const QVariant old = std::exchange(m_rows[pos], rows.at(pos));
            announceChanged(pos, old);
            ++pos;
            continue;
        }
        int end = pos;
        while (end < newKeys.size() && !oldSet.contains(newKeys.at(end)))
            ++end;
        beginInsertRows({}, pos, end - 1);
        for (int i = pos; i < end; ++i)
            m_rows.insert(i, rows.at(i));
        endInsertRows();
        pos = end;
    }
    // Sent once, after all the steps; one row gone and one come leave the count as it was and send
    // nothing.
    if (count() != before)
        Q_EMIT countChanged();
}

#include "moc_zv_rows_model.cpp"
