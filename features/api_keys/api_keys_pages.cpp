// The API keys: its route in the page table, with its title and page builder.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_api_keys(PageRegistry& registry)
{
    registry.addPage(u"/api-keys"_s, u"Clés API"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/ApiKeys/ApiKeysPage.qml"_s), {}, {} };
    });
}
