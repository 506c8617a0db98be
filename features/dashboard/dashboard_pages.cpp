// The dashboard: its route in the page table, with its title and page builder.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_dashboard(PageRegistry& registry)
{
    registry.addPage(u"/dashboard"_s, u"Tableau de bord"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Dashboard/DashboardPage.qml"_s), {}, {} };
    });
}
