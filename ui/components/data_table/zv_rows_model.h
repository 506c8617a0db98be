#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

/**
 * Rows that a view shows one by one, as a list model. A row is a value: a gadget, whose properties are the roles, or
 * a map, whose roles are the names given to `setRoleNames`. The role "modelData" is the whole row, so a delegate reads
 * either `modelData.name` or `name`.
 *
 * `replace` keeps what did not change: with a key role, rows that are gone are removed, new rows are inserted where
 * they stand and kept rows whose value changed get dataChanged; only a reordering resets the model. Without a key,
 * rows are matched by position. A view's delegates therefore survive a reload that changes one row. Rows are
 * compared field by field, down into the gadgets, maps and lists they hold, not by a gadget's own equality (which may
 * look at the id only).
 */
class ZvRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page's rows are given by its state")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY countChanged)
    /** Whether the owner is loading these rows (set by the owner). */
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    enum Role { ModelDataRole = Qt::UserRole, FirstFieldRole };
    Q_ENUM(Role)

    explicit ZvRowsModel(QObject* parent = nullptr);
    /** Rows of one gadget type: its properties are the roles. */
    ZvRowsModel(const QMetaObject* gadget, QByteArray keyRole, QObject* parent = nullptr);
    /** Rows as maps with these roles. */
    ZvRowsModel(QList<QByteArray> roles, QByteArray keyRole, QObject* parent = nullptr);

    /** Rows of the gadget T, keyed by `keyRole` (empty: by position). */
    template <class T> static ZvRowsModel* forGadget(QByteArray keyRole, QObject* parent)
    {
        return new ZvRowsModel(&T::staticMetaObject, std::move(keyRole), parent);
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] bool empty() const { return m_rows.isEmpty(); }
    [[nodiscard]] bool loading() const { return m_loading; }
    void setLoading(bool loading);

    /** The row at that position; undefined beyond the rows. */
    Q_INVOKABLE QVariant get(int row) const;
    /** The position of the row with that key; -1 when none (or without a key role). */
    Q_INVOKABLE int indexOfKey(const QVariant& key) const;
    [[nodiscard]] const QVariantList& values() const { return m_rows; }

    /** Replaces the rows, keeping what did not change (see the class). */
    void replace(QVariantList rows);
    /**
     * Replaces the rows with what `build` gives, and builds them again with it whenever the interface's language
     * changes, so that labels translated as the rows are built follow a switch (the kept rows change in place). A later
     * replace drops it.
     */
    void replaceBuilt(std::function<QVariantList()> build);
    template <class T> void replaceWith(const QList<T>& rows)
    {
        QVariantList values;
        values.reserve(rows.size());
        for (const T& row : rows)
            values.append(QVariant::fromValue(row));
        replace(std::move(values));
    }
    void clear() { replace({}); }

Q_SIGNALS:
    void countChanged();
    void loadingChanged();

private:
    [[nodiscard]] QVariant field(const QVariant& row, int fieldIndex) const;
    [[nodiscard]] QString keyOf(const QVariant& row) const;
    void replaceByPosition(QVariantList rows);
    void announceChanged(int row, const QVariant& before);
    void followLanguage();

    const QMetaObject* m_gadget = nullptr;
    QList<QByteArray> m_fields;
    int m_keyField = -1;
    QVariantList m_rows;
    bool m_loading = false;
    std::function<QVariantList()> m_build;
};
