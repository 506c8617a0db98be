// The transactions: its route in the page table, with its title. The page is not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_transactions(PageRegistry& registry)
{
    registry.addPage(u"/transactions/listing"_s, u"Transactions"_s);
}
