#pragma once

#include "app/demo/tour_model.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

/**
 * Every guided tour of the system, joined from the feature areas' tour lists in a fixed order.
 * Some tours visit pages the demo account is kept away from; they are never offered.
 */
class DemoTourRegistry {
public:
    /** The tour lists of the feature areas, joined in the order the launcher shows them; built once. */
    [[nodiscard]] static const QList<DemoTour>& all();
    /** The tours of all() that are offered, in the same order. */
    [[nodiscard]] static QList<DemoTour> available();
    /** The first offered tour with exactly this id. */
    [[nodiscard]] static std::optional<DemoTour> byId(const QString& id);

    /** The ids of tours never offered. */
    [[nodiscard]] static const QSet<QString>& excludedIds();

    /** The offered tours among the given ones, in order. */
    [[nodiscard]] static QList<DemoTour> availableOf(const QList<DemoTour>& tours);
    /** The first offered tour among the given ones with exactly this id. */
    [[nodiscard]] static std::optional<DemoTour> byIdIn(const QList<DemoTour>& tours, const QString& id);

    /** The feature areas' tour lists, in order: documents, customers, customer groups, suppliers, Peppol,
     * dashboard, transactions, bank, settings, reports, payment plans, credits, inventory, calendar, VAT,
     * tax estimation, tags, integrations, profile, supporting documents, API keys. */
    [[nodiscard]] static QList<QList<DemoTour>> areaTourLists();
};
