#include "app_router.h"

#include "app/app_services.h"
#include "app_location.h"
#include "build_config.h"
#include "splash_gate.h"
#include "ui/components/buttons/zv_press_gate.h"

#include <QJSValue>

using namespace Qt::StringLiterals;

namespace {

// The screens a signed-out user may open besides "/login" and the reset links.
bool isAuthPath(QStringView path)
{
    return path == "/register"_L1 || path == "/forgot-password"_L1 || path == "/registration/quiz"_L1 || path == "/two-factor-challenge"_L1
        || path == "/email/verify"_L1;
}

bool isResetPath(QStringView path)
{
    return path.startsWith("/reset-password/"_L1);
}

// Extra data as the router keeps it: a map, or nothing.
QVariant extraMap(const QVariant& extra)
{
    QVariant value = extra;
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    if (value.typeId() == QMetaType::QVariantMap)
        return value;
    if (value.typeId() == QMetaType::QVariantHash) {
        QVariantMap map;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }
    return {};
}

} // namespace

AppRouter::AppRouter(AppSession& session, SplashGate& gate, QObject* parent, QString demoEmail, Resolver resolver)
    : QObject(parent)
    , m_session(&session)
    , m_gate(&gate)
    , m_demoEmail(demoEmail.isEmpty() ? QStringLiteral(ORVANTIS_DEMO_EMAIL) : std::move(demoEmail))
    , m_resolver(resolver ? std::move(resolver) : Resolver(&AppRoutes::resolve))
{
    connect(&session, &AppSession::changed, this, &AppRouter::refresh);
    connect(&gate, &SplashGate::readyChanged, this, &AppRouter::refresh);
    // The platform's initial location.
    const RedirectOutcome outcome = settle(redirectState(), u"/"_s, m_pending);
    m_pending = outcome.pending;
    show(outcome.location, {});
}

QString AppRouter::path() const
{
    return AppLocation::parse(m_location).path;
}

