// The tags: its route in the page table, with its title. The page is not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"
#include "global_search.h"

using namespace Qt::StringLiterals;

void registerPages_tags(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/tags"_s, u"Tags"_s, { flag(u"create"_s) });
    // The shell's search button opens the global search.
    registry.addShellAction(u"globalSearch"_s, [] { showGlobalSearch(); });
}
