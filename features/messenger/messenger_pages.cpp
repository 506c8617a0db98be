// The messenger and the support tickets: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_messenger(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/messenger"_s, u"Messages"_s);
    registry.addAlias(u"/messenger/:id"_s, u"Messages"_s, u"/messenger"_s, { text(u"id"_s, std::nullopt, u"conversationId"_s) });
    registry.addPage(u"/support"_s, u"Tickets"_s);
    registry.addAlias(u"/tickets"_s, u"Tickets"_s, u"/support"_s);
}
