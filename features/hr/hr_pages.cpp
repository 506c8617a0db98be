// HR and payroll: the route of the HR page in the page table, with its title and page builder.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_hr(PageRegistry& registry)
{
    registry.addPage(u"/hr"_s, u"RH & Paie"_s, {}, [](const QVariantMap&) { return PageSpec { QUrl(u"qrc:/Orvantis/Hr/HrPage.qml"_s), {}, {} }; });
}
