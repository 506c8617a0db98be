// The suppliers area: its routes in the page table, with their titles. Each route builds its page with the supplier id it reads.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_suppliers(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/suppliers"_s, u"Fournisseurs"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Suppliers/SuppliersListPage.qml"_s), {}, {} };
    });
    registry.addPage(u"/suppliers/create"_s, u"Nouveau fournisseur"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Suppliers/SupplierFormPage.qml"_s), { { u"supplierId"_s, 0 } }, {} };
    });
    registry.addPage(u"/suppliers/:id/edit"_s, u"Modifier le fournisseur"_s, { idNumber() }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Suppliers/SupplierFormPage.qml"_s), { { u"supplierId"_s, arguments.value(u"id"_s) } }, {} };
    });
    registry.addPage(u"/suppliers/:id"_s, u"Fiche fournisseur"_s, { idNumber() }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Suppliers/SupplierShowPage.qml"_s), { { u"supplierId"_s, arguments.value(u"id"_s) } }, {} };
    });
}
