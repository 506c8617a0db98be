// The reports: the reports page and the income statement, with their titles and page builders.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_reports(PageRegistry& registry)
{
    registry.addPage(u"/reports"_s, u"Rapports"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Reports/ReportsPage.qml"_s), {}, {} };
    });
    registry.addPage(u"/reports/income-statement"_s, u"Compte de résultat"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Reports/IncomeStatementPage.qml"_s), {}, {} };
    });
}
