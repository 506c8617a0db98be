// The catalogue (products and categories): its routes in the page table, with their titles and the page builders of the pages
// built so far (the others show the coming-soon page).
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_catalog(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/products"_s, u"Produits"_s);
    registry.addPage(u"/products/create"_s, u"Nouveau produit"_s);
    registry.addPage(u"/products/:id/edit"_s, u"Modifier le produit"_s, { idNumber() });
    registry.addPage(u"/product_categories"_s, u"Catégories"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Catalog/ProductCategoriesPage.qml"_s), {}, {} };
    });
}
