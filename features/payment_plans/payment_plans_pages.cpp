// The payment plans: its route in the page table, with its title. The page is not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_payment_plans(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/payment-plans"_s, u"Plans de paiement"_s, { flag(u"create"_s) });
}
