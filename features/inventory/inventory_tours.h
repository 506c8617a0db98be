#pragma once

#include "app/demo/tour_model.h"

#include <QList>

/** The inventory's guided tour: a read-only walk over the page's header, key figures, search, table and exports. */
namespace InventoryTours {

[[nodiscard]] const DemoTour& inventoryOverviewTour();
[[nodiscard]] const QList<DemoTour>& tours();

} // namespace InventoryTours

/** The inventory area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_inventory();
