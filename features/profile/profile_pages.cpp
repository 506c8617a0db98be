// The user profile: its route in the page table, with its title. The page is not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_profile(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/profile/edit"_s, u"Profil utilisateur"_s, { text(u"tab"_s) });
}
