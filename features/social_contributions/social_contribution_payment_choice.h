#pragma once

#include "app/pages/page_state.h"
#include "data/models/bank_records.h"
#include "data/models/transaction.h"

#include <QJsonValue>
#include <QList>
#include <QVariantList>

#include <functional>
#include <optional>

class Repositories;

/** An id as the backend takes it: the number, or null for none. */
[[nodiscard]] QJsonValue scIdOrNull(const std::optional<qint64>& id);

/**
 * The means of payment of a contribution's forms: the payment types, the shop's active bank accounts and its active
 * cards, each loaded on its own, and the type, account and card chosen. A choice made before an answer is kept; the
 * type falls back on the one given, else the default type, when the types arrive.
 */
class SocialContributionPaymentChoice {
public:
    /**
     * What the loads tell their form: the lists or the type changed; one of the three loads ended (answered or failed).
     * Each list is read through the form's `read` (its side read of that name: "paymentTypes", "accounts", "cards"),
     * which says when one could not be read.
     */
    struct Hooks {
        std::function<void()> changed;
        std::function<void()> ended;
        std::function<QCoro::Task<bool>(QCoro::Task<> call, QString name)> read;
    };

    [[nodiscard]] const QList<PaymentType>& types() const { return m_types; }
    [[nodiscard]] const QList<ShopBankAccount>& accounts() const { return m_accounts; }
    [[nodiscard]] const QList<ShopBankCard>& cards() const { return m_cards; }
    [[nodiscard]] const std::optional<qint64>& typeId() const { return m_typeId; }
    [[nodiscard]] const std::optional<qint64>& accountId() const { return m_accountId; }
    [[nodiscard]] const std::optional<qint64>& cardId() const { return m_cardId; }
    /** Whether the chosen type is a card type. */
    [[nodiscard]] bool isCard() const;
    /** The payment types as the pickers take them. */
    [[nodiscard]] QVariantList typeValues() const;

    // 0 (or less) clears the choice.
    void chooseType(qint64 id);
    void chooseAccount(qint64 id);
    void chooseCard(qint64 id);
    /** The type the opener proposes, taken when the types arrive and none is chosen; 0 for none. */
    void giveType(qint64 id);

    /** The chosen type, else null. */
    [[nodiscard]] QJsonValue typeValue() const { return scIdOrNull(m_typeId); }
    /** The chosen account, null for a card type. */
    [[nodiscard]] QJsonValue accountValue() const;
    /** The chosen card for a card type, else null. */
    [[nodiscard]] QJsonValue cardValue() const;

    /** Starts the three loads; their answers apply while `alive` holds (the form owning this choice is there). */
    void load(Repositories& repositories, PageState::Guard alive, Hooks hooks);

private:
    QList<PaymentType> m_types;
    QList<ShopBankAccount> m_accounts;
    QList<ShopBankCard> m_cards;
    std::optional<qint64> m_givenTypeId;
    std::optional<qint64> m_typeId;
    std::optional<qint64> m_accountId;
    std::optional<qint64> m_cardId;
};
