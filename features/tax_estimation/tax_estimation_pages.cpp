// The tax estimation: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_tax_estimation(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/tax-estimation"_s, u"Estimation fiscale"_s, { flag(u"create"_s) });
    registry.addAlias(u"/estimation-fiscale"_s, u"Estimation fiscale"_s, u"/tax-estimation"_s, { flag(u"create"_s) });
}
