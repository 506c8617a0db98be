/*
 * Maps the "/demo" route to the page spec of the demo's entry QML page. A tour parameter in the
 * link travels on as the page's tour property, which is left out when absent.
 */
#include "demo_pages.h"

#include "app/router/page_registry.h"

using namespace Qt::StringLiterals;

void registerPages_demo(PageRegistry& registry)
{
    registry.addRoute(u"/demo"_s, [](const RouteParams& params, const QVariant&) {
        const auto tour = params.constFind(u"tour"_s);
        return DemoPages::entry(tour == params.cend() ? std::nullopt : std::optional<QString>(tour.value()));
    });
}

namespace DemoPages {

PageSpec entry(std::optional<QString> tourId)
{
    QVariantMap properties;
    if (tourId)
        properties.insert(u"tour"_s, *tourId);
    return { QUrl(u"qrc:/Orvantis/Demo/DemoEntryPage.qml"_s), properties, {} };
}

} // namespace DemoPages
