/*
 * Decides whether the signed-in user must accept the general terms and opens the acceptance sheet
 * if so. A location first passes quick synchronous tests; then a coroutine waits one event-loop
 * turn, loads the terms status and tests the session again before it opens the sheet. The checking
 * and showing flags together drive one shared prompt hold. A check needs a page context, so attach
 * or setServices must have supplied one before maybePrompt is called.
 */
#include "legal_acceptance_gate.h"

#include "app/demo/demo_controller.h"
#include "app/pages/page_context.h"
#include "app/router/app_location.h"
#include "app/shell/shell_prompt_hold.h"
#include "build_config.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcGate, "orvantis.legal.gate", QtWarningMsg)

LegalAcceptanceGate* s_gate = nullptr;

/** Resumes the coroutine after the current event has been handled (after the rebuild that asked). */
struct NextTurn {
    // Never ready, so the coroutine always suspends and the zero timer resumes it from the event
    // loop, not from the caller's stack.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        QTimer::singleShot(0, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept { }
};
}

LegalAcceptanceGate::LegalAcceptanceGate(QObject* parent)
    : QObject(parent)
{
}

LegalAcceptanceGate* LegalAcceptanceGate::instance()
{
    // Created on first use and parented to the application object, so a QCoreApplication must
    // exist by then to own it.
    if (!s_gate)
        s_gate = new LegalAcceptanceGate(QCoreApplication::instance());
    return s_gate;
}

LegalAcceptanceGate* LegalAcceptanceGate::create(QQmlEngine*, QJSEngine*)
{
    LegalAcceptanceGate* gate = instance();
    // The application object owns the gate; without this line the QML engine could take ownership
    // of the returned object and delete it.
    QQmlEngine::setObjectOwnership(gate, QQmlEngine::CppOwnership);
    return gate;
}

void LegalAcceptanceGate::setServices(Services services)
{
    m_services = std::move(services);
}

void LegalAcceptanceGate::attach(PageContext* context, DemoController* demo)
{
    m_context = context;
    m_demo = demo;
}

void LegalAcceptanceGate::resetForTest()
{
    m_checked.clear();
    setChecking(false);
    setShowing(false);
}

LegalAcceptanceGate::Services LegalAcceptanceGate::resolved() const
{
    Services services = m_services;
    // The context is settled before the two default lambdas below, because they capture it. They
    // hold a QPointer, so once the context is destroyed onScreen answers false.
    if (!services.context)
        services.context = m_context;
    if (!services.demo)
        services.demo = m_demo;
    if (services.demoEmail.isEmpty())
        services.demoEmail = QStringLiteral(ORVANTIS_DEMO_EMAIL);
    if (!services.openSheet) {
        services.openSheet
            = [context = services.context](LegalTermsStatus status, bool blocking) { return showLegalAcceptanceModal(context, std::move(status), blocking); };
    }
    if (!services.onScreen)
        services.onScreen = [context = services.context] { return context && context->overlays().host(); };
    return services;
}

qint64 LegalAcceptanceGate::userIdOf(const QJsonObject& user)
{
    // For example, 42.9 gives 42 and " 17 " gives 17, while "17a", a boolean or a missing id gives
    // 0, which maybePrompt treats as no user.
    const QJsonValue id = user.value("id"_L1);
    if (id.isDouble())
        return qint64(id.toDouble());
    if (id.isString()) {
        bool ok = false;
        const qint64 parsed = id.toString().trimmed().toLongLong(&ok);
        return ok ? parsed : 0;
    }
    return 0;
}

bool LegalAcceptanceGate::isDemo(const QJsonObject& user, const QString& demoEmail, const DemoController* demo)
{
    const QJsonValue email = user.value("email"_L1);
    const QString text = email.isNull() || email.isUndefined() ? QString() : email.toVariant().toString();
    // An empty demo address is skipped, as it would otherwise match every user without an e-mail.
    if (!demoEmail.isEmpty() && text.toLower() == demoEmail.toLower())
        return true;
    return demo && (demo->active() || demo->isDemoAccountSignedIn() || demo->entering());
}

void LegalAcceptanceGate::maybePrompt(const QString& location)
{
    if (location.startsWith("/demo"_L1))
        return;
    const Services services = resolved();
    if (AppLocation::parse(services.startLocation).queryValue(u"demo") == "1"_L1)
        return;
    AppSession* session = services.context ? &services.context->session() : nullptr;
    if (!session || session->state() != SessionState::signedIn)
        return;
    const QJsonObject user = session->user();
    const qint64 userId = userIdOf(user);
    if (userId <= 0)
        return;
    if (m_checked.contains(userId))
        return;
    // Marked before the demo test and the load, so later rebuilds of the shell stop at the test
    // above. A demo user or a failed load is therefore not looked at again in this run.
    m_checked.insert(userId);
    if (isDemo(user, services.demoEmail, services.demo))
        return;
    // Raised before the coroutine starts, so other prompts are already held back during the turn
    // it waits.
    setChecking(true);
    (void)check(userId);
}

