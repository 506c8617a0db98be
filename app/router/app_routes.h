#pragma once

#include "page_registry.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

/**
 * The routes of the running application (the application registry's): which path leads to which
 * page with which arguments, the titles, and the turning of backend route names into paths.
 */
namespace AppRoutes {

/** The page table in registration order. */
[[nodiscard]] const QList<AppPage>& pages();
/** The most specific entry whose pattern matches the location's path (the query is ignored); null when none. */
[[nodiscard]] const AppPage* matchPage(const QString& location);
/**
 * Whether a pattern matches a path: same number of non-empty pieces, each equal or a ":" parameter; a last piece "*"
 * stands for one piece or more.
 */
[[nodiscard]] bool matches(QStringView pattern, QStringView path);
/** The path parameters a matching pattern takes from a path (decoded). */
[[nodiscard]] RouteParams pathParameters(QStringView pattern, QStringView path);
/** The query parameters of the location overlaid with the path parameters of the pattern. */
[[nodiscard]] RouteParams routeParameters(QStringView pattern, const QString& location);
/** The translated title of the entry serving the location, else the translated fallback. */
[[nodiscard]] QString titleFor(const QString& location, const QString& fallback);

/**
 * What the router shows for a location, in route order: the top-level routes outside the shell
 * (splash, sign-in screens, demo entry, gallery), the page table inside the shell, then the
 * shell's catch-all (an empty component: the coming-soon page).
 */
[[nodiscard]] RouteMatch resolve(const QString& location, const QVariant& extra = {});

/** The address of a path on the web front end: an "http" text as it is, else the web base URL and the path. */
[[nodiscard]] QString webAddressFor(const QString& path);

/**
 * The application location of a backend destination: the route name wins over the URL; none
 * when neither names one. "documents.index" goes to the document type's list.
 */
[[nodiscard]] std::optional<QString> pathFor(
    const std::optional<QString>& routeName, const std::optional<QString>& url, const std::optional<QString>& documentType = std::nullopt);
/** The path of a route name not in the name table: "table." and ".index"/".listing" dropped, dots to "/", "_" to "-". */
[[nodiscard]] QString genericPath(QString routeName);

/** The application's own routes outside the shell: the demo entry page and the gallery. */
void registerAppRoutes(PageRegistry& registry);

} // namespace AppRoutes
