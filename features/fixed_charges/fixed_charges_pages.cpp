// The fixed charges: its route in the page table, with its title and page builder; "?create=1" opens the form.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_fixed_charges(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/fixed-charges"_s, u"Charges Fixes"_s, { flag(u"create"_s) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/FixedCharges/FixedChargesPage.qml"_s), { { u"create"_s, arguments.value(u"create"_s).toBool() } }, {} };
    });
}
