#pragma once

#include "app/demo/tour_model.h"

#include <QList>
#include <QString>

namespace ProfileTours {

/** The profile page's tour: the navigation, the security blocks, the language and time zone, the save button. */
[[nodiscard]] const DemoTour& profileSecurityTour();
/** The area's tours, built once on first use. */
[[nodiscard]] const QList<DemoTour>& tours();
/** Goes to the profile page unless there, shows the tab through the page's handle, then waits for the target (4 s at most). */
QCoro::Task<> showTab(DemoStepContext context, QString tab, QString target);

} // namespace ProfileTours

/** The profile area's list for the tour registry. */
QList<DemoTour> areaTours_profile();
