/*
 * Turns the bank-sync answer into typed records and back. BankSyncStatus::fromJson reads the
 * top-level flags and totals and hands each account and each expired bank to that type's own
 * fromJson. Several account fields accept alternative keys, and a few fall back to a nested "bank"
 * object, while toJson writes a single flat key per field. Expired banks also keep the value they
 * were read from, which is what gets written back. The remaining methods look up an account or
 * build lists from the records already read.
 */
#include "data/models/bank_sync_status.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

namespace {

/** The key of the object under "bank", when "bank" is an object. */
QJsonValue insideBank(const QJsonObject& json, QLatin1StringView key)
{
    // A missing or non-object "bank" gives Undefined, the same result as a missing key inside it,
    // so callers handle both cases alike.
    const std::optional<QJsonObject> bank = asMapOrNull(json.value("bank"_L1));
    return bank ? bank->value(key) : QJsonValue(QJsonValue::Undefined);
}

/** The first present value, else the key inside "bank". */
QJsonValue firstOrBank(const QJsonObject& json, std::initializer_list<QLatin1StringView> keys, QLatin1StringView bankKey)
{
    // Only Undefined triggers the fallback. Any other value found at the top level, even an empty
    // string, wins over the nested bank.
    const QJsonValue value = firstOf(json, keys);
    return value.isUndefined() ? insideBank(json, bankKey) : value;
}

}

// Where several keys are listed, their order is their precedence, so reordering them changes which
// value wins when an answer carries more than one.
BankAccount BankAccount::fromJson(const QJsonObject& json)
{
    BankAccount out;
    out.id = asIntOrNull(json.value("id"_L1));
    out.token = asTextOrNull(firstOf(json, { "token"_L1, "account_token"_L1 }));
    out.name = asText(firstOf(json, { "name"_L1, "account_name"_L1, "label"_L1 }));
    out.iban = asTextOrNull(json.value("iban"_L1));
    out.bic = asTextOrNull(json.value("bic"_L1));
    out.balance = asDoubleOrNull(firstOf(json, { "balance"_L1, "balance_amount"_L1 }));
    out.currency = asTextOrNull(json.value("currency"_L1));
    out.bankName = asTextOrNull(firstOrBank(json, { "bank_name"_L1 }, "name"_L1));
    // "bank_icon_svg" also feeds iconSvg below, so one received value can fill both fields.
    out.bankImage = asTextOrNull(firstOrBank(json, { "bank_image"_L1, "bank_icon_svg"_L1 }, "image"_L1));
    out.bankBgColor = asTextOrNull(firstOrBank(json, { "bank_bg_color"_L1 }, "bg_color"_L1));
    out.lastSyncedAt = asDateTime(firstOf(json, { "last_synced_at"_L1, "synced_at"_L1 }));
    out.expired = asBool(firstOf(json, { "expired"_L1, "is_expired"_L1 }), false);
    out.isDefault = asBool(json.value("is_default"_L1), false);
    // Unlike the other flags, this one defaults to true: an account sent without "is_active"
    // counts as active.
    out.isActive = asBool(json.value("is_active"_L1), true);
    // Differs from bankBgColor in trying the account's own "bg_color" first. With "bg_color"
    // "#111" and a nested bank's "bg_color" "#222", bgColor is "#111" and bankBgColor "#222".
    out.bgColor = asTextOrNull(firstOrBank(json, { "bg_color"_L1, "bank_bg_color"_L1 }, "bg_color"_L1));
    out.iconSvg = asTextOrNull(firstOf(json, { "icon_svg"_L1, "bank_icon_svg"_L1 }));
    out.iconPng = asTextOrNull(firstOf(json, { "icon_png"_L1, "bank_icon_png"_L1 }));
    out.unread = asInt(firstOf(json, { "unread"_L1, "unread_count"_L1, "new_transactions"_L1 }));
    out.balanceAt = asDateTime(firstOf(json, { "balance_at"_L1, "balance_updated_at"_L1 }));
    return out;
}

// Writes the first key fromJson looks for in each field, so the output can be read back. A token
// received as "account_token" leaves as "token", and values taken from the nested bank become
// top-level keys.
QJsonObject BankAccount::toJson() const
{
    return {
        { "id"_L1, orNull(id) },
        { "token"_L1, orNull(token) },
        { "name"_L1, name },
        { "iban"_L1, orNull(iban) },
        { "bic"_L1, orNull(bic) },
        { "balance"_L1, orNull(balance) },
        { "currency"_L1, orNull(currency) },
        { "bank_name"_L1, orNull(bankName) },
        { "bank_image"_L1, orNull(bankImage) },
        { "bank_bg_color"_L1, orNull(bankBgColor) },
        { "last_synced_at"_L1, RecordJson::dateTime(lastSyncedAt) },
        { "expired"_L1, expired },
        { "is_default"_L1, isDefault },
        { "is_active"_L1, isActive },
        { "bg_color"_L1, orNull(bgColor) },
        { "icon_svg"_L1, orNull(iconSvg) },
        { "icon_png"_L1, orNull(iconPng) },
        { "unread"_L1, unread },
        { "balance_at"_L1, RecordJson::dateTime(balanceAt) },
    };
}

