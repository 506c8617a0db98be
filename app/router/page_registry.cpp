/*
 * Collects the routes that areas register and turns a location into the page it shows.
 * Registration appends to two lists, pages and top-level routes, while the page builders go into
 * one shared map keyed by pattern. Resolving parses the location, picks the most specific matching
 * entry, derives its parameters and calls its builder; for a page, that closure gathers the
 * arguments and then looks its builder up in the map. Duplicates and alias targets are noted along
 * the way and reported by problems(), so a faulty registration does not stop the others.
 */
#include "page_registry.h"

#include "app/demo/demo_controller.h"
#include "app/pages/page_context.h"
#include "app_location.h"
#include "app_routes.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace PageRegistryMatching {

// Empty pieces are dropped, so "/a//b/" gives "a" and "b". The views point into the pattern's own
// text, which must outlive the list.
QList<QStringView> segments(QStringView pattern)
{
    return pattern.split(u'/', Qt::SkipEmptyParts);
}

// A ":" parameter, or the "*" tail that takes the segments left: both give way to a fixed segment.
bool isParameter(QStringView segment)
{
    return segment.startsWith(u':') || segment == u"*";
}

// Whether, of two patterns that match the same path, `a` serves it before `b`: at the first
// segment where one is fixed and the other a parameter, the fixed one wins.
bool moreSpecific(QStringView a, QStringView b)
{
    const QList<QStringView> left = segments(a);
    const QList<QStringView> right = segments(b);
    // For "/documents/new" against "/documents/:id" the first segments are both fixed; at the
    // second, "new" is fixed and ":id" is not, so the first pattern wins.
    for (qsizetype i = 0; i < left.size() && i < right.size(); ++i) {
        if (isParameter(left[i]) != isParameter(right[i]))
            return !isParameter(left[i]);
    }
    // A tie is false in both directions, which is what lets bestMatch keep the entry it found
    // first.
    return false;
}

// The paths a pattern matches, written so that two patterns matching the same paths read the same.
QString shapeOf(QStringView pattern)
{
    // Parameter names are dropped: "/documents/:id" and "/documents/:number" both become
    // "/documents/:".
    QStringList shape;
    for (const QStringView segment : segments(pattern))
        shape.append(isParameter(segment) ? u":"_s : segment.toString());
    return u'/' + shape.join(u'/');
}

// The most specific entry matching the path; among equally specific ones the first registered.
template <class Entry> const Entry* bestMatch(const QList<Entry>& entries, QStringView path)
{
    // Points into the caller's list, so the result holds until that list changes.
    const Entry* best = nullptr;
    for (const Entry& entry : entries) {
        if (AppRoutes::matches(entry.path, path) && (!best || moreSpecific(entry.path, best->path)))
            best = &entry;
    }
    return best;
}

} // namespace PageRegistryMatching

namespace PageArguments {

PageArgument text(QString name, std::optional<QString> fallback, QString as)
{
    // Settled while name still has its text, because the capture below moves name away.
    QString key = as.isEmpty() ? name : std::move(as);
    return [name = std::move(name), fallback = std::move(fallback), key = std::move(key)](const RouteParams& params, QVariantMap& arguments) {
        // Presence decides, not content: a parameter given with an empty value is passed on as
        // empty text and does not take the fallback.
        const auto it = params.constFind(name);
        if (it != params.cend())
            arguments.insert(key, it.value());
        else if (fallback)
            arguments.insert(key, *fallback);
    };
}

PageArgument idNumber()
{
    return [](const RouteParams& params, QVariantMap& arguments) {
        bool ok = false;
        // A missing parameter reads as empty text, which fails to parse like "12a" does; "42"
        // gives 42.
        const qlonglong id = params.value(u"id"_s).toLongLong(&ok);
        arguments.insert(u"id"_s, ok ? id : 0);
    };
}

PageArgument flag(QString name)
{
    // The argument is set on every call, so the builder finds false, not a gap, when the parameter
    // is missing or reads "true".
    return [name = std::move(name)](const RouteParams& params, QVariantMap& arguments) { arguments.insert(name, params.value(name) == "1"_L1); };
}

PageArgument fixed(QString name, QVariant value)
{
    return [name = std::move(name), value = std::move(value)](const RouteParams&, QVariantMap& arguments) { arguments.insert(name, value); };
}

} // namespace PageArguments

// Each page entry's closure shares this map. It therefore sees builders added after it, and still
// works once the registry has been copied or moved.
PageRegistry::PageRegistry()
    : m_builders(std::make_shared<QMap<QString, ShellPageBuilder>>())
{
}

void PageRegistry::addPage(QString path, QString title, QList<PageArgument> arguments, ShellPageBuilder builder)
{
    // Without a builder nothing is stored, and the entry later yields an empty component.
    if (builder)
        m_builders->insert(path, std::move(builder));
    // Copied beforehand: the call moves path, and the order in which call arguments are evaluated
    // is not fixed.
    QString key = path;
    addEntry(std::move(path), std::move(title), std::move(key), std::move(arguments));
}

