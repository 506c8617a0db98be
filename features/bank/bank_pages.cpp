// The bank connection (CODA, bank sync and treasury movements): its routes in the page table, with their titles. The pages are not built yet: the coming-soon
// page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_bank(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/bank-sync"_s, u"CODA"_s, { text(u"account"_s), flag(u"connect"_s) });
    registry.addAlias(u"/integrations/bank-sync"_s, u"Bank Sync"_s, u"/bank-sync"_s, { text(u"account"_s), flag(u"connect"_s) });
    registry.addPage(u"/integrations/bank-sync/treasury"_s, u"Mouvements de trésorerie"_s, { text(u"account"_s), text(u"from"_s), text(u"to"_s) });
    registry.addAlias(
        u"/bank-sync/treasury"_s, u"Mouvements de trésorerie"_s, u"/integrations/bank-sync/treasury"_s, { text(u"account"_s), text(u"from"_s), text(u"to"_s) });
}
