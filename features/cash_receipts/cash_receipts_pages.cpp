// The cash receipts: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_cash_receipts(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/cash-receipts"_s, u"Reçus"_s);
    registry.addPage(u"/cash-receipts/create"_s, u"Créer un reçu"_s);
    registry.addPage(u"/cash-receipts/:id/edit"_s, u"Modifier le reçu"_s, { idNumber() });
}
