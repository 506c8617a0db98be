// The VAT deduction rates: its route in the page table, with its title. The page is not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_vat_deduction(PageRegistry& registry)
{
    registry.addPage(u"/settings/vat-deduction"_s, u"Taux de déduction TVA"_s);
}
