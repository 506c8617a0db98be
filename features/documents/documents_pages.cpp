// The documents area: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_documents(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/documents/:type"_s, u"Documents"_s, { text(u"type"_s, u"invoices"_s) });
    registry.addPage(u"/documents/:type/create"_s, u"Nouveau document"_s, { text(u"type"_s, u"invoices"_s) });
    registry.addPage(u"/documents/:type/:id/edit"_s, u"Modifier le document"_s, { text(u"type"_s, u"invoices"_s), text(u"id"_s, QString()) });
    registry.addPage(u"/documents/:type/:id"_s, u"Document"_s, { text(u"type"_s, u"invoices"_s), text(u"id"_s, QString()) });
}
