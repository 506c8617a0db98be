/*
 * Reads the current shop's bank status through the bank repository and derives from it what the
 * shell shows and whether the set-up prompt is due. fetch() does the reading and lets failures
 * out, while refresh() wraps it so they stay inside and then signals the end. The prompt rule
 * joins a flag held in memory until clear() with a time stored per shop.
 */
#include "app/shell/bank_status.h"

#include "app/shell/shell_calls.h"
#include "app/shell/shell_values.h"
#include "app/shell/shop_context.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "data/repositories/repositories.h"

#include <QDateTime>

BankStatus::BankStatus(Repositories& repositories, AppSession& session, const ShopContext& shop, QObject* parent)
    : QObject(parent)
    , m_repositories(&repositories)
    , m_session(&session)
    , m_shop(&shop)
{
}

QCoro::Task<> BankStatus::fetch()
{
    QPointer<BankStatus> self(this);
    // Copied before the wait: clear() raises the counter, so an answer that arrives after it no
    // longer matches and is dropped.
    const quint64 signIn = m_signIn;
    // The first read for a shop (a sign-in, a switch) shares the answer the dashboard may have had a moment before for
    // the same event; a later refresh asks again.
    const int epoch = m_shop->shopEpoch();
    const bool firstForShop = m_readEpoch != epoch;
    // Set before the wait, so a second call made meanwhile, or after a failed first read, goes to
    // status().
    m_readEpoch = epoch;
    BankSyncStatus status = co_await (firstForShop ? m_repositories->bank.recentStatus() : m_repositories->bank.status());
    if (!self || signIn != m_signIn)
        co_return;
    m_status = std::move(status);
    Q_EMIT statusChanged();
}

QCoro::Task<> BankStatus::refresh()
{
    QPointer<BankStatus> self(this);
    co_await ShellCalls::safe(fetch(), m_session);
    if (self)
        Q_EMIT refreshed();
}

void BankStatus::refreshFromUi()
{
    refresh();
}

void BankStatus::clear()
{
    ++m_signIn;
    // Without this, a new sign-in under an unchanged epoch would not count as a first read.
    m_readEpoch.reset();
    if (m_status) {
        m_status.reset();
        Q_EMIT statusChanged();
    }
    if (m_prompted) {
        m_prompted = false;
        Q_EMIT bankPromptedChanged();
    }
}

QString BankStatus::bankSetupKey() const
{
    return QString(bankSetupKeyPrefix) + QString::number(m_shop->currentShopId().value_or(0));
}

bool BankStatus::shouldPromptBankSetup() const
{
    if (m_prompted || !bankMissing())
        return false;
    // A shop without a stored time counts as 0, so its prompt is due at once. The comparison is
    // strict: with a stored time of 1000, the prompt is due from 604801001.
    const qint64 last = m_prefs ? m_prefs->getInt(bankSetupKey()).value_or(0) : 0;
    return now() - last > bankPromptIntervalMs;
}

void BankStatus::markBankSetupPrompted()
{
    if (m_prefs)
        m_prefs->setInt(bankSetupKey(), now());
    if (!m_prompted) {
        m_prompted = true;
        Q_EMIT bankPromptedChanged();
    }
}

qint64 BankStatus::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

bool BankStatus::bankMissing() const
{
    // False until a status has been read, so an unknown state does not prompt.
    return m_status && !m_status->linked && m_status->accounts.isEmpty();
}

int BankStatus::bankUnreadCount() const
{
    return m_status ? ShellValues::clampedCount(m_status->unreadCount) : 0;
}

bool BankStatus::bankSync() const
{
    return m_status && (m_status->available || m_status->linked);
}

QVariant BankStatus::bankStatusValue() const
{
    return ShellValues::optionalVariant(m_status);
}

#include "moc_bank_status.cpp"
