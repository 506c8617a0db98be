// The notifications: its route in the page table, with its title and page builder.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_notifications(PageRegistry& registry)
{
    registry.addPage(u"/notifications"_s, u"Notifications"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Notifications/NotificationsPage.qml"_s), {}, {} };
    });
}
