/*
 * Reads the warehouses, then the points of sale that name them, and turns both lists into cards
 * for the section. A load starts when a context first arrives or on reload(); its results stay in
 * local variables until both requests have ended and are then stored together. Each changed signal
 * rebuilds the cards from the stored lists.
 */
#include "warehouses_section_state.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "store_sections.h"

using namespace Qt::StringLiterals;

WarehousesSectionState::WarehousesSectionState(QObject* parent)
    : PageState(parent)
    , m_rows(new ZvRowsModel({ "id", "name", "code", "addressLine", "isDefault", "locationName" }, "id", this))
{
    // Slots run in the order they were connected, so this first connection rebuilds the cards
    // before a later listener of changed reads them.
    connect(this, &WarehousesSectionState::changed, this, &WarehousesSectionState::refreshRows);
}

void WarehousesSectionState::maybeStart()
{
    // A call without a context leaves m_started false, so a later contextReady() can still start
    // the load.
    if (m_started || !context())
        return;
    m_started = true;
    reload();
}

void WarehousesSectionState::reload()
{
    loadNow();
}

QCoro::Task<> WarehousesSectionState::loadNow()
{
    if (!repositories())
        co_return;
    const Guard alive = newGeneration();
    setLoading(true);
    setError(std::nullopt);
    Q_EMIT changed();

    bool soon = false;
    std::optional<QString> error;
    QList<Warehouse> warehouses;
    QList<StoreLocation> locations;
    try {
        warehouses = co_await repositories()->storeLocations.warehouses();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!alive)
            co_return;
        if (StoreSections::notOffered(failure)) {
            soon = true;
        } else {
            error = report(failure, zvTr(u"Erreur lors du chargement de l'entrepôt"_s), PageContext::Report::Quiet);
            if (!error)
                co_return; // a 401 ended the session: the section stays as it is while the router leaves
        }
    }
    if (!alive)
        co_return;
    // The points of sale only name each warehouse's: a failure leaves them out (a 401 still ends the session).
    try {
        locations = (co_await repositories()->storeLocations.list()).active();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!alive)
            co_return;
        if (StoreSections::notOffered(failure))
            soon = true;
        else
            report(failure, QString(), PageContext::Report::Quiet);
    }
    if (!alive)
        co_return;
    // A failed warehouse request arrives here with an empty list, which clears the earlier cards;
    // a failed request for the points of sale only blanks their names on the cards.
    m_warehouses = warehouses;
    m_locations = locations;
    m_soon = soon;
    setError(error);
    setLoading(false);
    Q_EMIT changed();
}

void WarehousesSectionState::refreshRows()
{
    QVariantList out;
    for (const Warehouse& warehouse : m_warehouses) {
        QString location;
        for (const StoreLocation& l : m_locations) {
            if (warehouse.storeLocationId == l.id) {
                location = l.name;
                break;
            }
        }
        out.append(QVariantMap { { u"id"_s, warehouse.id }, { u"name"_s, warehouse.name }, { u"code"_s, warehouse.code.value_or(QString()) },
            { u"addressLine"_s, warehouse.addressLine() }, { u"isDefault"_s, warehouse.isDefault }, { u"locationName"_s, location } });
    }
    m_rows->replace(std::move(out));
}

#include "moc_warehouses_section_state.cpp"
