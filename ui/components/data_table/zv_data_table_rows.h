#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

/**
 * A set of row keys with value equality: texts, numbers (1 and 1.0 are the same key) and flags are
 * hashed; other values (maps, gadgets, objects) are compared one by one.
 */
class ZvKeySet {
public:
    void assign(const QVariantList& keys);
    void insert(const QVariant& key);
    [[nodiscard]] bool contains(const QVariant& key) const;
    [[nodiscard]] bool isEmpty() const { return m_hashed.isEmpty() && m_others.isEmpty(); }

    /** Two keys are the same key: equal values, with numbers compared by value. */
    [[nodiscard]] static bool same(const QVariant& a, const QVariant& b);

private:
    QSet<QString> m_hashed;
    QVariantList m_others;
};

/**
 * The rows of a data table as the list model its view shows: each row's value, its key and
 * whether it is selected. The source is an item model (a row is then seen as a map of its role
 * names to their values in column 0) or a list of values (a JS array, a QVariantList or any
 * sequence of gadgets or objects). Changes of an item model are followed row by row.
 */
class ZvDataTableRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ZvDataTable")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RowRole = Qt::UserRole + 1, KeyRole, SelectedRole };
    Q_ENUM(Role)

    /** The key of a row given its value and index; a null or undefined answer makes the row its own key. */
    using KeyFunction = std::function<QVariant(const QVariant& row, int index)>;

    explicit ZvDataTableRows(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /** Replaces the rows: an item model (followed from now on) or a list of values. */
    void setSource(const QVariant& rows);
    void setKeyFunction(KeyFunction keyFunction);
    /** The page's selected keys; rows are selected only when the table is selectable. */
    void setSelection(const QVariantList& selected, bool selectable);

    [[nodiscard]] int count() const { return rowCount(); }
    [[nodiscard]] QVariant rowAt(int row) const;
    [[nodiscard]] QVariant keyAt(int row) const;
    [[nodiscard]] bool isSelected(int row) const;
    /** How many rows have their key among the selected keys (0 when not selectable). */
    [[nodiscard]] int selectedCount() const { return m_selectedCount; }
    /** The keys of all rows, in row order, each once. */
    [[nodiscard]] QVariantList distinctKeys() const;

Q_SIGNALS:
    void countChanged();
    /** The number of rows or of selected rows may have changed. */
    void selectionStateChanged();

private:
    [[nodiscard]] QVariant computeKey(int row) const;
    void disconnectModel();
    void beginSourceReset();
    void endSourceReset();
    void refreshKeys(int first, int last);
    void refreshSelection();
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    QVariantList m_list;
    KeyFunction m_keyFunction;
    // Keys and flags are kept only while the table is selectable.
    bool m_selectable = false;
    ZvKeySet m_selected;
    QVariantList m_keys;
    QList<bool> m_flags;
    int m_selectedCount = 0;
    bool m_resetting = false;
};
