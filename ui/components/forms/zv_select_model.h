#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** One choice of a ZvSelect: the value it reports, the texts it shows and the words it is found by. */
struct ZvSelectItem {
    QVariant value;
    QString label;
    QString subtitle;
    /** An icon (see ZvIcon), shown before the label when there is no leading component. */
    QVariant icon;
    /** A QML Component shown before the label, or invalid. */
    QVariant leading;
    /** The initial properties of the object made from `leading` (an object, or invalid). */
    QVariant leadingProperties;
    /** Extra words the search finds the item by, not shown. */
    QString searchText;
};

/**
 * The items of a ZvSelect and those of them that match the query, in their order. Items come
 * from QML as objects { value, label, subtitle, icon, leading, leadingProperties, searchText }; `value` marks the
 * selected items (every item whose value equals it) and `selectedIndex` is the first of them in
 * the whole list. The query keeps the items whose label, subtitle or search text contains it,
 * ignoring case; an empty query keeps them all.
 */
class ZvSelectModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap selectedItem READ selectedItem NOTIFY selectionChanged)

public:
    enum Role { ValueRole = Qt::UserRole + 1, LabelRole, SubtitleRole, IconRole, LeadingRole, SearchTextRole, SelectedRole, LeadingPropertiesRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QVariantList items() const { return m_source; }
    void setItems(const QVariantList& items);
    [[nodiscard]] QVariant value() const { return m_value; }
    void setValue(const QVariant& value);
    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& query);
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    /** The index, in the whole list, of the first item whose value equals the value; -1 when none. */
    [[nodiscard]] int selectedIndex() const;
    /** That item as an object ({} when none). */
    [[nodiscard]] QVariantMap selectedItem() const;

    /** The item read from a QML object (or map). */
    [[nodiscard]] static ZvSelectItem itemFrom(const QVariant& entry);
    /** Whether two values are the same: absent and null are one value, numbers compare by value. */
    [[nodiscard]] static bool sameValue(const QVariant& a, const QVariant& b);
    /** The positions of the items that match the query, in order. */
    [[nodiscard]] static QList<int> filter(const QList<ZvSelectItem>& items, const QString& query);
    /** The item with the value of row, in menu order (an invalid value out of range). */
    Q_INVOKABLE QVariant valueAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void itemsChanged();
    void valueChanged();
    void queryChanged();
    void countChanged();
    void selectionChanged();

private:
    struct Entry {
        ZvSelectItem item;
        QString haystack;
    };
    void refilter();
    [[nodiscard]] static QList<int> filterEntries(const QList<Entry>& entries, const QString& query);

    QVariantList m_source;
    QList<Entry> m_entries;
    QList<int> m_rows;
    QVariant m_value;
    QString m_query;
};
