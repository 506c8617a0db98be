#pragma once

#include "app/pages/page_state.h"
#include "data/models/store_location.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The warehouses section of the shop settings: the shop's warehouses with the active point of sale each belongs to. It only reads. */
class WarehousesSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool soon READ soon NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit WarehousesSectionState(QObject* parent = nullptr);

    [[nodiscard]] bool soon() const { return m_soon; }
    [[nodiscard]] const QList<Warehouse>& warehouses() const { return m_warehouses; }
    [[nodiscard]] const QList<StoreLocation>& locations() const { return m_locations; }
    /** One card per warehouse: its texts and the name of its point of sale (empty when it has no active one). */
    [[nodiscard]] QVariantList rows() const;

    Q_INVOKABLE void reload();
    QCoro::Task<> loadNow();

Q_SIGNALS:
    void changed();

protected:
    void contextReady() override { maybeStart(); }

private:
    void maybeStart();

    bool m_started = false;
    bool m_soon = false;
    QList<Warehouse> m_warehouses;
    QList<StoreLocation> m_locations;
};
