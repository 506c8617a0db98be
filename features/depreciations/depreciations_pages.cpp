// The depreciations: its two routes in the page table, with their titles and page builder; "/depreciations/create"
// opens the wizard once the list has loaded.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_depreciations(PageRegistry& registry)
{
    registry.addPage(u"/depreciations"_s, u"Amortissements"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Depreciations/DepreciationsPage.qml"_s), { { u"create"_s, false } }, {} };
    });
    registry.addPage(u"/depreciations/create"_s, u"Créer un amortissement"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Depreciations/DepreciationsPage.qml"_s), { { u"create"_s, true } }, {} };
    });
}
