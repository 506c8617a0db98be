#pragma once

#include "app/demo/tour_model.h"

#include <QList>
#include <QString>
#include <qcorotask.h>

class GlobalSearchDemoHandle;

/** The guided tour of the tags area: the tags page, the tag form opened and closed without saving, the global search. */
namespace TagsTours {

/** The area's tours: the single tags and search tour; built once. */
[[nodiscard]] const QList<DemoTour>& tours();
[[nodiscard]] const DemoTour& tagsSearchTour();

/** The sample name the tour puts in the tag form. */
// i18n-kept: the demo tag's name, a record the clean-up looks for
inline constexpr QStringView sampleTagName { u"Client fidèle (démo)" };

// The tour's four actions, for its steps and for tests.
/** Opens the tag form from the tags page with the sample name, waits for its name field and takes the focus off it. */
QCoro::Task<> openForm(DemoStepContext context);
/** Closes the tag form when it is open. */
QCoro::Task<> closeForm(DemoStepContext context);
/** Closes the form, opens the global search from the tags page unless it is open, and waits for its field; its handle, or none. */
QCoro::Task<GlobalSearchDemoHandle*> openSearch(DemoStepContext context);
/** Closes the global search when it is open. */
QCoro::Task<> closeSearch(DemoStepContext context);

} // namespace TagsTours

/** The tags area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_tags();
