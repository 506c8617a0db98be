// HR and payroll: its route in the page table, with its title. The page is not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_hr(PageRegistry& registry)
{
    registry.addPage(u"/hr"_s, u"RH & Paie"_s);
}
