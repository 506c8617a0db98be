// The tags: the "/tags" route in the page table, with its title and page builder.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_tags(PageRegistry& registry)
{
    using namespace PageArguments;
    // "?create=1" opens the tag form once the page shows.
    registry.addPage(u"/tags"_s, u"Tags"_s, { flag(u"create"_s) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Tags/TagsPage.qml"_s), { { u"openCreate"_s, arguments.value(u"create"_s).toBool() } }, {} };
    });
}
