#pragma once

#include "app/demo/tour_model.h"

#include <QList>

/** The Peppol box's guided tours: the import of a received e-invoice (simulated, cleaned up) and the read-only tour of the box. */
namespace PeppolTours {

/** Both tours, the import first; built once. */
[[nodiscard]] const QList<DemoTour>& tours();
[[nodiscard]] const DemoTour& importTour();
[[nodiscard]] const DemoTour& boxTour();

} // namespace PeppolTours
