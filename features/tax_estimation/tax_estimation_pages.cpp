// The tax estimation: its routes in the page table, with their titles and page builder; "?create=1" opens the wizard.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_tax_estimation(PageRegistry& registry)
{
    using namespace PageArguments;
    const auto build = [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/TaxEstimation/TaxEstimationPage.qml"_s), { { u"create"_s, arguments.value(u"create"_s).toBool() } }, {} };
    };
    registry.addPage(u"/tax-estimation"_s, u"Estimation fiscale"_s, { flag(u"create"_s) }, build);
    registry.addAlias(u"/estimation-fiscale"_s, u"Estimation fiscale"_s, u"/tax-estimation"_s, { flag(u"create"_s) });
}
