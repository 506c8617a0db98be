// Peppol e-invoicing: its routes in the page table, with their titles. Both routes build the Peppol box, on the tab of their box.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_peppol(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/peppol/inbox"_s, u"Peppol Inbox"_s, { fixed(u"outbox"_s, false), fixed(u"componentKey"_s, u"peppol-inbox"_s) }, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Peppol/PeppolBoxPage.qml"_s), { { u"outgoing"_s, false } }, {} };
    });
    registry.addPage(
        u"/peppol/outbox"_s, u"Peppol Outbox"_s, { fixed(u"outbox"_s, true), fixed(u"componentKey"_s, u"peppol-outbox"_s) }, [](const QVariantMap&) {
            return PageSpec { QUrl(u"qrc:/Orvantis/Peppol/PeppolBoxPage.qml"_s), { { u"outgoing"_s, true } }, {} };
        });
}
