// The suppliers area: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_suppliers(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/suppliers"_s, u"Fournisseurs"_s);
    registry.addPage(u"/suppliers/create"_s, u"Nouveau fournisseur"_s);
    registry.addPage(u"/suppliers/:id/edit"_s, u"Modifier le fournisseur"_s, { idNumber() });
    registry.addPage(u"/suppliers/:id"_s, u"Fiche fournisseur"_s, { idNumber() });
}
