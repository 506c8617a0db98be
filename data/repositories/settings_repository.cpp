/*
 * Reads and writes the shop's settings through the shared client, one coroutine per operation.
 * Reads unwrap the answer from the first key that is present and parse it into models, while most
 * writes return the backend's acknowledgement. The two business card saves take a longer path:
 * their answer goes through settingsOrReread, which throws on a refusal and fetches the settings
 * again when the answer lacks them. Nothing is kept between calls, so a caller who wants fresh
 * data after a write has to read it again.
 */
#include "data/repositories/settings_repository.h"

#include "core/api_exception.h"

#include "data/models/json_helpers.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Base path of one account. The update and delete calls use it as it is, and the toggle and
// default calls append their action, as in "/shop/bank-accounts/5/toggle-active" for id 5.
QString bankAccountPath(qint64 id)
{
    return u"/shop/bank-accounts/"_s + pathSegment(id);
}

// The counterpart of bankAccountPath for cards, shared in the same way by the four calls on one
// card.
QString bankCardPath(qint64 id)
{
    return u"/shop/bank-cards/"_s + pathSegment(id);
}

}

SettingsRepository::SettingsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

// ---- the shop ----

QCoro::Task<Shop> SettingsRepository::shop()
{
    const QJsonObject answer = co_await client().get(u"/shop/show"_s);
    // Must come before the parse: block falls back to the whole answer, so a refusal would
    // otherwise be read as if it were a shop.
    requireSuccess(answer);
    co_return Shop::fromJson(block(answer, { u"shop"_s, u"data"_s }));
}