QVariantMap AppRouter::query() const
{
    QVariantMap map;
    const auto parameters = AppLocation::parse(m_location).queryParameters();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QVariantMap AppRouter::page() const
{
    return {
        { u"component"_s, m_match.page.component },
        { u"properties"_s, m_match.page.properties },
        { u"actions"_s, m_match.page.actions },
    };
}

QString AppRouter::webAddress() const
{
    return AppRoutes::webAddressFor(path());
}

RedirectState AppRouter::redirectState() const
{
    RedirectState state;
    if (m_session) {
        state.session = m_session->state();
        state.demoUser = isDemoUser(state.session, m_session->user(), m_demoEmail);
    }
    state.splashReady = m_gate && m_gate->ready();
    return state;
}

void AppRouter::go(const QString& location, const QVariant& extra)
{
    const QString asked = normalized(location);
    const RedirectOutcome outcome = settle(redirectState(), asked, m_pending);
    m_pending = outcome.pending;
    // Extra data belongs to the page it was meant for: a redirected navigation leaves it behind.
    show(outcome.location, outcome.location == asked ? extraMap(extra) : QVariant());
}

void AppRouter::refresh()
{
    // The questionnaire signs the new user in half-way through its submission and still has the
    // shop to create: a sign-in while it is shown leaves it there, and it goes on to the dashboard
    // itself once the shop exists. Opening it while signed in still leads to the dashboard.
    if (path() == "/registration/quiz"_L1 && m_session && m_session->state() == SessionState::signedIn)
        return;
    const RedirectOutcome outcome = settle(redirectState(), m_location, m_pending);
    m_pending = outcome.pending;
    if (outcome.location != m_location)
        show(outcome.location, {});
    else
        notifyShell();
}

void AppRouter::notifyShell()
{
    if (!m_match.shellRoute || !m_session || m_session->state() != SessionState::signedIn)
        return;
    const QList<ShellLocationHook> hooks = m_shellHooks;
    for (const ShellLocationHook& hook : hooks)
        hook(m_location);
}

void AppRouter::show(const QString& location, const QVariant& extra)
{
    m_location = location;
    m_extra = extra;
    m_match = m_resolver(location, extra);
    ++m_pageKey;
    // A press that led elsewhere started something: the presses right after it do not reach the page it brought (the
    // sidebar's entry that the new location moved under the pointer).
    ZvPressGate::actionStarted();
    Q_EMIT locationChanged();
    notifyShell();
}

// The demo account's own account pages: the prefix itself or anything below it.
bool AppRouter::isBarredForDemo(QStringView path)
{
    for (const QLatin1StringView prefix : { "/settings"_L1, "/profile"_L1, "/api-keys"_L1 }) {
        if (path == prefix || (path.startsWith(prefix) && path.mid(prefix.size()).startsWith(u'/')))
            return true;
    }
    return false;
}

bool AppRouter::isDemoUser(SessionState state, const QJsonObject& user, const QString& demoEmail)
{
    if (state != SessionState::signedIn || demoEmail.isEmpty())
        return false;
    return user.value("email"_L1).toVariant().toString().toLower() == demoEmail.toLower();
}

RedirectStep AppRouter::redirect(const RedirectState& state, const QString& location, std::optional<QString> pending)
{
    const AppLocation parsed = AppLocation::parse(location);
    const QString& path = parsed.path;

    // The gallery is reachable in every state.
    if (path == "/zv-gallery"_L1)
        return { std::nullopt, pending };

    // A demo link goes to the demo entry page, keeping its tour as written.
    if (parsed.queryValue(u"demo") == "1"_L1 && path != "/demo"_L1) {
        const std::optional<QString> tour = parsed.rawQueryValue(u"tour");
        return { tour ? u"/demo?tour="_s + *tour : u"/demo"_s, pending };
    }

    // Held on the splash until the session is known and the splash has run.
    if (state.session == SessionState::booting || !state.splashReady) {
        if (path == "/splash"_L1)
            return { std::nullopt, pending };
        if (path != "/"_L1 && path != "/login"_L1)
            pending = location;
        return { u"/splash"_s, pending };
    }

    if (path == "/demo"_L1)
        return { std::nullopt, pending };

    if (state.session == SessionState::signedIn) {
        if (state.demoUser && isBarredForDemo(path))
            return { u"/demo"_s, pending };
        if (path == "/splash"_L1 || path == "/login"_L1 || path == "/"_L1 || path.isEmpty() || isAuthPath(path)) {
            const QString target = pending.value_or(u"/dashboard"_s);
            return { target, std::nullopt };
        }
        return { std::nullopt, pending };
    }

    // Signed out.
    if (path == "/login"_L1 || isAuthPath(path) || isResetPath(path))
        return { std::nullopt, pending };
    if (path != "/splash"_L1 && path != "/"_L1)
        pending = location;
    if (!pending)
        return { u"/login"_s, pending };
    const QString remembered = AppLocation::parse(*pending).path;
    if (!isAuthPath(remembered) && !isResetPath(remembered) && remembered != "/demo"_L1)
        return { u"/login"_s, pending };
    // An authentication link or the demo link asked for during the splash is honoured now.
    return { *pending, std::nullopt };
}

RedirectOutcome AppRouter::settle(const RedirectState& state, const QString& location, std::optional<QString> pending)
{
    QString current = normalized(location);
    for (int i = 0; i < maxRedirects; ++i) {
        RedirectStep step = redirect(state, current, std::move(pending));
        pending = std::move(step.pending);
        if (!step.location)
            break;
        const QString next = normalized(*step.location);
        if (next == current)
            break;
        current = next;
    }
    return { current, pending };
}

QString AppRouter::normalized(const QString& location)
{
    AppLocation parsed = AppLocation::parse(location);
    if (parsed.path.isEmpty())
        parsed.path = u"/"_s;
    return parsed.toString();
}

#include "moc_app_router.cpp"
