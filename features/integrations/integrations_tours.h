#pragma once

#include "app/demo/tour_model.h"

#include <QList>

/** The guided tour of the integrations catalogue: it changes the selected category and connects nothing. */
namespace IntegrationsTours {

[[nodiscard]] const DemoTour& overviewTour();
[[nodiscard]] const QList<DemoTour>& tours();

} // namespace IntegrationsTours

/** The integrations area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_integrations();
