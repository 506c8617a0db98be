#pragma once

#include "app/demo/tour_model.h"

#include <QList>
#include <QString>

/** The guided tour of the credits page: the borrowed credits, then the loans granted, saving nothing. */
namespace CreditsTours {

[[nodiscard]] const DemoTour& creditsLoansTour();
/** The area's tours; built once. */
[[nodiscard]] const QList<DemoTour>& tours();
/** Switches the credits page to the direction through its "credits.list" handle: nothing without the page within 4 s. */
QCoro::Task<> showDirection(DemoStepContext context, QString direction);

} // namespace CreditsTours

/** The credits area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_credits();
