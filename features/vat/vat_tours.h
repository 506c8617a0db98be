#pragma once

#include "app/demo/tour_model.h"

#include <QList>

/** The guided tour of the VAT periods page: it only shows and explains, nothing is submitted or paid. */
namespace VatTours {

[[nodiscard]] const DemoTour& vatOverviewTour();
/** The area's tours; built once. */
[[nodiscard]] const QList<DemoTour>& tours();

} // namespace VatTours

/** The VAT area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_vat();
