// Peppol e-invoicing: its routes in the page table, with their titles. Both routes build the Peppol box, whose "outbox"
// flag opens it on the sent tab; each route keeps a state of its own (its component key).
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_peppol(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(
        u"/peppol/inbox"_s, u"Peppol Inbox"_s, { fixed(u"outbox"_s, false), fixed(u"componentKey"_s, u"peppol-inbox"_s) }, [](const QVariantMap& arguments) {
            return PageSpec { QUrl(u"qrc:/Orvantis/Peppol/PeppolBoxPage.qml"_s), arguments, {} };
        });
    registry.addPage(
        u"/peppol/outbox"_s, u"Peppol Outbox"_s, { fixed(u"outbox"_s, true), fixed(u"componentKey"_s, u"peppol-outbox"_s) }, [](const QVariantMap& arguments) {
            return PageSpec { QUrl(u"qrc:/Orvantis/Peppol/PeppolBoxPage.qml"_s), arguments, {} };
        });
}
