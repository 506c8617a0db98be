/*
 * Keeps the choices in two layers: m_entries holds every item read from QML with its lowered
 * search text, and m_rows holds the positions in m_entries of the items that pass the query. A
 * view's row is an index into m_rows, never directly into m_entries. New items rebuild both
 * layers, a new query rebuilds only m_rows, and a new value rebuilds neither. The selection is not
 * stored: it is found by comparing values whenever it is read, so the selected item may be one
 * that the query hides.
 */
#include "zv_select_model.h"

#include <QJSValue>

using namespace Qt::StringLiterals;

namespace zv_select {
QVariant plain(const QVariant& v)
{
    // canConvert() also accepts types that merely convert to a QJSValue; the type check limits the
    // unwrapping to variants that really hold one.
    if (v.canConvert<QJSValue>() && v.metaType() == QMetaType::fromType<QJSValue>())
        return v.value<QJSValue>().toVariant();
    return v;
}

bool absent(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// Label, subtitle and search text lowered, one per line: a query holding no line break matches the
// joined text exactly where it matches one of the three.
QString haystackOf(const ZvSelectItem& item)
{
    return item.label.toLower() + u'\n' + item.subtitle.toLower() + u'\n' + item.searchText.toLower();
}
}

// An entry that is not an object gives an empty map, hence an item with no value and empty texts.
// It is kept, so positions in m_entries stay those of the source list.
ZvSelectItem ZvSelectModel::itemFrom(const QVariant& entry)
{
    const QVariantMap map = zv_select::plain(entry).toMap();
    ZvSelectItem item;
    item.value = zv_select::plain(map.value(u"value"_s));
    item.label = map.value(u"label"_s).toString();
    item.subtitle = map.value(u"subtitle"_s).toString();
    item.icon = map.value(u"icon"_s);
    item.leading = map.value(u"leading"_s);
    item.leadingProperties = map.value(u"leadingProperties"_s);
    item.searchText = map.value(u"searchText"_s).toString();
    return item;
}

bool ZvSelectModel::sameValue(const QVariant& a, const QVariant& b)
{
    const QVariant x = zv_select::plain(a);
    const QVariant y = zv_select::plain(b);
    // Settled before comparing, because an invalid variant and a null one differ in type and would
    // not come out as equivalent.
    if (zv_select::absent(x) || zv_select::absent(y))
        return zv_select::absent(x) && zv_select::absent(y);
    // Types that cannot be compared give Unordered, which counts as different: int 3 equals double
    // 3.0, but the text "3" does not equal the number 3.
    return QVariant::compare(x, y) == QPartialOrdering::Equivalent;
}

QList<int> ZvSelectModel::filterEntries(const QList<Entry>& entries, const QString& query)
{
    QList<int> rows;
    rows.reserve(entries.size());
    if (query.isEmpty()) {
        for (int i = 0; i < entries.size(); ++i)
            rows.append(i);
        return rows;
    }
    const QString q = query.toLower();
    // In the joined text such a query could match across two fields: label "Pa" and subtitle "Ri"
    // join as "pa\nri", which contains "a\nr" though neither text does.
    if (q.contains(u'\n')) {
        // A line break cannot be typed into the search box; keep the three texts apart anyway.
        for (int i = 0; i < entries.size(); ++i) {
            const ZvSelectItem& item = entries[i].item;
            if (item.label.toLower().contains(q) || item.subtitle.toLower().contains(q) || item.searchText.toLower().contains(q))
                rows.append(i);
        }
        return rows;
    }
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].haystack.contains(q))
            rows.append(i);
    return rows;
}

// Builds the search texts for this one call, then applies the same matching as the model's own
// rows.
QList<int> ZvSelectModel::filter(const QList<ZvSelectItem>& items, const QString& query)
{
    QList<Entry> entries;
    entries.reserve(items.size());
    for (const ZvSelectItem& item : items)
        entries.append({ item, zv_select::haystackOf(item) });
    return filterEntries(entries, query);
}

