/*
 * Turns locations into pages, and backend route names into locations. Page lookups consult
 * withoutPage before the registry, so a destination listed there gets no page even when a
 * registered pattern fits it. In the other direction, pathFor tries a fixed table, then derives a
 * path from the name, and falls back to a given URL only when there is no name. Pattern matching
 * and parameter extraction cut text with the same helper, so their pieces line up by index.
 */
#include "app_routes.h"

#include "app_location.h"
#include "build_config.h"
#include "core/i18n.h"
#include "core/web_base.h"

#include <QHash>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Skipping empty parts makes leading, trailing and doubled slashes irrelevant: "/a//b/" gives "a"
// and "b", and "/" gives an empty list.
QList<QStringView> pieces(QStringView text)
{
    return text.split(u'/', Qt::SkipEmptyParts);
}

// Looked up before genericPath, so an entry here overrides the derived path. Some could not be
// derived: "support.index" leads to "/tickets", "transactions.listing" keeps its last word, and
// "table.product_categories.index" keeps its underscore.
const QHash<QString, QString>& routeNameTable()
{
    static const QHash<QString, QString> table {
        { u"dashboard.index"_s, u"/dashboard"_s },
        { u"documents.recurring.index"_s, u"/documents/recurring"_s },
        { u"peppol.inbox"_s, u"/peppol/inbox"_s },
        { u"table.customers.index"_s, u"/customers"_s },
        { u"table.customer-groups.index"_s, u"/customer-groups"_s },
        { u"table.suppliers.index"_s, u"/suppliers"_s },
        { u"table.products.index"_s, u"/products"_s },
        { u"table.product_categories.index"_s, u"/product_categories"_s },
        { u"table.tags.index"_s, u"/tags"_s },
        { u"inventory.index"_s, u"/inventory"_s },
        { u"transactions.listing"_s, u"/transactions/listing"_s },
        { u"payment-plans.listing"_s, u"/payment-plans"_s },
        { u"credits.listing"_s, u"/credits"_s },
        { u"supporting-documents.index"_s, u"/supporting-documents"_s },
        { u"vat_declaration.index"_s, u"/vat-declarations"_s },
        { u"settings.vat_deduction.index"_s, u"/settings/vat-deduction"_s },
        { u"fixed-charges.listing"_s, u"/fixed-charges"_s },
        { u"leases.listing"_s, u"/leases"_s },
        { u"social-contributions.listing"_s, u"/social-contributions"_s },
        { u"tax-estimation.listing"_s, u"/tax-estimation"_s },
        { u"depreciations.listing"_s, u"/depreciations"_s },
        { u"contracts.index"_s, u"/contracts"_s },
        { u"calendar.index"_s, u"/calendar"_s },
        { u"saphren.index"_s, u"/saphren"_s },
        { u"consultations.index"_s, u"/consultations"_s },
        { u"marketing.index"_s, u"/marketing"_s },
        { u"reports.index"_s, u"/reports"_s },
        { u"reports.income_statement.index"_s, u"/reports/income-statement"_s },
        { u"community.index"_s, u"/community"_s },
        { u"integrations.index"_s, u"/integrations"_s },
        { u"api-keys.index"_s, u"/api-keys"_s },
        { u"settings.shop.edit"_s, u"/settings/shop/edit"_s },
        { u"changelog.index"_s, u"/changelog"_s },
        { u"messenger.index"_s, u"/messenger"_s },
        { u"profile.edit"_s, u"/profile/edit"_s },
        { u"support.index"_s, u"/tickets"_s },
        { u"shops.create"_s, u"/shops/create"_s },
        { u"hr.index"_s, u"/hr"_s },
        { u"cash-receipts.index"_s, u"/cash-receipts"_s },
        { u"cash-book.index"_s, u"/cash-book"_s },
        { u"cash-register.index"_s, u"/cash-register"_s },
        { u"aggregate-invoices.index"_s, u"/aggregate-invoices"_s },
        { u"notifications.index"_s, u"/notifications"_s },
    };
    return table;
}

} // namespace

