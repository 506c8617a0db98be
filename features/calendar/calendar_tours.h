#pragma once

#include "app/demo/tour_model.h"

#include <QList>
#include <qcorotask.h>

/** The guided tour of the calendar page: its tabs, the toolbar, the grid, the new-event form opened and closed, the list and the settings. */
namespace CalendarTours {

/** The area's tours: the one overview tour; built once. */
[[nodiscard]] const QList<DemoTour>& tours();
[[nodiscard]] const DemoTour& calendarOverviewTour();

// The tour's actions, for its steps and for tests.
/** Shows a tab of the page (0 calendar, 1 list, 2 settings), closing a form the tour opened first. */
QCoro::Task<> showTab(DemoStepContext context, int tab);
/** The calendar tab, then the new-event form, waited for on screen. */
QCoro::Task<> openCreate(DemoStepContext context);
/** Closes the form the tour opened, when it is shown. */
QCoro::Task<> closeCreate(DemoStepContext context);

}

/** The calendar area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_calendar();
