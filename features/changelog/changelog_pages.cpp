// The changelog: its route in the page table, with its title and page builder.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_changelog(PageRegistry& registry)
{
    registry.addPage(u"/changelog"_s, u"Mises à jour"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Changelog/ChangelogPage.qml"_s), {}, {} };
    });
}
