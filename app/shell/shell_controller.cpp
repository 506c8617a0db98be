#include "app/shell/shell_controller.h"

#include "app/shell/shell_calls.h"
#include "app/sidebar/sidebar_tree.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"

#include <QPromise>
#include <qcorofuture.h>

#include <algorithm>

namespace {

/** Whether the tree would be built the same: the fields it reads of the context. */
bool sameTreeContext(const SidebarContext& a, const SidebarContext& b)
{
    const auto sameType = [](const DocumentType& x, const DocumentType& y) { return x.id == y.id && x.slug == y.slug && x.name == y.name; };
    return a.simplified == b.simplified && a.fiduciary == b.fiduciary && a.bankSync == b.bankSync && a.peppolPending == b.peppolPending
        && std::equal(a.documentTypes.begin(), a.documentTypes.end(), b.documentTypes.begin(), b.documentTypes.end(), sameType);
}

}

ShellController::ShellController(Repositories& repositories, AppSession& session, QObject* parent)
    : QObject(parent)
    , m_session(&session)
    , m_shop(new ShopContext(repositories, session, this))
    , m_bank(new BankStatus(repositories, session, *m_shop, this))
    , m_notifications(new NotificationsFeed(repositories.notifications, session, this))
    , m_preferences(new ShellPreferences(this))
    , m_tree(new SidebarTreeController(this))
    , m_ui(new ShellUi(this))
{
    m_shop->setRefresh([this]() { return refresh(); });
    connect(m_shop, &ShopContext::shopEpochChanged, this, &ShellController::shopEpochChanged);
    // The tree follows what it shows: the role and simplified mode, the document types, the bank and Peppol counts.
    connect(m_shop, &ShopContext::profileChanged, this, &ShellController::pushTreeContext);
    connect(m_shop, &ShopContext::documentTypesChanged, this, &ShellController::pushTreeContext);
    connect(m_bank, &BankStatus::statusChanged, this, &ShellController::pushTreeContext);
    connect(&session, &AppSession::changed, this, &ShellController::onSession);
}

ShellController::~ShellController() = default;

void ShellController::setServices(const ShellServices& services)
{
    m_ui->setServices(services);
}

QCoro::Task<> ShellController::load()
{
    QPointer<ShellController> self(this);
    m_preferences->load(m_prefsSource);
    m_bank->setPrefs(m_prefsSource);
    co_await m_tree->load();
    if (!self)
        co_return;
    pushTreeContext();
    if (m_session && m_session->state() == SessionState::signedIn) {
        co_await refresh();
        if (!self)
            co_return;
    }
    m_loaded = true;
    Q_EMIT loadedChanged();
}

QCoro::Task<> ShellController::safe(QCoro::Task<> step)
{
    co_await ShellCalls::safe(std::move(step), m_session);
}

QCoro::Task<> ShellController::refresh()
{
    QPointer<ShellController> self(this);
    const int epoch = m_shop->shopEpoch();
    if (m_refresh && m_refresh->epoch == epoch) {
        // A caller while a refresh of the same shop is under way (the session's restore and the
        // shop switch both ask for one) shares it: nothing is fetched twice. One begun before a
        // shop switch is not shared: its answers may be of the previous shop.
        QFuture<void> running = m_refresh->done;
        co_await running;
        co_return;
    }
    // Ended even when the controller goes meanwhile, so that no caller that joined waits forever.
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    m_refresh = RunningRefresh { epoch, done->future() };
    co_await runRefresh();
    done->finish();
    if (self && m_refresh && m_refresh->epoch == epoch)
        m_refresh.reset();
}

QCoro::Task<> ShellController::runRefresh()
{
    QPointer<ShellController> self(this);
    // Started together (a task runs as soon as it is made); each writes its own part.
    QCoro::Task<> profileTask = safe(m_shop->fetchProfile());
    QCoro::Task<> bankTask = safe(m_bank->fetch());
    QCoro::Task<> typesTask = safe(m_shop->fetchDocumentTypes());
    QCoro::Task<> notificationsTask = m_notifications->refresh();
    co_await std::move(profileTask);
    co_await std::move(bankTask);
    co_await std::move(typesTask);
    co_await std::move(notificationsTask);
    if (!self)
        co_return;
    co_await safe(m_shop->resolveCountry());
    if (!self)
        co_return;
    m_shop->syncLanguageFromProfile();
    m_notifications->startTimer();
}

QCoro::Task<> ShellController::logout()
{
    QPointer<ShellController> self(this);
    m_notifications->stopTimer();
    if (QPointer<AppSession> session = m_session)
        co_await session->logout();
    if (self)
        Q_EMIT loggedOut();
}

void ShellController::startRefresh()
{
    refresh();
}

void ShellController::logoutFromUi()
{
    logout();
}

void ShellController::pushTreeContext()
{
    SidebarContext context;
    context.simplified = m_shop->simplifiedMode();
    context.fiduciary = m_shop->isFiduciary();
    context.documentTypes = m_shop->documentTypes();
    context.bankSync = m_bank->bankSync();
    context.peppolPending = m_shop->peppolPendingCount();
    if (!sameTreeContext(context, m_tree->context()))
        m_tree->update(context);
}

void ShellController::onSession()
{
    if (!m_session)
        return;
    if (m_session->state() == SessionState::signedIn) {
        if (m_loaded)
            refresh();
        return;
    }
    // Answers still on their way belong to the session that ended: they are dropped.
    m_shop->clear();
    m_bank->clear();
    m_notifications->clear();
    m_tree->setCustomization(SidebarCustomization());
    pushTreeContext();
}

QObject* ShellController::treeObject() const
{
    return m_tree;
}

#include "moc_shell_controller.cpp"
