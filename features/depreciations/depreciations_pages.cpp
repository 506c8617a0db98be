// The depreciations: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_depreciations(PageRegistry& registry)
{
    registry.addPage(u"/depreciations"_s, u"Amortissements"_s);
    registry.addPage(u"/depreciations/create"_s, u"Créer un amortissement"_s);
}
