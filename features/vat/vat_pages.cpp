// The VAT declarations: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_vat(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/vat"_s, u"Déclarations TVA"_s);
    registry.addPage(u"/vat/:slug"_s, u"Déclarations TVA"_s, { text(u"slug"_s, QString()) });
    registry.addAlias(u"/vat-declarations"_s, u"Déclarations TVA"_s, u"/vat"_s);
    registry.addAlias(u"/vat-declarations/:slug"_s, u"Déclarations TVA"_s, u"/vat/:slug"_s, { text(u"slug"_s, QString()) });
}
