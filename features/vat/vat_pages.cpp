// The VAT declarations: the periods list and the detail of one period, with their titles and page builders; the
// detail is keyed by its slug, so that moving from one period to another builds a fresh page.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_vat(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/vat"_s, u"Déclarations TVA"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Vat/VatDeclarationsPage.qml"_s), {}, {} };
    });
    registry.addPage(u"/vat/:slug"_s, u"Déclarations TVA"_s, { text(u"slug"_s, QString()) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Vat/VatDeclarationShowPage.qml"_s), { { u"slug"_s, arguments.value(u"slug"_s).toString() } }, {} };
    });
    registry.addAlias(u"/vat-declarations"_s, u"Déclarations TVA"_s, u"/vat"_s);
    registry.addAlias(u"/vat-declarations/:slug"_s, u"Déclarations TVA"_s, u"/vat/:slug"_s, { text(u"slug"_s, QString()) });
}
