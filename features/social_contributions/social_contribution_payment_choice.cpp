/*
 * Keeps the chosen payment type, account and card beside the lists they come from, and turns them
 * into JSON values where account and card exclude each other. The load starts three independent
 * reads, each of which stores its list and reports through the owner's hooks.
 */
#include "social_contribution_payment_choice.h"

#include "data/repositories/repositories.h"
#include "social_contribution_vocabulary.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::optional<qint64> chosen(qint64 id)
{
    // Ids stored through here are either absent or positive, so 0 from the view means "none".
    return id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

/** Awaits one of the lists into `out`. */
template <typename T> QCoro::Task<> fillList(QCoro::Task<T> call, std::shared_ptr<std::optional<T>> out)
{
    *out = co_await std::move(call);
}

/**
 * Reads one of the lists through the form's side read of that name: `take` gets it while the form is there; not read,
 * the list stays as it was and the form's `notRead` says so. The form hears the end either way.
 */
template <typename T, typename Take>
QCoro::Task<> loadList(QCoro::Task<T> call, QString name, PageState::Guard alive, SocialContributionPaymentChoice::Hooks hooks, Take take)
{
    // Shared with fillList's own coroutine, and filled only if the awaited call returns without
    // throwing.
    auto value = std::make_shared<std::optional<T>>();
    const bool read = co_await hooks.read(fillList(std::move(call), value), name);
    // `take` and the hooks point into the owner, so nothing below may run once it is gone.
    if (!alive)
        co_return;
    if (read && *value) {
        take(std::move(**value));
        hooks.changed();
    }
    // Comes after `take` and `changed`, so a listener to the end of a successful load finds the
    // list in place.
    hooks.ended();
}

} // namespace

QJsonValue scIdOrNull(const std::optional<qint64>& id)
{
    return id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null);
}

bool SocialContributionPaymentChoice::isCard() const
{
    return scIsCardType(m_types, m_typeId);
}

QVariantList SocialContributionPaymentChoice::typeValues() const
{
    return scPaymentTypeValues(m_types);
}

void SocialContributionPaymentChoice::chooseType(qint64 id)
{
    m_typeId = chosen(id);
}

void SocialContributionPaymentChoice::chooseAccount(qint64 id)
{
    m_accountId = chosen(id);
}

void SocialContributionPaymentChoice::chooseCard(qint64 id)
{
    m_cardId = chosen(id);
}

void SocialContributionPaymentChoice::giveType(qint64 id)
{
    m_givenTypeId = chosen(id);
}

QJsonValue SocialContributionPaymentChoice::accountValue() const
{
    // With a card type the account stays stored but is sent as null; switching back to another
    // type sends it again.
    return isCard() ? QJsonValue(QJsonValue::Null) : scIdOrNull(m_accountId);
}

QJsonValue SocialContributionPaymentChoice::cardValue() const
{
    return isCard() ? scIdOrNull(m_cardId) : QJsonValue(QJsonValue::Null);
}

void SocialContributionPaymentChoice::load(Repositories& repositories, PageState::Guard alive, Hooks hooks)
{
    // The three reads are not awaited here, so they may finish in any order; loadList takes its
    // arguments by value because it outlives this call.
    loadList(repositories.reference.paymentTypes(), u"paymentTypes"_s, alive, hooks, [this](QList<PaymentType> types) {
        m_types = types;
        // A type chosen before the answer wins, then the given one, then the default. With 4
        // given, a user who already picked 7 keeps 7; without a pick the type becomes 4.
        if (!m_typeId)
            m_typeId = m_givenTypeId ? m_givenTypeId : scDefaultPaymentType(types);
    });
    loadList(scActiveBankAccounts(repositories), u"accounts"_s, alive, hooks, [this](QList<ShopBankAccount> accounts) { m_accounts = std::move(accounts); });
    loadList(scActiveBankCards(repositories), u"cards"_s, alive, hooks, [this](QList<ShopBankCard> cards) { m_cards = std::move(cards); });
}
