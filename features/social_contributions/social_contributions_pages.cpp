// The social contributions: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_social_contributions(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/social-contributions"_s, u"Cotisations sociales"_s, { flag(u"create"_s) });
    registry.addAlias(u"/cotisations-sociales"_s, u"Cotisations sociales"_s, u"/social-contributions"_s, { flag(u"create"_s) });
}
