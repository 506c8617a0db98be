#pragma once

#include "data/models/api_ack.h"
#include "data/models/bank_records.h"
#include "data/models/beneficiary.h"
#include "data/models/document_settings.h"
#include "data/models/shop.h"
#include "data/models/shop_options.h"
#include "data/models/signature_settings.h"
#include "data/models/vcard_settings.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <functional>
#include <optional>

/**
 * The shop's settings on the backend: the shop itself, its creation and changes, its images, bank
 * accounts and cards, beneficiaries and accountant contacts, document and reminder settings, option
 * lists, e-mail signature and business card. One request per operation (two where a re-read is
 * needed); keeps nothing.
 */
class SettingsRepository : public BaseRepository {
public:
    explicit SettingsRepository(ApiClient& client);

    // ---- the shop ----

    /** GET "/shop/show": the shop under "shop", else "data", else the whole answer. */
    QCoro::Task<Shop> shop();
    /** POST "/shop/update" with the changed keys as JSON, unchanged. */
    QCoro::Task<ApiAck> updateShop(QJsonObject body);
    /** Multipart POST "/shop/update" with the image alone, in the part named after its kind ("logo" or "icon"):
     *  the answer's "shop" object, empty when there is none. */
    QCoro::Task<QJsonObject> uploadShopImage(QString kind, QByteArray bytes, QString fileName);
    /** The same upload, reporting its progress: the answer as it came (the caller reads its "success", "message" and "shop"). */
    QCoro::Task<QJsonObject> sendShopImage(QString kind, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress = {});
    /** POST "/shops" with the body unchanged: the new shop under "shop", else "data", else the whole answer. */
    QCoro::Task<Shop> createShop(QJsonObject body);
    /** GET "/shop/options": the option lists of the shop and profile forms. */
    QCoro::Task<ShopOptions> shopOptions();

    // ---- bank accounts and cards ----

    /** GET "/shop/bank-accounts": rows under "accounts", else "data". */
    QCoro::Task<QList<ShopBankAccount>> bankAccounts();
    QCoro::Task<ApiAck> createBankAccount(QJsonObject body);
    QCoro::Task<ApiAck> updateBankAccount(qint64 id, QJsonObject body);
    QCoro::Task<ApiAck> deleteBankAccount(qint64 id);
    /** POST "/shop/bank-accounts/<id>/toggle-active". */
    QCoro::Task<ApiAck> toggleBankAccount(qint64 id);
    /** POST "/shop/bank-accounts/<id>/set-default". */
    QCoro::Task<ApiAck> setDefaultBankAccount(qint64 id);
    /** GET "/shop/bank-cards": rows under "cards", else "data". */
    QCoro::Task<QList<ShopBankCard>> bankCards();
    QCoro::Task<ApiAck> createBankCard(QJsonObject body);
    QCoro::Task<ApiAck> updateBankCard(qint64 id, QJsonObject body);
    QCoro::Task<ApiAck> deleteBankCard(qint64 id);
    QCoro::Task<ApiAck> toggleBankCard(qint64 id);
    QCoro::Task<ApiAck> setDefaultBankCard(qint64 id);

    // ---- people of the shop ----

    /** GET "/shop/beneficiaries": rows under "beneficiaries", else "data". */
    QCoro::Task<QList<Beneficiary>> beneficiaries();
    /** POST "/shop/beneficiaries/sync" with "beneficiaries": the whole list. */
    QCoro::Task<ApiAck> syncBeneficiaries(QJsonArray beneficiaries);
    /** GET "/shop/beneficiaries/search-users" with "q": rows under "users", else "results", else "data". */
    QCoro::Task<QList<AccountantContact>> searchBeneficiaryUsers(QString search);
    /** GET "/shop/accountant-contacts": rows under "users", else "data". */
    QCoro::Task<QList<AccountantContact>> accountantContacts();
    /** POST "/shop/accountant-contacts/toggle" with "user_id". */
    QCoro::Task<ApiAck> toggleAccountantContact(qint64 userId);

    // ---- documents ----

    /** GET "/document-settings". */
    QCoro::Task<DocumentSettingsBundle> documentSettings();
    /** PUT "/document-settings/<id>" with the map. */
    QCoro::Task<ApiAck> updateDocumentSetting(qint64 id, QJsonObject body);
    /** PUT "/document-settings-reminder" with the map. */
    QCoro::Task<ApiAck> updateReminderSettings(QJsonObject body);

    // ---- e-mail signature ----

    /** GET "/signature". */
    QCoro::Task<SignatureSettings> signature();
    /** POST "/signature" with "template" and "config": the answer as it comes. */
    QCoro::Task<QJsonObject> saveSignatureConfig(QString templateName, QJsonObject config);
    /** POST "/signature/reset" with "{}": the answer as it comes. */
    QCoro::Task<QJsonObject> resetSignatureConfig();

    // ---- business card ----

    /** GET "/vcard-settings". */
    QCoro::Task<VCardSettings> vcardSettings();
    /** POST "/vcard-settings" with "settings": the map; without "settings" in the answer the stored settings are read again. */
    QCoro::Task<VCardSettings> updateVcardSettings(QJsonObject settings);
    /**
     * POST "/vcard-settings/socials" with "social_media_id", "url" (the empty text without a link) and "is_enabled"
     * only when given; without "settings" in the answer the stored settings are read again.
     */
    QCoro::Task<VCardSettings> saveVcardSocial(qint64 socialMediaId, std::optional<QString> url, std::optional<bool> enabled);

private:
    /** The answer's settings when it has a "settings" key, else those read again with vcardSettings; a "success" false
     *  or an "error" fails with an ApiException of status 200 and the answer's message. */
    QCoro::Task<VCardSettings> settingsOrReread(QJsonObject answer);
};
