#pragma once

#include "app/pages/page_state.h"
#include "data/models/api_ack.h"
#include "data/models/bank_records.h"
#include "data/models/bank_sync_status.h"
#include "features/settings/shop_settings_controller.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

/**
 * The banking section of the shop settings: the shop's bank accounts and cards with how each account stands with bank
 * synchronisation, their list actions (default, active, delete) and the forms that add and edit them in modals.
 */
class BankingSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY changed)
    /** The accounts, by id: maps of their texts and flags (see `accountRows`). */
    Q_PROPERTY(ZvRowsModel* accounts READ accountModel CONSTANT)
    /** The cards, by id: maps of their texts and flags (see `cardRows`). */
    Q_PROPERTY(ZvRowsModel* cards READ cardModel CONSTANT)
    Q_PROPERTY(int accountCount READ accountCount NOTIFY changed)
    Q_PROPERTY(bool hasDefault READ hasDefault NOTIFY changed)
    Q_PROPERTY(QString defaultLabel READ defaultLabel NOTIFY changed)
    Q_PROPERTY(bool autoReconcile READ autoReconcile NOTIFY controllerChanged)

public:
    explicit BankingSectionState(QObject* parent = nullptr);

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    void setController(ShopSettingsController* controller);

    [[nodiscard]] bool hasStatus() const { return m_status.has_value(); }
    [[nodiscard]] const QList<ShopBankAccount>& accountList() const { return m_accounts; }
    [[nodiscard]] const QList<ShopBankCard>& cardList() const { return m_cards; }
    [[nodiscard]] ZvRowsModel* accountModel() const { return m_accountRows; }
    [[nodiscard]] ZvRowsModel* cardModel() const { return m_cardRows; }
    /** id, title, badge colour, logo and name, masked and spaced IBAN, BIC, flags, balance and the sync tooltip. */
    [[nodiscard]] const QVariantList& accountRows() const { return m_accountRows->values(); }
    /** id, brand, title, type, masked number, holder, linked account, flags. */
    [[nodiscard]] const QVariantList& cardRows() const { return m_cardRows->values(); }
    [[nodiscard]] int accountCount() const { return int(m_accounts.size()); }
    [[nodiscard]] bool hasDefault() const { return defaultAccount().has_value(); }
    /** The default account's bank name, "Configuré" when it has none; empty without a default account. */
    [[nodiscard]] QString defaultLabel() const;
    [[nodiscard]] bool autoReconcile() const;

    // Derived for one account.
    /** The synchronised account with the same cleaned IBAN (the account's own must not be empty); none without a status. */
    [[nodiscard]] std::optional<BankAccount> syncAccount(const ShopBankAccount& account) const;
    [[nodiscard]] bool synced(const ShopBankAccount& account) const;
    /** Not flagged connected, and its bank name is, case aside, among the status's expired banks. */
    [[nodiscard]] bool expired(const ShopBankAccount& account) const;
    /** The account of the list with that id; none when absent. */
    [[nodiscard]] std::optional<ShopBankAccount> accountById(std::optional<qint64> id) const;

    /** Reads the accounts, the cards and the sync status; a silent load keeps the panels on screen meanwhile. */
    Q_INVOKABLE void load(bool silent = false);
    QCoro::Task<> loadNow(bool silent = false);

    // Account actions; an invalid id opens the form for a new account.
    Q_INVOKABLE void openAccount(const QVariant& id = QVariant());
    Q_INVOKABLE void setDefaultAccount(qint64 id);
    Q_INVOKABLE void toggleAccount(qint64 id);
    Q_INVOKABLE void deleteAccount(qint64 id);
    Q_INVOKABLE void copyIban(qint64 id);
    Q_INVOKABLE void openTransactions(qint64 id);
    Q_INVOKABLE void connectBank();

    // Card actions; an invalid id opens the form for a new card.
    Q_INVOKABLE void openCard(const QVariant& id = QVariant());
    Q_INVOKABLE void setDefaultCard(qint64 id);
    Q_INVOKABLE void toggleCard(qint64 id);
    Q_INVOKABLE void deleteCard(qint64 id);

    /** Runs one list action: a success toast and a silent reload, or the failure reported (a refusal with its message). */
    /** One write on an account or a card (an action of that name: one at a time per account or card), then a silent reload. */
    QCoro::Task<bool> run(QString name, std::function<QCoro::Task<ApiAck>()> call, QString successText);
    QCoro::Task<> toggleAccountNow(qint64 id);
    QCoro::Task<> deleteAccountNow(qint64 id);
    QCoro::Task<> deleteCardNow(qint64 id);
    QCoro::Task<> openAccountNow(std::optional<qint64> id);
    QCoro::Task<> openCardNow(std::optional<qint64> id);

Q_SIGNALS:
    void changed();
    void controllerChanged();

protected:
    void contextReady() override;

private:
    void maybeStart();
    /** The accounts and cards into their models (which keep the rows that did not change). */
    void refreshRows();
    [[nodiscard]] QVariantList buildAccountRows() const;
    [[nodiscard]] QVariantList buildCardRows() const;
    [[nodiscard]] std::optional<ShopBankAccount> defaultAccount() const;
    [[nodiscard]] std::optional<ShopBankCard> cardById(qint64 id) const;

    ShopSettingsController* m_controller = nullptr;
    QMetaObject::Connection m_follow;
    bool m_started = false;
    QList<ShopBankAccount> m_accounts;
    QList<ShopBankCard> m_cards;
    std::optional<BankSyncStatus> m_status;
    ZvRowsModel* const m_accountRows;
    ZvRowsModel* const m_cardRows;
    QMetaObject::Connection m_languageFollower;
};