void ZvSelectModel::setItems(const QVariantList& items)
{
    // Must be read before m_entries is replaced, since the index is computed from it.
    const int before = selectedIndex();
    beginResetModel();
    m_source = items;
    m_entries.clear();
    m_entries.reserve(items.size());
    for (const QVariant& entry : items) {
        ZvSelectItem item = itemFrom(entry);
        // Built before the item is moved into the list, which leaves its strings unspecified.
        QString haystack = zv_select::haystackOf(item);
        m_entries.append({ std::move(item), std::move(haystack) });
    }
    // The query outlives a change of items, so the new list is filtered before the reset ends and
    // views read the rows again.
    m_rows = filterEntries(m_entries, m_query);
    endResetModel();
    Q_EMIT itemsChanged();
    Q_EMIT countChanged();
    // An unchanged index is no proof of an unchanged selection: position 2 may now hold another
    // item. The signal is skipped only when nothing was selected before or after.
    if (before != -1 || selectedIndex() != -1)
        Q_EMIT selectionChanged();
}

void ZvSelectModel::setValue(const QVariant& value)
{
    const QVariant v = zv_select::plain(value);
    // Going from int 1 to double 1.0 selects the same items, yet the new value is stored so that
    // reading it back gives the type that was set.
    if (sameValue(v, m_value) && v.metaType() == m_value.metaType())
        return;
    m_value = v;
    // Several rows may share the old or the new value, so the whole range is announced, but for
    // the selected role alone. With no rows there is no valid index to give.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), { SelectedRole });
    Q_EMIT valueChanged();
    Q_EMIT selectionChanged();
}

void ZvSelectModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    refilter();
    Q_EMIT queryChanged();
}

// Leaves selectionChanged out: the selected index counts in m_entries, which a query does not
// touch.
void ZvSelectModel::refilter()
{
    const int before = int(m_rows.size());
    beginResetModel();
    m_rows = filterEntries(m_entries, m_query);
    endResetModel();
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

// Scans the whole list on each call. When the value is absent, the first item without a value is
// the selected one.
int ZvSelectModel::selectedIndex() const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (sameValue(m_entries[i].item.value, m_value))
            return i;
    return -1;
}

QVariantMap ZvSelectModel::selectedItem() const
{
    const int i = selectedIndex();
    if (i < 0)
        return {};
    const ZvSelectItem& item = m_entries[i].item;
    return { { u"value"_s, item.value }, { u"label"_s, item.label }, { u"subtitle"_s, item.subtitle }, { u"icon"_s, item.icon }, { u"leading"_s, item.leading },
        { u"leadingProperties"_s, item.leadingProperties }, { u"searchText"_s, item.searchText } };
}

QVariant ZvSelectModel::valueAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    // With m_rows holding 1 and 4, row 1 leads to entry 4.
    return m_entries[m_rows[row]].item.value;
}

int ZvSelectModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ZvSelectModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ZvSelectItem& item = m_entries[m_rows[index.row()]].item;
    switch (role) {
    case ValueRole:
        return item.value;
    case LabelRole:
        return item.label;
    case SubtitleRole:
        return item.subtitle;
    case IconRole:
        return item.icon;
    case LeadingRole:
        return item.leading;
    case LeadingPropertiesRole:
        return item.leadingProperties;
    case SearchTextRole:
        return item.searchText;
    case SelectedRole:
        return sameValue(item.value, m_value);
    default:
        return {};
    }
}

QHash<int, QByteArray> ZvSelectModel::roleNames() const
{
    return { { ValueRole, "value" }, { LabelRole, "label" }, { SubtitleRole, "subtitle" }, { IconRole, "icon" }, { LeadingRole, "leading" },
        { SearchTextRole, "searchText" }, { SelectedRole, "selected" }, { LeadingPropertiesRole, "leadingProperties" } };
}

#include "moc_zv_select_model.cpp"
