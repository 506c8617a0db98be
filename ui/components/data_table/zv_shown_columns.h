#pragma once

#include <QAbstractListModel>
#include <QList>

/**
 * The table's shown columns as a model (one role, `column`, the column): a new set of shown columns arrives as the
 * columns that leave and the columns that come, so that the header's titles and each row's cells are made only for a
 * column that comes, never again for the ones that stay. A set that reorders the columns it keeps resets the model.
 */
class ZvShownColumns : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<QObject*>& columns() const { return m_columns; }
    void setColumns(const QList<QObject*>& columns);

private:
    QList<QObject*> m_columns;
};
