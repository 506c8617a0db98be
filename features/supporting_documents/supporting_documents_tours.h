#pragma once

#include "app/demo/tour_model.h"

#include <QList>

/** The guided tour of the supporting documents page: it shows and explains; nothing is uploaded or deleted. */
namespace SupportingDocumentsTours {

[[nodiscard]] const DemoTour& supportingDocumentsTour();
/** The area's tours; built once. */
[[nodiscard]] const QList<DemoTour>& tours();

} // namespace SupportingDocumentsTours

/** The supporting documents area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_supporting_documents();