BankExpiredBank BankExpiredBank::fromJson(const QJsonValue& json)
{
    BankExpiredBank bank;
    // Stored before the branch so that both shapes, bare name and object, can be written back by
    // BankSyncStatus::toJson.
    bank.raw = json;
    if (!json.isObject()) {
        bank.aspsp = asText(json);
        bank.bankName = bank.aspsp;
        return bank;
    }
    const QJsonObject object = json.toObject();
    bank.aspsp = asText(object.value("aspsp"_L1));
    bank.country = asTextOrNull(object.value("country"_L1));
    bank.bankName = asText(firstOf(object, { "bank_name"_L1, "aspsp"_L1 }));
    bank.bgColor = asTextOrNull(object.value("bg_color"_L1));
    bank.icon = asTextOrNull(firstOf(object, { "icon_svg"_L1, "icon_png"_L1 }));
    return bank;
}

BankSyncStatus BankSyncStatus::fromJson(const QJsonObject& json)
{
    BankSyncStatus out;
    out.installed = asBool(json.value("installed"_L1), false);
    out.available = asBool(json.value("available"_L1), false);
    out.linked = asBool(json.value("linked"_L1), false);
    // A list of banks, or one bank's bare name; empty names and nulls are no bank.
    const QJsonValue expired = json.value("expired_banks"_L1);
    // toArray() on a string yields an empty array, so the loop below adds nothing after a bare
    // name and the bank is not listed twice.
    if (expired.isString() && !expired.toString().isEmpty())
        out.expiredBanks.append(BankExpiredBank::fromJson(expired));
    for (const QJsonValue& bank : expired.toArray()) {
        if (!bank.isNull() && !bank.isUndefined())
            out.expiredBanks.append(BankExpiredBank::fromJson(bank));
    }
    out.accounts = mapList<BankAccount>(json.value("accounts"_L1), &BankAccount::fromJson);
    // The total and the unread count come from their own keys; neither is summed from the
    // accounts.
    out.balanceTotal = asDoubleOrNull(json.value("balance_total"_L1));
    out.balanceAt = asDateTime(json.value("balance_at"_L1));
    out.lastSyncedAt = asDateTime(json.value("last_synced_at"_L1));
    out.unreadCount = asInt(json.value("unread_count"_L1));
    return out;
}

QJsonObject BankSyncStatus::toJson() const
{
    return {
        { "installed"_L1, installed },
        { "available"_L1, available },
        { "linked"_L1, linked },
        { "expired_banks"_L1,
            [this] {
                // Uses the received values rather than the parsed fields, so a bare name stays a
                // bare name. Changing a field such as bankName therefore does not alter this
                // output; raw would have to change too.
                QJsonArray banks;
                for (const BankExpiredBank& bank : expiredBanks)
                    banks.append(bank.raw);
                return banks;
            }() },
        { "accounts"_L1, RecordJson::array(accounts) },
        { "balance_total"_L1, orNull(balanceTotal) },
        { "balance_at"_L1, RecordJson::dateTime(balanceAt) },
        { "last_synced_at"_L1, RecordJson::dateTime(lastSyncedAt) },
        { "unread_count"_L1, unreadCount },
    };
}

// The pointer refers to an element of accounts, so it must not be used once that list is modified
// or this status is gone.
const BankAccount* BankSyncStatus::account(const std::optional<QString>& token) const
{
    if (!token)
        return nullptr;
    for (const BankAccount& account : accounts) {
        // An account without a token never equals a given one, so it cannot be found here.
        if (account.token == *token)
            return &account;
    }
    return nullptr;
}

QStringList BankSyncStatus::expiredBankNames() const
{
    QStringList names;
    names.reserve(expiredBanks.size());
    for (const BankExpiredBank& bank : expiredBanks)
        names.append(bank.bankName);
    return names;
}

// Backs the accounts property. Each account is copied into a QVariant, so changing an entry of the
// returned list leaves the status untouched.
QVariantList BankSyncStatus::accountsValue() const
{
    QVariantList out;
    out.reserve(accounts.size());
    for (const BankAccount& account : accounts)
        out.append(QVariant::fromValue(account));
    return out;
}

#include "moc_bank_sync_status.cpp"
