// Peppol e-invoicing: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_peppol(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/peppol/inbox"_s, u"Peppol Inbox"_s, { fixed(u"outbox"_s, false), fixed(u"componentKey"_s, u"peppol-inbox"_s) });
    registry.addPage(u"/peppol/outbox"_s, u"Peppol Outbox"_s, { fixed(u"outbox"_s, true), fixed(u"componentKey"_s, u"peppol-outbox"_s) });
}
