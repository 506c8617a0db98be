#pragma once

#include "app/demo/tour_model.h"

#include <QList>

/** The guided tour of the payment plans page, saving nothing. */
namespace PaymentPlansTours {

[[nodiscard]] const DemoTour& paymentPlansTour();
/** The area's tours; built once. */
[[nodiscard]] const QList<DemoTour>& tours();

} // namespace PaymentPlansTours

/** The payment plans area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_payment_plans();
