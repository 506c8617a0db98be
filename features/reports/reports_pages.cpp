// The reports: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_reports(PageRegistry& registry)
{
    registry.addPage(u"/reports"_s, u"Rapports"_s);
    registry.addPage(u"/reports/income-statement"_s, u"Compte de résultat"_s);
}
