// The tags: the "/tags" route in the page table, with its title and page builder, and the shell's global search.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"
#include "global_search.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_tags(PageRegistry& registry)
{
    using namespace PageArguments;
    // "?create=1" opens the tag form once the page shows.
    registry.addPage(u"/tags"_s, u"Tags"_s, { flag(u"create"_s) }, [](const QVariantMap& arguments) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Tags/TagsPage.qml"_s), { { u"openCreate"_s, arguments.value(u"create"_s).toBool() } }, {} };
    });
    // The shell's search button opens the global search.
    registry.addShellAction(u"globalSearch"_s, [](PageContext& context) { (void)showGlobalSearch(&context); });
}
