// The calendar: "/calendar" and "/agenda" in the page table, with their title and page builder.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"
#include "calendar_page_state.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_calendar(PageRegistry& registry)
{
    using namespace PageArguments;
    // "?tab=list" or "?tab=settings" chooses the tab shown first; "?create=1" opens the new-event form once.
    const auto build = [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Calendar/CalendarPage.qml"_s),
            { { u"initialTab"_s, CalendarPageState::tabOf(arguments.value(u"tab"_s).toString()) }, { u"openCreate"_s, arguments.value(u"create"_s).toBool() } },
            {} };
    };
    registry.addPage(u"/calendar"_s, u"Agenda"_s, { flag(u"create"_s), text(u"tab"_s) }, build);
    registry.addAlias(u"/agenda"_s, u"Agenda"_s, u"/calendar"_s, { flag(u"create"_s), text(u"tab"_s) });
}