QCoro::Task<> LegalAcceptanceGate::check(qint64 userId)
{
    co_await NextTurn {};
    QPointer<LegalAcceptanceGate> self(this);
    // Read again after the turn: the application (and its repositories) may have gone meanwhile.
    const Services services = resolved();
    // The QPointer turns null if the session is destroyed during the load, which the tests after
    // the load rely on.
    const QPointer<AppSession> session = services.context ? &services.context->session() : nullptr;
    if (!session || session->state() != SessionState::signedIn || userIdOf(session->user()) != userId) {
        setChecking(false);
        co_return;
    }
    // Stays empty when the load throws, so a failure ends like accepted terms: no sheet, and
    // checking is lowered.
    std::optional<LegalTermsStatus> status;
    try {
        status = co_await LegalTermsStatus::load(services.context->repositories(), services.context->i18n().code(), userId);
    } catch (const std::exception& error) {
        qCDebug(lcGate) << "terms status not loaded:" << error.what();
    } catch (...) {
        qCDebug(lcGate) << "terms status not loaded";
    }
    // The gate may have been destroyed during the load, so no member is touched before this test.
    if (!self)
        co_return;
    if (!status || status->accepted() || status->documents.isEmpty()) {
        setChecking(false);
        co_return;
    }
    // During the load the user may have signed out, switched account or entered demo mode, and the
    // status belongs to userId alone.
    const bool sameUser = session && session->state() == SessionState::signedIn && userIdOf(session->user()) == userId;
    if (!sameUser || !services.onScreen() || (session && isDemo(session->user(), services.demoEmail, services.demo))) {
        setChecking(false);
        co_return;
    }
    // Showing goes up before checking goes down: the hold is on while either is set, and the
    // reverse order would release it for a moment.
    setShowing(true);
    setChecking(false);
    try {
        (void)co_await services.openSheet(std::move(*status), true);
    } catch (...) {
        qCDebug(lcGate) << "acceptance sheet failed";
    }
}

void LegalAcceptanceGate::noteAcceptance()
{
    ++m_changes;
    Q_EMIT changesChanged();
}

void LegalAcceptanceGate::setShowing(bool showing)
{
    if (showing == m_showing)
        return;
    m_showing = showing;
    // The hold is updated before the signal, so a slot that reacts to the change already finds it
    // in its new state.
    ShellPromptHold::instance()->setHeld(m_checking || m_showing);
    Q_EMIT showingChanged();
}

void LegalAcceptanceGate::setChecking(bool checking)
{
    if (checking == m_checking)
        return;
    m_checking = checking;
    ShellPromptHold::instance()->setHeld(m_checking || m_showing);
    Q_EMIT checkingChanged();
}

QCoro::Task<std::optional<LegalAcceptance>> showLegalAcceptanceModal(PageContext* context, LegalTermsStatus status, bool blocking)
{
    LegalAcceptanceGate* gate = LegalAcceptanceGate::instance();
    // The gate's own check has already set this flag, and repeating it does nothing; callers that
    // open the sheet directly need it here.
    gate->setShowing(true);
    QPointer<LegalAcceptanceGate> guard(gate);
    const QQuickItem* host = context ? context->overlays().host() : nullptr;
    const qreal windowHeight = host ? host->height() : 800;
    // A window 800 high gives 800 * 0.85 - 86 = 594. One of 400 would give 254 and is raised to
    // 300; one of 1200 would give 934 and is cut to 920.
    const qreal height = std::clamp(windowHeight * 0.85 - 86, 300.0, 920.0);

    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/LegalPages/LegalAcceptanceSheet.qml"_s);
    options.properties = {
        { u"status"_s, QVariant::fromValue(status) },
        { u"blocking"_s, blocking },
        { u"sheetHeight"_s, height },
    };
    options.title = u"Conditions générales"_s;
    options.subtitle = u"Version du {date}"_s;
    options.textValues = { { u"date"_s, legalDate(status.version.date) } };
    options.icon = u"fa-solid fa-file-signature"_s;
    options.size = ZvModalSize::Xl;
    options.padding = QMarginsF();
    options.scrollable = false;
    options.forceDialog = true;
    options.dismissible = !blocking;
    options.showClose = !blocking;
    // The gate's blocking sheet is the application's, not the page's it came over: a change of page leaves it open.
    options.outlivesPage = blocking;

    QVariant result;
    try {
        result = co_await showZvModal(options);
    } catch (...) {
        // The flag is cleared before the exception goes on; otherwise showing would stay set and
        // keep other prompts held after the sheet failed.
        if (guard)
            guard->setShowing(false);
        throw;
    }
    if (guard)
        guard->setShowing(false);
    // Any result other than a map, such as an invalid QVariant, counts as closed without an
    // acceptance.
    if (result.typeId() != QMetaType::QVariantMap)
        co_return std::nullopt;
    co_return LegalAcceptance::fromJson(QJsonObject::fromVariantMap(result.toMap()));
}

#include "moc_legal_acceptance_gate.cpp"
