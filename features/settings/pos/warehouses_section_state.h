#pragma once

#include "app/pages/page_state.h"
#include "data/models/store_location.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The warehouses section of the shop settings: the shop's warehouses with the active point of sale each belongs to. It only reads. */
class WarehousesSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool soon READ soon NOTIFY changed)
    /** One card per warehouse, by id: maps of id, name, code, addressLine, isDefault, locationName. */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)

public:
    explicit WarehousesSectionState(QObject* parent = nullptr);

    [[nodiscard]] bool soon() const { return m_soon; }
    [[nodiscard]] const QList<Warehouse>& warehouses() const { return m_warehouses; }
    [[nodiscard]] const QList<StoreLocation>& locations() const { return m_locations; }
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rows; }
    /** One card per warehouse: its texts and the name of its point of sale (empty when it has no active one). */
    [[nodiscard]] const QVariantList& rows() const { return m_rows->values(); }

    Q_INVOKABLE void reload();
    QCoro::Task<> loadNow();

Q_SIGNALS:
    void changed();

protected:
    void contextReady() override { maybeStart(); }

private:
    void maybeStart();
    /** The cards into the model (which keeps the cards that did not change). */
    void refreshRows();

    bool m_started = false;
    bool m_soon = false;
    QList<Warehouse> m_warehouses;
    QList<StoreLocation> m_locations;
    ZvRowsModel* const m_rows;
};
