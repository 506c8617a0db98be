// The calendar: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_calendar(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/calendar"_s, u"Agenda"_s, { flag(u"create"_s), text(u"tab"_s) });
    registry.addAlias(u"/agenda"_s, u"Agenda"_s, u"/calendar"_s, { flag(u"create"_s), text(u"tab"_s) });
}
