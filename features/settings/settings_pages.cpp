// The company settings: its route in the page table, with its title. The page is not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_settings(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/settings/shop/edit"_s, u"Paramètres de l'entreprise"_s, { text(u"section"_s) });
}
