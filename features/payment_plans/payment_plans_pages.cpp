// The payment plans: its route in the page table, with its title and page builder; "?create=1" opens the wizard.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_payment_plans(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/payment-plans"_s, u"Plans de paiement"_s, { flag(u"create"_s) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/PaymentPlans/PaymentPlansPage.qml"_s), { { u"create"_s, arguments.value(u"create"_s).toBool() } }, {} };
    });
}
