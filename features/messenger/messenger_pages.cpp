// The messenger and the support tickets: their routes in the page table, with their titles and page builders.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_messenger(PageRegistry& registry)
{
    using namespace PageArguments;
    // The id is passed on only when the route carried one, so plain "/messenger" leaves the page's
    // own default in place.
    registry.addPage(u"/messenger"_s, u"Messages"_s, {}, [](const QVariantMap& arguments) {
        QVariantMap properties;
        if (arguments.contains(u"conversationId"_s))
            properties.insert(u"conversationId"_s, arguments.value(u"conversationId"_s).toString());
        return PageSpec { QUrl(u"qrc:/Orvantis/Messenger/MessengerPage.qml"_s), properties, {} };
    });
    // The path's id reaches the builder above under the key it looks for, conversationId, and
    // stays text: "/messenger/42" hands over "42".
    registry.addAlias(u"/messenger/:id"_s, u"Messages"_s, u"/messenger"_s, { text(u"id"_s, std::nullopt, u"conversationId"_s) });
    registry.addPage(u"/support"_s, u"Tickets"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Messenger/SupportPage.qml"_s), {}, {} };
    });
    registry.addAlias(u"/tickets"_s, u"Tickets"_s, u"/support"_s);
}
