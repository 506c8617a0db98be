// The route sheets and vehicles: their routes in the page table, with their titles and page builders.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_route_sheets(PageRegistry& registry)
{
    using namespace PageArguments;
    const QUrl page(u"qrc:/Orvantis/RouteSheets/RouteSheetsPage.qml"_s);
    registry.addPage(u"/route-sheets"_s, u"Cahier de route"_s, {}, [page](const QVariantMap&) {
        return PageSpec { page, { { u"create"_s, false }, { u"editId"_s, -1 } }, {} };
    });
    registry.addPage(u"/route-sheets/create"_s, u"Nouveau déplacement"_s, {}, [page](const QVariantMap&) {
        return PageSpec { page, { { u"create"_s, true }, { u"editId"_s, -1 } }, {} };
    });
    // An id that is not a number reads as 0: no trip has it, so the page says so and returns to the list.
    registry.addPage(u"/route-sheets/:id/edit"_s, u"Modifier le déplacement"_s, { idNumber() }, [page](const QVariantMap& arguments) {
        return PageSpec { page, { { u"create"_s, false }, { u"editId"_s, arguments.value(u"id"_s).toInt() } }, {} };
    });
    registry.addPage(u"/vehicles"_s, u"Véhicules"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/RouteSheets/VehiclesPage.qml"_s), {}, {} };
    });
}
