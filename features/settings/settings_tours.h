#pragma once

#include "app/demo/tour_model.h"

#include <QList>
#include <QString>

namespace SettingsTours {

/** The shop settings tour: the page, its save indicator, the navigation and three sections. */
[[nodiscard]] const DemoTour& settingsTour();
/** The tour of the sidebar's customisation in the settings. */
[[nodiscard]] const DemoTour& sidebarCustomizeTour();
/** The area's tours, each built once on first use. */
[[nodiscard]] const QList<DemoTour>& tours();
/** Shows a section of the settings page: navigates unless it is already shown, then waits for the section (8 s at most). */
QCoro::Task<> openSection(DemoStepContext context, QString id);

} // namespace SettingsTours

/** The settings area's list for the tour registry. */
QList<DemoTour> areaTours_settings();
