// The route sheets and vehicles: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_route_sheets(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/route-sheets"_s, u"Cahier de route"_s);
    registry.addPage(u"/route-sheets/create"_s, u"Nouveau déplacement"_s);
    registry.addPage(u"/route-sheets/:id/edit"_s, u"Modifier le déplacement"_s, { idNumber() });
    registry.addPage(u"/vehicles"_s, u"Véhicules"_s);
}