void PageRegistry::addAlias(QString path, QString title, QString target, QList<PageArgument> arguments)
{
    // Noted without a check, since the target may be registered later; problems() compares once
    // everything is in.
    m_aliasTargets.append(target);
    addEntry(std::move(path), std::move(title), std::move(target), std::move(arguments));
}

void PageRegistry::addRoute(QString path, TopRouteBuilder build)
{
    // Must run before the append, or the new route would find itself and count as a duplicate.
    noteIfTaken(path);
    m_routes.append({ std::move(path), std::move(build) });
}

void PageRegistry::addShellHook(ShellHook hook)
{
    if (hook)
        m_shellHooks.append(std::move(hook));
}

QList<ShellLocationHook> PageRegistry::shellHooksFor(PageContext& context, DemoController* demo) const
{
    QList<ShellLocationHook> hooks;
    for (const ShellHook& hook : m_shellHooks) {
        // The hook is copied, so the returned list does not depend on the registry. Losing the
        // context skips the hook, while a lost demo controller reaches it as null.
        hooks.append([hook, page = QPointer<PageContext>(&context), demoMode = QPointer<DemoController>(demo)](const QString& location) {
            if (page)
                hook(location, ShellHookServices { *page, demoMode });
        });
    }
    return hooks;
}

void PageRegistry::addShellAction(QString name, ShellAction action)
{
    if (action)
        m_shellActions.insert(std::move(name), std::move(action));
}

void PageRegistry::addShellAction(QString name, std::function<void()> action)
{
    // Tested before wrapping: the wrapping lambda is never empty, so the other overload could not
    // tell that there is nothing to run.
    if (action)
        addShellAction(std::move(name), ShellAction([action = std::move(action)](PageContext&) { action(); }));
}

void PageRegistry::addEntry(QString path, QString title, QString builderKey, QList<PageArgument> arguments)
{
    noteIfTaken(path);
    // The builder is looked up when the page is built: the page an alias repeats may come from another area.
    m_pages.append(
        { std::move(path), std::move(title), [builders = m_builders, key = std::move(builderKey), arguments = std::move(arguments)](const RouteParams& params) {
             // Arguments run in list order, so a later one writing the same key replaces the
             // earlier value.
             QVariantMap values;
             for (const PageArgument& argument : arguments)
                 argument(params, values);
             const auto it = builders->constFind(key);
             if (it == builders->cend())
                 return PageSpec { QUrl(), values, {} };
             return it.value()(values);
         } });
}

// Searches both lists, so a page and a top-level route of the same shape also clash. The path is
// merely recorded; the caller still adds its entry.
void PageRegistry::noteIfTaken(const QString& path)
{
    using PageRegistryMatching::shapeOf;
    const QString shape = shapeOf(path);
    const auto sameShape = [&shape](const auto& entry) { return shapeOf(entry.path) == shape; };
    if (std::any_of(m_pages.cbegin(), m_pages.cend(), sameShape) || std::any_of(m_routes.cbegin(), m_routes.cend(), sameShape))
        m_duplicates.append(path);
}

const AppPage* PageRegistry::matchPage(const QString& location) const
{
    return PageRegistryMatching::bestMatch(m_pages, AppLocation::parse(location).path);
}

RouteMatch PageRegistry::resolve(const QString& location, const QVariant& extra) const
{
    const QString path = AppLocation::parse(location).path;
    // Top-level routes are tried first, so one that matches wins even over a more specific page.
    if (const TopRoute* route = PageRegistryMatching::bestMatch(m_routes, path)) {
        RouteParams params = AppRoutes::routeParameters(route->path, location);
        // Built in its own statement because params is moved into the result afterwards.
        PageSpec page = route->build(params, extra);
        return { route->path, path, false, std::move(page), std::move(params) };
    }
    if (const AppPage* entry = matchPage(location)) {
        RouteParams params = AppRoutes::routeParameters(entry->path, location);
        PageSpec page = entry->builder(params);
        return { entry->path, entry->title, true, std::move(page), std::move(params) };
    }
    // No pattern matched, so there are no path parameters and the query alone supplies them.
    return { QString(), path, true, PageSpec {}, AppLocation::parse(location).queryParameters() };
}

QStringList PageRegistry::problems() const
{
    QStringList found;
    for (const QString& path : m_duplicates)
        found.append(path + u": registered twice"_s);
    for (const QString& target : m_aliasTargets) {
        // Compares the exact text, not the shape, because the builder map is keyed by the target's
        // text.
        const bool known = std::any_of(m_pages.cbegin(), m_pages.cend(), [&target](const AppPage& page) { return page.path == target; });
        if (!known)
            found.append(target + u": an alias of a page that is not registered"_s);
    }
    return found;
}

const PageRegistry& PageRegistry::application()
{
    // Built on the first call and complete before anyone sees it. Registration code must not call
    // application(), as re-entering a static's initialisation is undefined.
    static const PageRegistry registry = [] {
        PageRegistry built;
        AppRoutes::registerAppRoutes(built);
        registerFeaturePages(built);
        return built;
    }();
    return registry;
}
