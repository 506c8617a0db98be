// The VAT deduction rates: its route in the page table, with its title and page builder.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_vat_deduction(PageRegistry& registry)
{
    registry.addPage(u"/settings/vat-deduction"_s, u"Taux de déduction TVA"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/VatDeduction/VatDeductionPage.qml"_s), {}, {} };
    });
}
