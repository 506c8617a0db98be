// Peppol e-invoicing: its routes in the page table, with their titles. Every route builds the Peppol box, whose "outbox"
// flag opens it on the sent tab; each box keeps a state of its own (its component key).
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_peppol(PageRegistry& registry)
{
    using namespace PageArguments;
    const QList<PageArgument> inbox { fixed(u"outbox"_s, false), fixed(u"componentKey"_s, u"peppol-inbox"_s) };
    const QList<PageArgument> outbox { fixed(u"outbox"_s, true), fixed(u"componentKey"_s, u"peppol-outbox"_s) };
    const auto box = [](const QVariantMap& arguments) { return PageSpec { QUrl(u"qrc:/Orvantis/Peppol/PeppolBoxPage.qml"_s), arguments, {} }; };
    registry.addPage(u"/peppol/inbox"_s, u"Peppol Inbox"_s, inbox, box);
    registry.addPage(u"/peppol/outbox"_s, u"Peppol Outbox"_s, outbox, box);
    // The outbox wherever it is named second, whatever follows; every other Peppol location is the inbox.
    registry.addAlias(u"/peppol/outbox/*"_s, u"Peppol Outbox"_s, u"/peppol/outbox"_s, outbox);
    for (const QString& path : { u"/peppol"_s, u"/peppol/:section"_s, u"/peppol/:section/*"_s })
        registry.addAlias(path, u"Peppol Inbox"_s, u"/peppol/inbox"_s, inbox);
}
