// The fixed charges: its route in the page table, with its title. The page is not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_fixed_charges(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/fixed-charges"_s, u"Charges Fixes"_s, { flag(u"create"_s) });
}
