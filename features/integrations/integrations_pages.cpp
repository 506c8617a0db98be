// The integrations: the catalogue ("/integrations", with the category to select) and an integration's page
// ("/integrations/:slug"). The bank area's "/integrations/bank-sync" is registered before them, so that slug reaches
// the bank synchronisation page.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_integrations(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/integrations"_s, u"Mes intégrations"_s, { text(u"category"_s) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Integrations/IntegrationsPage.qml"_s), { { u"category"_s, arguments.value(u"category"_s).toString() } }, {} };
    });
    registry.addPage(u"/integrations/:slug"_s, u"Intégration"_s, { text(u"slug"_s, QString()) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Integrations/IntegrationDetailPage.qml"_s), { { u"slug"_s, arguments.value(u"slug"_s).toString() } }, {} };
    });
}
