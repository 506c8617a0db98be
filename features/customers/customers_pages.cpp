// The customers area: its routes in the page table, with their titles. The pages are not built yet: the coming-soon page stands in.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_customers(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/customers"_s, u"Clients"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Customers/CustomersListPage.qml"_s), {}, {} };
    });
    registry.addPage(u"/customers/create"_s, u"Nouveau client"_s);
    registry.addPage(u"/customers/:id/edit"_s, u"Modifier le client"_s, { idNumber() });
    registry.addPage(u"/customers/:id"_s, u"Fiche client"_s, { idNumber() }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Customers/CustomerShowPage.qml"_s), { { u"customerId"_s, arguments.value(u"id"_s) } }, {} };
    });
}
