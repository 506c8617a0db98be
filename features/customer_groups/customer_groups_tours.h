#pragma once

#include "app/demo/tour_model.h"

#include <QList>
#include <QString>

/** The guided tour of the customer-group pages: the list, then the blank form of a new group, saving nothing. */
namespace CustomerGroupsTours {

[[nodiscard]] const DemoTour& customerGroupsTour();
/** The area's tours; built once. */
[[nodiscard]] const QList<DemoTour>& tours();
/** The path of the context's router location, without query or fragment (empty for an empty location). */
[[nodiscard]] QString currentPath(const DemoStepContext& context);

} // namespace CustomerGroupsTours

/** The customer-group area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_customer_groups();
