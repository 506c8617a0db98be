#pragma once

#include "data/models/bank_sync_status.h"

#include <QLatin1StringView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <qcorotask.h>

#include <functional>
#include <optional>

class AppSession;
class Prefs;
class Repositories;
class ShopContext;

/**
 * The current shop's bank status, and the rule of the bank set-up prompt: due once per sign-in,
 * and at most once in seven days per shop, while the shop has no bank.
 */
class BankStatus : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasBankStatus READ hasBankStatus NOTIFY statusChanged)
    /** The BankSyncStatus of the current shop, undefined before it is read. */
    Q_PROPERTY(QVariant bankStatus READ bankStatusValue NOTIFY statusChanged)
    Q_PROPERTY(bool bankMissing READ bankMissing NOTIFY statusChanged)
    Q_PROPERTY(int bankUnreadCount READ bankUnreadCount NOTIFY statusChanged)
    Q_PROPERTY(bool bankPrompted READ bankPrompted NOTIFY bankPromptedChanged)

public:
    static constexpr QLatin1StringView bankSetupKeyPrefix { "zv_bank_setup_dismissed_" };
    static constexpr qint64 bankPromptIntervalMs = 604800000; // 7 days

    BankStatus(Repositories& repositories, AppSession& session, const ShopContext& shop, QObject* parent = nullptr);

    /** The store of the prompt's dates; none: nothing is stored. */
    void setPrefs(Prefs* prefs) { m_prefs = prefs; }
    /** The clock of the prompt rule, in milliseconds since the epoch (tests fix it). */
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    /** The backend step of the shell's refresh; failures reach the caller. */
    QCoro::Task<> fetch();
    /** Reads the status again; failures are handled inside; refreshed() tells the end. */
    QCoro::Task<> refresh();
    Q_INVOKABLE void refreshFromUi();
    /** Forgets the signed-out user's status and prompt; answers still on their way are dropped. */
    void clear();

    /** Whether the bank set-up prompt is due now. */
    Q_INVOKABLE bool shouldPromptBankSetup() const;
    /** Records a prompt for this sign-in and, when there is a store, for the shop. */
    Q_INVOKABLE void markBankSetupPrompted();
    /** The preference key of the bank prompt of the current shop ("_0" without one). */
    [[nodiscard]] QString bankSetupKey() const;

    [[nodiscard]] bool hasBankStatus() const { return m_status.has_value(); }
    [[nodiscard]] const std::optional<BankSyncStatus>& bankStatus() const { return m_status; }
    [[nodiscard]] bool bankMissing() const;
    [[nodiscard]] int bankUnreadCount() const;
    /** Whether the sidebar shows the bank synchronisation (available or linked). */
    [[nodiscard]] bool bankSync() const;
    [[nodiscard]] bool bankPrompted() const { return m_prompted; }

Q_SIGNALS:
    void statusChanged();
    void bankPromptedChanged();
    void refreshed();

private:
    [[nodiscard]] QVariant bankStatusValue() const;
    [[nodiscard]] qint64 now() const;

    Repositories* m_repositories;
    QPointer<AppSession> m_session;
    const ShopContext* m_shop;
    Prefs* m_prefs = nullptr;
    std::function<qint64()> m_clock;
    std::optional<BankSyncStatus> m_status;
    bool m_prompted = false;
    quint64 m_signIn = 0;
    // The shop epoch of the last read; a shop's first read may take the answer a page has just had for the same event.
    std::optional<int> m_readEpoch;
};
