// The integrations: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_integrations(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/integrations"_s, u"Mes intégrations"_s, { text(u"category"_s) });
    registry.addPage(u"/integrations/:slug"_s, u"Intégration"_s, { text(u"slug"_s, QString()) });
}
