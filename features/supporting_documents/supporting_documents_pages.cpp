// The supporting documents: its route in the page table, with its title. The page is not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_supporting_documents(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/supporting-documents"_s, u"Pièces justificatives"_s, { flag(u"upload"_s) });
}
