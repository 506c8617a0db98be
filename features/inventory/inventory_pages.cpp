// The inventory: its route in the page table, with its title and page builder.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_inventory(PageRegistry& registry)
{
    registry.addPage(u"/inventory"_s, u"État d'Inventaire"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Inventory/InventoryPage.qml"_s), {}, {} };
    });
}
