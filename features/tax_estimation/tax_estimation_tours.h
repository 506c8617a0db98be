#pragma once

#include "app/demo/tour_model.h"

#include <QList>

/** The guided tour of the tax estimations page. */
namespace TaxEstimationTours {
[[nodiscard]] const DemoTour& taxEstimationTour();
[[nodiscard]] const QList<DemoTour>& tours();
} // namespace TaxEstimationTours
