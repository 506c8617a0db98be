// The API keys: its route in the page table, with its title. The page is not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_api_keys(PageRegistry& registry)
{
    registry.addPage(u"/api-keys"_s, u"Clés API"_s);
}
