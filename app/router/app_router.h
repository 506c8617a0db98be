#pragma once

#include "app_routes.h"
#include "core/app_session.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

class SplashGate;

/** What the redirect reads of the application at the moment it runs. */
struct RedirectState {
    SessionState session = SessionState::booting;
    bool splashReady = false;
    bool demoUser = false;
};

/** One redirect decision: where to go instead (none: the location is shown as asked) and the remembered location after it. */
struct RedirectStep {
    std::optional<QString> location;
    std::optional<QString> pending;
};

/** Where a location settles once its redirects have run, and the remembered location then. */
struct RedirectOutcome {
    QString location;
    std::optional<QString> pending;
};

/**
 * The application's router: the current location with the page it shows, replace-only
 * navigation, and the redirect that keeps the user on the splash, on the sign-in screens or away
 * from the demo account's barred pages. It re-runs the redirect whenever the session or the
 * splash gate changes. The extra data of a navigation is held in memory for the current route
 * only, never written into a location.
 */
class AppRouter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString path READ path NOTIFY locationChanged)
    Q_PROPERTY(QVariantMap query READ query NOTIFY locationChanged)
    Q_PROPERTY(QVariant extra READ extra NOTIFY locationChanged)
    /** The current route's page: { component (url), properties (map), actions (name → location) }. */
    Q_PROPERTY(QVariantMap page READ page NOTIFY locationChanged)
    /** Whether the page sits inside the application shell (the signed-in pages and the catch-all). */
    Q_PROPERTY(bool shellRoute READ shellRoute NOTIFY locationChanged)
    /** The route's French title (the page table's, else the path); translated where it is shown. */
    Q_PROPERTY(QString title READ title NOTIFY locationChanged)
    /** The current path on the web front end, for the pages that exist only there. */
    Q_PROPERTY(QString webAddress READ webAddress NOTIFY locationChanged)
    /** Changes with every navigation that shows a page, so that views build it afresh. */
    Q_PROPERTY(int pageKey READ pageKey NOTIFY locationChanged)

public:
    /** Builds what a location shows; AppRoutes::resolve unless a test gives another. */
    using Resolver = std::function<RouteMatch(const QString& location, const QVariant& extra)>;

    static constexpr int maxRedirects = 10;

    // Not default-constructible: Qt 6.4 builds a QML singleton with its default constructor when
    // it has one, ignoring the create() of its QML face.
    AppRouter(AppSession& session, SplashGate& gate, QObject* parent, QString demoEmail = {}, Resolver resolver = {});

    [[nodiscard]] const QString& location() const { return m_location; }
    [[nodiscard]] QString path() const;
    [[nodiscard]] QVariantMap query() const;
    [[nodiscard]] const QVariant& extra() const { return m_extra; }
    [[nodiscard]] const RouteMatch& match() const { return m_match; }
    [[nodiscard]] QVariantMap page() const;
    [[nodiscard]] bool shellRoute() const { return m_match.shellRoute; }
    [[nodiscard]] const QString& title() const { return m_match.title; }
    [[nodiscard]] QString webAddress() const;
    [[nodiscard]] int pageKey() const { return m_pageKey; }
    /** The location asked for while held on the splash or signed out, shown once the way is clear. */
    [[nodiscard]] const std::optional<QString>& pendingLocation() const { return m_pending; }

    /**
     * Replaces the current location (never a push) once the redirect has run. Extra data that is a
     * map travels with the navigation when the location is shown as asked; any other is dropped.
     */
    Q_INVOKABLE void go(const QString& location, const QVariant& extra = {});
    /** Re-runs the redirect on the current location; the page changes only when the location does. */
    void refresh();

    [[nodiscard]] RedirectState redirectState() const;

    /** Hooks told every location shown inside the shell while signed in (the application's are set at start-up). */
    void setShellHooks(QList<ShellLocationHook> hooks) { m_shellHooks = std::move(hooks); }

    /** Whether the signed-in user is the demo account: the user record's "email", lower-cased, is the demo address. */
    [[nodiscard]] static bool isDemoUser(SessionState state, const QJsonObject& user, const QString& demoEmail);
    /** The demo account's own account pages (settings, profile, API keys), which it is sent away from. */
    [[nodiscard]] static bool isBarredForDemo(QStringView path);
    /** One run of the redirect for a location (path and query) given the remembered location. */
    [[nodiscard]] static RedirectStep redirect(const RedirectState& state, const QString& location, std::optional<QString> pending);
    /** The redirect applied until it lets the location through (at most maxRedirects times). */
    [[nodiscard]] static RedirectOutcome settle(const RedirectState& state, const QString& location, std::optional<QString> pending);
    /** The form of a location the router keeps: without a fragment, an empty path as "/". */
    [[nodiscard]] static QString normalized(const QString& location);

Q_SIGNALS:
    void locationChanged();

private:
    void show(const QString& location, const QVariant& extra);
    // Tells the shell hooks the current location when it is a signed-in shell route.
    void notifyShell();

    QPointer<AppSession> m_session;
    QPointer<SplashGate> m_gate;
    QString m_demoEmail;
    Resolver m_resolver;
    QString m_location;
    QVariant m_extra;
    RouteMatch m_match;
    std::optional<QString> m_pending;
    int m_pageKey = 0;
    QList<ShellLocationHook> m_shellHooks;
};