namespace AppRoutes {

const QList<AppPage>& pages()
{
    return PageRegistry::application().pages();
}

bool matches(QStringView pattern, QStringView path)
{
    QList<QStringView> patternPieces = pieces(pattern);
    const QList<QStringView> pathPieces = pieces(path);
    // The star is special only as the last piece; elsewhere it is compared as plain text.
    if (!patternPieces.isEmpty() && patternPieces.last() == u"*") {
        // The tail takes one segment or more, whatever they are.
        patternPieces.removeLast();
        if (pathPieces.size() <= patternPieces.size())
            return false;
    } else if (patternPieces.size() != pathPieces.size()) {
        return false;
    }
    for (qsizetype i = 0; i < patternPieces.size(); ++i) {
        // A ":" piece accepts any single segment. Others must be equal, including case, and are
        // compared before percent decoding.
        if (!patternPieces[i].startsWith(u':') && patternPieces[i] != pathPieces[i])
            return false;
    }
    return true;
}

RouteParams pathParameters(QStringView pattern, QStringView path)
{
    RouteParams params;
    const QList<QStringView> patternPieces = pieces(pattern);
    const QList<QStringView> pathPieces = pieces(path);
    // Does not check that the pattern matches: it stops at the shorter list, and fixed pieces or a
    // final star add no parameter.
    for (qsizetype i = 0; i < patternPieces.size() && i < pathPieces.size(); ++i) {
        // Decoding follows the split, so an escaped slash stays within its segment: "/tags/:id" on
        // "/tags/a%2Fb" gives id "a/b". A "+" stays a plus here, unlike in a query.
        if (patternPieces[i].startsWith(u':'))
            params.insert(patternPieces[i].mid(1).toString(), QUrl::fromPercentEncoding(pathPieces[i].toUtf8()));
    }
    return params;
}

RouteParams routeParameters(QStringView pattern, const QString& location)
{
    const AppLocation parsed = AppLocation::parse(location);
    RouteParams params = parsed.queryParameters();
    const RouteParams fromPath = pathParameters(pattern, parsed.path);
    // Inserted last so that the path wins over a query parameter of the same name: "/x/:id" on
    // "/x/5?id=9" gives 5.
    for (auto it = fromPath.cbegin(); it != fromPath.cend(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

namespace {
/**
 * Destinations the backend and the sidebar name that have no page here: the router shows the coming-soon page for them
 * and what lies under them, also where a page's pattern would take them ("/documents/:type" the recurring invoices).
 */
bool withoutPage(const QString& location)
{
    static const QStringList paths { u"/documents/recurring"_s, u"/leases"_s, u"/contracts"_s, u"/saphren"_s, u"/consultations"_s, u"/marketing"_s,
        u"/shops/create"_s, u"/cash-book"_s, u"/cash-register"_s, u"/aggregate-invoices"_s };
    const QString path = AppLocation::parse(location).path;
    // The added slash keeps the match to whole segments: "/leases/3" is caught, "/leases-old" is
    // not. The query plays no part, as only the parsed path is compared.
    return std::any_of(paths.cbegin(), paths.cend(), [&path](const QString& p) { return path == p || path.startsWith(p + u'/'); });
}
}

const AppPage* matchPage(const QString& location)
{
    return withoutPage(location) ? nullptr : PageRegistry::application().matchPage(location);
}

QString titleFor(const QString& location, const QString& fallback)
{
    const AppPage* page = matchPage(location);
    // The fallback is translated too, so callers pass it untranslated.
    return zvTr(page ? page->title : fallback);
}

RouteMatch resolve(const QString& location, const QVariant& extra)
{
    if (withoutPage(location)) {
        const AppLocation parsed = AppLocation::parse(location);
        // The page spec is empty and the path itself stands in for a title. With no pattern
        // matched, the parameters come from the query alone.
        return { QString(), parsed.path, true, PageSpec {}, parsed.queryParameters() };
    }
    return PageRegistry::application().resolve(location, extra);
}

QString webAddressFor(const QString& path)
{
    if (path.startsWith("http"_L1))
        return path;
    // Joined as they are, with no slash added between them.
    return WebBase::url() + path;
}

QString genericPath(QString routeName)
{
    // The counts removed here and below are the lengths of the matched texts. For example,
    // "reports.income_statement.index" loses its ending, splits at the dot and becomes
    // "/reports/income-statement".
    if (routeName.startsWith("table."_L1))
        routeName.remove(0, 6);
    if (routeName.endsWith(".index"_L1))
        routeName.chop(6);
    if (routeName.endsWith(".listing"_L1))
        routeName.chop(8);
    QStringList parts = routeName.split(u'.');
    // Runs on the separate parts, so underscores become dashes while the dots have already marked
    // the path segments.
    for (QString& part : parts)
        part.replace(u'_', u'-');
    return u'/' + parts.join(u'/');
}

std::optional<QString> pathFor(const std::optional<QString>& routeName, const std::optional<QString>& url, const std::optional<QString>& documentType)
{
    // Handled ahead of the table because its path depends on the document type, with invoices when
    // none is given.
    if (routeName == "documents.index"_L1)
        return u"/documents/"_s + documentType.value_or(u"invoices"_s);
    // A name that is not empty settles the result, even if it is not in the table, and the URL is
    // then ignored. An empty name counts as none.
    if (routeName && !routeName->isEmpty()) {
        const auto& table = routeNameTable();
        const auto it = table.constFind(*routeName);
        return it != table.cend() ? it.value() : genericPath(*routeName);
    }
    if (!url || url->isEmpty())
        return std::nullopt;
    // Full addresses and rooted paths pass unchanged; anything else is taken as relative to the
    // root, so "tags/3" becomes "/tags/3".
    if (url->startsWith("http"_L1) || url->startsWith(u'/'))
        return *url;
    return u'/' + *url;
}

// Adds to the registry it is given. The gallery's builder ignores the route parameters and the
// extra data, so its page has no properties or actions.
void registerAppRoutes(PageRegistry& registry)
{
    // The kit's component gallery, open signed in or not.
    registry.addRoute(u"/zv-gallery"_s, [](const RouteParams&, const QVariant&) { return PageSpec { QUrl(u"qrc:/Orvantis/Ui/ZvGallery.qml"_s), {}, {} }; });
}

} // namespace AppRoutes