QCoro::Task<ApiAck> SettingsRepository::updateShop(QJsonObject body)
{
    // The same route takes the images as multipart in sendShopImage; here the body is plain JSON.
    const QJsonObject answer = co_await client().post(u"/shop/update"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QJsonObject> SettingsRepository::uploadShopImage(QString kind, QByteArray bytes, QString fileName)
{
    // No progress callback is passed, so the default empty one applies. Only the "shop" object is
    // returned, so a caller who needs "success" or "message" has to use sendShopImage.
    const QJsonObject answer = co_await sendShopImage(kind, bytes, fileName);
    co_return asMap(answer.value("shop"_L1));
}

QCoro::Task<QJsonObject> SettingsRepository::sendShopImage(QString kind, QByteArray bytes, QString fileName, std::function<void(qint64, qint64)> progress)
{
    // The kind is used as the name of the form part, which is how the backend tells a logo from an
    // icon.
    QJsonObject answer = co_await client().postFile(u"/shop/update"_s, bytes, kind, fileName, std::nullopt, std::move(progress));
    co_return answer;
}

QCoro::Task<Shop> SettingsRepository::createShop(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/shops"_s, body);
    // The keys are tried in order, so "shop" wins when the answer has both.
    co_return Shop::fromJson(block(answer, { u"shop"_s, u"data"_s }));
}

QCoro::Task<ShopOptions> SettingsRepository::shopOptions()
{
    const QJsonObject answer = co_await client().get(u"/shop/options"_s);
    co_return ShopOptions::fromJson(answer);
}

// ---- bank accounts and cards ----

QCoro::Task<QList<ShopBankAccount>> SettingsRepository::bankAccounts()
{
    const QJsonObject answer = co_await client().get(u"/shop/bank-accounts"_s);
    co_return readList<ShopBankAccount>(answer, { u"accounts"_s, u"data"_s }, ShopBankAccount::fromJson);
}

QCoro::Task<ApiAck> SettingsRepository::createBankAccount(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/shop/bank-accounts"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SettingsRepository::updateBankAccount(qint64 id, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(bankAccountPath(id), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SettingsRepository::deleteBankAccount(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(bankAccountPath(id));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SettingsRepository::toggleBankAccount(qint64 id)
{
    // The id in the path says everything, so the body is an empty JSON object. The request names
    // no target state: calling it twice is not the same as calling it once.
    const QJsonObject answer = co_await client().post(bankAccountPath(id) + u"/toggle-active"_s, QJsonObject {});
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SettingsRepository::setDefaultBankAccount(qint64 id)
{
    // Unlike the toggle, this names the account that is to become the default.
    const QJsonObject answer = co_await client().post(bankAccountPath(id) + u"/set-default"_s, QJsonObject {});
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QList<ShopBankCard>> SettingsRepository::bankCards()
{
    const QJsonObject answer = co_await client().get(u"/shop/bank-cards"_s);
    co_return readList<ShopBankCard>(answer, { u"cards"_s, u"data"_s }, ShopBankCard::fromJson);
}

QCoro::Task<ApiAck> SettingsRepository::createBankCard(QJsonObject body)
{
    const QJsonObject answer = co_await client().post(u"/shop/bank-cards"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SettingsRepository::updateBankCard(qint64 id, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(bankCardPath(id), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SettingsRepository::deleteBankCard(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(bankCardPath(id));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SettingsRepository::toggleBankCard(qint64 id)
{
    const QJsonObject answer = co_await client().post(bankCardPath(id) + u"/toggle-active"_s, QJsonObject {});
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SettingsRepository::setDefaultBankCard(qint64 id)
{
    const QJsonObject answer = co_await client().post(bankCardPath(id) + u"/set-default"_s, QJsonObject {});
    co_return ApiAck::fromJson(answer);
}

// ---- people of the shop ----

QCoro::Task<QList<Beneficiary>> SettingsRepository::beneficiaries()
{
    const QJsonObject answer = co_await client().get(u"/shop/beneficiaries"_s);
    co_return readList<Beneficiary>(answer, { u"beneficiaries"_s, u"data"_s }, Beneficiary::fromJson);
}

QCoro::Task<ApiAck> SettingsRepository::syncBeneficiaries(QJsonArray beneficiaries)
{
    // The list given is the complete one, not a set of changes, so callers must include the
    // beneficiaries they want to keep.
    const QJsonObject body { { u"beneficiaries"_s, beneficiaries } };
    const QJsonObject answer = co_await client().post(u"/shop/beneficiaries/sync"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QList<AccountantContact>> SettingsRepository::searchBeneficiaryUsers(QString search)
{
    // The text is sent as typed, with no trimming and no check for an empty search.
    const ApiQuery query { { u"q"_s, search } };
    const QJsonObject answer = co_await client().get(u"/shop/beneficiaries/search-users"_s, query);
    co_return readList<AccountantContact>(answer, { u"users"_s, u"results"_s, u"data"_s }, AccountantContact::fromJson);
}

QCoro::Task<QList<AccountantContact>> SettingsRepository::accountantContacts()
{
    const QJsonObject answer = co_await client().get(u"/shop/accountant-contacts"_s);
    co_return readList<AccountantContact>(answer, { u"users"_s, u"data"_s }, AccountantContact::fromJson);
}

QCoro::Task<ApiAck> SettingsRepository::toggleAccountantContact(qint64 userId)
{
    // The id travels in the body here, not in the path as it does for accounts and cards.
    const QJsonObject body { { u"user_id"_s, userId } };
    const QJsonObject answer = co_await client().post(u"/shop/accountant-contacts/toggle"_s, body);
    co_return ApiAck::fromJson(answer);
}

// ---- documents ----

QCoro::Task<DocumentSettingsBundle> SettingsRepository::documentSettings()
{
    const QJsonObject answer = co_await client().get(u"/document-settings"_s);
    co_return DocumentSettingsBundle::fromJson(answer);
}

QCoro::Task<ApiAck> SettingsRepository::updateDocumentSetting(qint64 id, QJsonObject body)
{
    const QJsonObject answer = co_await client().put(u"/document-settings/"_s + pathSegment(id), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SettingsRepository::updateReminderSettings(QJsonObject body)
{
    // The reminder settings have a route of their own without an id, apart from the per-document
    // rows of updateDocumentSetting.
    const QJsonObject answer = co_await client().put(u"/document-settings-reminder"_s, body);
    co_return ApiAck::fromJson(answer);
}

// ---- e-mail signature ----

QCoro::Task<SignatureSettings> SettingsRepository::signature()
{
    const QJsonObject answer = co_await client().get(u"/signature"_s);
    co_return SignatureSettings::fromJson(answer);
}

QCoro::Task<QJsonObject> SettingsRepository::saveSignatureConfig(QString templateName, QJsonObject config)
{
    const QJsonObject body { { u"template"_s, templateName }, { u"config"_s, config } };
    // The answer is returned unparsed, so the caller has to look for a refusal in it.
    co_return co_await client().post(u"/signature"_s, body);
}

QCoro::Task<QJsonObject> SettingsRepository::resetSignatureConfig()
{
    co_return co_await client().post(u"/signature/reset"_s, QJsonObject {});
}

// ---- business card ----

QCoro::Task<VCardSettings> SettingsRepository::vcardSettings()
{
    const QJsonObject answer = co_await client().get(u"/vcard-settings"_s);
    co_return VCardSettings::fromJson(answer);
}

// Shared end of both business card saves. The answer is taken by value so that it lives in the
// coroutine's frame while the second request runs.
QCoro::Task<VCardSettings> SettingsRepository::settingsOrReread(QJsonObject answer)
{
    // A refusal inside a 200 answer saved nothing: it fails with its message.
    const QJsonValue error = answer.value("error"_L1);
    // A missing "success" is no refusal, and neither is an "error" that is missing, null or false.
    // So {"success": true, "error": null} passes, while {"error": "Too long"} throws, as does an
    // "error" holding an empty text.
    if (answer.value("success"_L1) == QJsonValue(false) || (!error.isUndefined() && !error.isNull() && error != QJsonValue(false))) {
        const QString message = answer.value("message"_L1).toString();
        // The answer's "message" comes first, and a textual "error" stands in when that is empty.
        // If "error" is an object and there is no message, the exception carries an empty text.
        throw ApiException(200, message.isEmpty() && error.isString() ? error.toString() : message);
    }
    // Tests that the key is present, not what it holds: a null "settings" counts as present and
    // causes no second read.
    if (answer.contains("settings"_L1))
        co_return VCardSettings::fromJson(answer);
    // The save has already been accepted at this point, so an exception from this read does not
    // mean that the change was undone.
    co_return co_await vcardSettings();
}

QCoro::Task<VCardSettings> SettingsRepository::updateVcardSettings(QJsonObject settings)
{
    const QJsonObject body { { u"settings"_s, settings } };
    const QJsonObject answer = co_await client().post(u"/vcard-settings"_s, body);
    co_return co_await settingsOrReread(answer);
}

QCoro::Task<VCardSettings> SettingsRepository::saveVcardSocial(qint64 socialMediaId, std::optional<QString> url, std::optional<bool> enabled)
{
    QJsonObject body { { u"social_media_id"_s, socialMediaId }, { u"url"_s, url.value_or(u""_s) } };
    // Tests whether a value was given, not the value itself. With id 3, no link and false, the
    // body is {"social_media_id": 3, "url": "", "is_enabled": false}; without a value the last key
    // is absent.
    if (enabled)
        body.insert(u"is_enabled"_s, *enabled);
    const QJsonObject answer = co_await client().post(u"/vcard-settings/socials"_s, body);
    co_return co_await settingsOrReread(answer);
}
