// The customer groups: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_customer_groups(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/customer-groups"_s, u"Groupes de clients"_s, { text(u"search"_s) });
    registry.addPage(u"/customer-groups/create"_s, u"Créer un groupe de clients"_s);
    registry.addPage(u"/customer-groups/:token/edit"_s, u"Modifier le groupe"_s, { text(u"token"_s, QString()) });
}
