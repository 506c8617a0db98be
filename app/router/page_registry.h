#pragma once

#include "page_spec.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

/** The parameters of a route: the location's query parameters overlaid with its path parameters. */
using RouteParams = QMap<QString, QString>;

/** Builds a signed-in page from the arguments its page-table entry took from the route. */
using ShellPageBuilder = std::function<PageSpec(const QVariantMap& arguments)>;

class DemoController;
class PageContext;

/** Told each location the signed-in shell shows, after the redirect has settled (a feature's prompt over the shell). */
using ShellLocationHook = std::function<void(const QString& location)>;

/** What the application hands a feature's shell hook with each location: its page context and the demo mode. */
struct ShellHookServices {
    PageContext& context;
    DemoController* demo = nullptr;
};

/** A feature's shell hook, told each location with what the application hands it. */
using ShellHook = std::function<void(const QString& location, const ShellHookServices& services)>;

/** Something a feature offers the shell's own controls (the floating bar's search button), run on the pages' context. */
using ShellAction = std::function<void(PageContext& context)>;

/** Builds a route outside the shell from the route's parameters and the navigation's extra data. */
using TopRouteBuilder = std::function<PageSpec(const RouteParams& params, const QVariant& extra)>;

/** One argument a page-table entry takes from the route into the arguments of its builder. */
using PageArgument = std::function<void(const RouteParams& params, QVariantMap& arguments)>;

/** The arguments page-table entries take from their routes. */
namespace PageArguments {

/** The parameter as text under its name (or `as`): absent when missing, unless a fallback is given. */
[[nodiscard]] PageArgument text(QString name, std::optional<QString> fallback = std::nullopt, QString as = {});
/** The parameter "id" as a whole number; 0 when it is missing or does not parse. */
[[nodiscard]] PageArgument idNumber();
/** On exactly when the parameter is the text "1". */
[[nodiscard]] PageArgument flag(QString name);
/** The same value whatever the route. */
[[nodiscard]] PageArgument fixed(QString name, QVariant value);

} // namespace PageArguments

/** One entry of the page table: a path pattern, its French title (the translation key) and its builder. */
struct AppPage {
    QString path; // segments split on "/", ":name" matches any one segment, a last "*" one segment or more
    QString title;
    std::function<PageSpec(const RouteParams&)> builder;
};

/** A route outside the shell: the splash, the sign-in screens, the demo entry, the gallery. */
struct TopRoute {
    QString path;
    TopRouteBuilder build;
};

/** What a location shows: the route it matched, where it sits, and the page it builds. */
struct RouteMatch {
    QString pattern; // the matched route's pattern; empty for the shell's catch-all
    QString title; // French title: the page table's, else the path itself
    bool shellRoute = false; // shown inside the application shell
    PageSpec page;
    RouteParams params;
};

/**
 * The routes of the application, as the feature areas register them: the signed-in pages (the page
 * table, with titles, aliases and builders) and the routes outside the shell. A location is served
 * by the most specific pattern that matches it (a fixed segment beats a parameter at the first
 * place they differ), so the order in which areas register does not matter.
 */
class PageRegistry {
public:
    PageRegistry();

    /**
     * A signed-in page: its pattern, French title, the arguments its builder takes from the route,
     * and the builder (none: the coming-soon page, given the arguments as its properties).
     */
    void addPage(QString path, QString title, QList<PageArgument> arguments = {}, ShellPageBuilder builder = {});
    /** Another pattern for the page registered under `target`: its own title and arguments, that page's builder. */
    void addAlias(QString path, QString title, QString target, QList<PageArgument> arguments = {});
    /** A route outside the shell. */
    void addRoute(QString path, TopRouteBuilder build);
    /** A hook the application's router calls with every location it shows inside the shell. */
    void addShellHook(ShellHook hook);
    [[nodiscard]] const QList<ShellHook>& shellHooks() const { return m_shellHooks; }
    /** The shell hooks as a router calls them, each handed the context and the demo controller (a hook is skipped once the context is gone). */
    [[nodiscard]] QList<ShellLocationHook> shellHooksFor(PageContext& context, DemoController* demo) const;
    /** An action the shell runs by name ("globalSearch"); a second one under the same name replaces the first. */
    void addShellAction(QString name, ShellAction action);
    /** The same for an action that opens nothing through the context. */
    void addShellAction(QString name, std::function<void()> action);
    /** The action under the name; empty when no area offers it. */
    [[nodiscard]] ShellAction shellAction(const QString& name) const { return m_shellActions.value(name); }

    /** The page table in registration order. */
    [[nodiscard]] const QList<AppPage>& pages() const { return m_pages; }
    [[nodiscard]] const QList<TopRoute>& routes() const { return m_routes; }
    /** The entry serving the location's path (the query is ignored); null when none. */
    [[nodiscard]] const AppPage* matchPage(const QString& location) const;
    /** The routes outside the shell first, then the page table, then the shell's catch-all (an empty component). */
    [[nodiscard]] RouteMatch resolve(const QString& location, const QVariant& extra = {}) const;
    /** What is wrong with the registrations: a pattern registered twice, an alias of a page nobody registered. */
    [[nodiscard]] QStringList problems() const;

    /** The application's registry: the application's own routes and every feature area's, built once. */
    [[nodiscard]] static const PageRegistry& application();

private:
    void addEntry(QString path, QString title, QString builderKey, QList<PageArgument> arguments);
    // Records the pattern as registered twice when an entry already serves the same paths.
    void noteIfTaken(const QString& path);

    QList<AppPage> m_pages;
    QList<TopRoute> m_routes;
    QList<ShellHook> m_shellHooks;
    QMap<QString, ShellAction> m_shellActions;
    QStringList m_aliasTargets;
    QStringList m_duplicates;
    std::shared_ptr<QMap<QString, ShellPageBuilder>> m_builders;
};

/** Registers every feature area's routes: generated from the features/<area>/<area>_pages.cpp files. */
void registerFeaturePages(PageRegistry& registry);
