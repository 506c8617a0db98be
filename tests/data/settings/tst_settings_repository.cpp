// The settings repository against the stand-in backend: the exact request of each operation, the
// answers read back (with their alternate shapes), the re-read of the business card, the image
// upload, and the backend's refusals.

#include "data/repositories/settings_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_settings_repository_cases {

namespace {

using R = SettingsRepository;

// The table behind the inherited test `requests`: name, call, method, path, query and body of each
// case. Bodies are compared as compact JSON text, and QJsonObject keeps its keys sorted, so the
// expected keys stand in alphabetical order whatever the order in the call. An empty last field
// means no body, as for the reads and deletes; "{}" means that an empty object is sent, as for the
// toggles.
QList<RequestCase<R>> requestCases()
{
    // The null must reach the backend as null: leaving the key out would be a different request.
    // The lambda that uses this object copies it, because the cases outlive this function.
    const QJsonObject shopChange { { u"name"_s, u"Studio Dubois"_s }, { u"mobile"_s, QJsonValue() } };
    return {
        { "shop", [](R& r) { run(r.shop()); }, u"GET"_s, u"/shop/show"_s, {}, {} },
        { "updateShop keeps nulls", [=](R& r) { run(r.updateShop(shopChange)); }, u"POST"_s, u"/shop/update"_s, {},
            "{\"mobile\":null,\"name\":\"Studio Dubois\"}" },
        { "createShop",
            [](R& r) {
                // The call names the shop first, the expected body the country: sorted keys put
                // "country_id" before "name".
                run(r.createShop(QJsonObject { { u"name"_s, u"Atelier Sud"_s }, { u"country_id"_s, 22 } }));
            },
            u"POST"_s, u"/shops"_s, {}, "{\"country_id\":22,\"name\":\"Atelier Sud\"}" },
        { "shopOptions", [](R& r) { run(r.shopOptions()); }, u"GET"_s, u"/shop/options"_s, {}, {} },
        { "bankAccounts", [](R& r) { run(r.bankAccounts()); }, u"GET"_s, u"/shop/bank-accounts"_s, {}, {} },
        { "createBankAccount",
            [](R& r) {
                // An empty bic is sent as an explicit null, as in the shop change.
                run(r.createBankAccount(QJsonObject { { u"iban"_s, u"BE71096123456769"_s }, { u"bic"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/shop/bank-accounts"_s, {}, "{\"bic\":null,\"iban\":\"BE71096123456769\"}" },
        { "updateBankAccount",
            [](R& r) {
                run(r.updateBankAccount(12, QJsonObject { { u"label"_s, u"Épargne"_s } }));
            },
            u"PUT"_s, u"/shop/bank-accounts/12"_s, {}, "{\"label\":\"Épargne\"}" },
        { "deleteBankAccount", [](R& r) { run(r.deleteBankAccount(12)); }, u"DELETE"_s, u"/shop/bank-accounts/12"_s, {}, {} },
        { "toggleBankAccount", [](R& r) { run(r.toggleBankAccount(12)); }, u"POST"_s, u"/shop/bank-accounts/12/toggle-active"_s, {}, "{}" },
        { "setDefaultBankAccount", [](R& r) { run(r.setDefaultBankAccount(12)); }, u"POST"_s, u"/shop/bank-accounts/12/set-default"_s, {}, "{}" },
        { "bankCards", [](R& r) { run(r.bankCards()); }, u"GET"_s, u"/shop/bank-cards"_s, {}, {} },
        { "createBankCard",
            [](R& r) {
                run(r.createBankCard(QJsonObject { { u"last_four"_s, u"5512"_s } }));
            },
            u"POST"_s, u"/shop/bank-cards"_s, {}, "{\"last_four\":\"5512\"}" },
        { "updateBankCard",
            [](R& r) {
                run(r.updateBankCard(22, QJsonObject { { u"label"_s, u"Carte Lucas"_s } }));
            },
            u"PUT"_s, u"/shop/bank-cards/22"_s, {}, "{\"label\":\"Carte Lucas\"}" },
        { "deleteBankCard", [](R& r) { run(r.deleteBankCard(22)); }, u"DELETE"_s, u"/shop/bank-cards/22"_s, {}, {} },
        { "toggleBankCard", [](R& r) { run(r.toggleBankCard(22)); }, u"POST"_s, u"/shop/bank-cards/22/toggle-active"_s, {}, "{}" },
        { "setDefaultBankCard", [](R& r) { run(r.setDefaultBankCard(22)); }, u"POST"_s, u"/shop/bank-cards/22/set-default"_s, {}, "{}" },
        { "beneficiaries", [](R& r) { run(r.beneficiaries()); }, u"GET"_s, u"/shop/beneficiaries"_s, {}, {} },
        { "syncBeneficiaries",
            [](R& r) {
                // The caller passes a bare array; the repository wraps it in an object under
                // "beneficiaries". The keys inside each entry are sorted as well.
                run(r.syncBeneficiaries(QJsonArray { QJsonObject { { u"user_id"_s, 1 }, { u"percentage"_s, 60 }, { u"is_founder"_s, true } } }));
            },
            u"POST"_s, u"/shop/beneficiaries/sync"_s, {}, "{\"beneficiaries\":[{\"is_founder\":true,\"percentage\":60,\"user_id\":1}]}" },
        { "searchBeneficiaryUsers", [](R& r) { run(r.searchBeneficiaryUsers(u"Peeters & co"_s)); }, u"GET"_s, u"/shop/beneficiaries/search-users"_s,
            { { u"q"_s, u"Peeters & co"_s } }, {} },
        { "accountantContacts", [](R& r) { run(r.accountantContacts()); }, u"GET"_s, u"/shop/accountant-contacts"_s, {}, {} },
        { "toggleAccountantContact", [](R& r) { run(r.toggleAccountantContact(2)); }, u"POST"_s, u"/shop/accountant-contacts/toggle"_s, {}, "{\"user_id\":2}" },
        { "documentSettings", [](R& r) { run(r.documentSettings()); }, u"GET"_s, u"/document-settings"_s, {}, {} },
        { "updateDocumentSetting",
            [](R& r) {
                run(r.updateDocumentSetting(41, QJsonObject { { u"prefix"_s, u"F"_s } }));
            },
            u"PUT"_s, u"/document-settings/41"_s, {}, "{\"prefix\":\"F\"}" },
        { "updateReminderSettings",
            [](R& r) {
                // There is one set of reminder settings, so the path has no id, unlike the
                // document setting above.
                run(r.updateReminderSettings(QJsonObject { { u"auto_send"_s, false } }));
            },
            u"PUT"_s, u"/document-settings-reminder"_s, {}, "{\"auto_send\":false}" },
        { "signature", [](R& r) { run(r.signature()); }, u"GET"_s, u"/signature"_s, {}, {} },
        { "saveSignatureConfig",
            [](R& r) {
                // The two arguments become the keys "template" and "config" of one body.
                run(r.saveSignatureConfig(u"minimal"_s, QJsonObject { { u"full_name"_s, u"Camille Dubois"_s } }));
            },
            u"POST"_s, u"/signature"_s, {}, "{\"config\":{\"full_name\":\"Camille Dubois\"},\"template\":\"minimal\"}" },
        { "resetSignatureConfig", [](R& r) { run(r.resetSignatureConfig()); }, u"POST"_s, u"/signature/reset"_s, {}, "{}" },
        { "vcardSettings", [](R& r) { run(r.vcardSettings()); }, u"GET"_s, u"/vcard-settings"_s, {}, {} },
        { "updateVcardSettings",
            [](R& r) {
                // The change is wrapped under "settings", whereas updateShop sends its object
                // unwrapped.
                run(r.updateVcardSettings(QJsonObject { { u"theme"_s, u"meuse"_s } }));
            },
            u"POST"_s, u"/vcard-settings"_s, {}, "{\"settings\":{\"theme\":\"meuse\"}}" },
    };
}

} // namespace

// Works for any list whose records have an `id`. The order is kept, so a comparison with the
// result also checks the order of the records.
template <class List> QList<qint64> idsOf(const List& records)
{
    QList<qint64> ids;
    for (const auto& record : records)
        ids.append(record.id);
    return ids;
}

/** What each settings operation sends and reads back. */
class TstSettingsRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

    [[nodiscard]] QList<RecordedRequest> sent() { return m_harness.backend().requests(); }

    // Replaces the inherited check only to add one of its own. The rows still come from the base's
    // addRows(), so both must use requestCases(), or a row would be checked against another table.
    void checkRow() override
    {
        // Every call, with a body or without, says it speaks JSON.
        m_harness.checkRow(requestCases(),
            { .also = [](const RecordedRequest& request, const auto&) { QVERIFY(request.header(u"content-type").startsWith(u"application/json"_s)); } });
    }

private Q_SLOTS:
    // ---- the shop ----

    void shopAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // Both keys are there with different ids: "shop" wins over "data", so the id is 7 and not
        // 8.
        QTest::newRow("under shop") << QByteArray("{\"success\":true,\"shop\":{\"id\":7,\"name\":\"Atelier\"},\"data\":{\"id\":8}}");
        QTest::newRow("under data") << QByteArray("{\"data\":{\"id\":7,\"name\":\"Atelier\"}}");
        // With neither key, the answer itself is read as the shop.
        QTest::newRow("bare") << QByteArray("{\"id\":7,\"name\":\"Atelier\"}");
    }
    void shopAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        // The read and the creation get the same answer, as both must understand every shape.
        m_harness.answerRaw(u"GET"_s, u"/shop/show"_s, answer);
        m_harness.answerRaw(u"POST"_s, u"/shops"_s, answer);
        // Both calls are awaited while the list is built, so the loop body only compares finished
        // shops.
        for (const Shop& shop : { await(repository().shop()), await(repository().createShop(QJsonObject { { u"name"_s, u"Atelier"_s } })) }) {
            QCOMPARE(shop.id, 7);
            QCOMPARE(shop.name, u"Atelier"_s);
        }
    }

    // A 200 that refuses ("success": false) is a failure with its message, not a shop of defaults.
    void shopRefusedIsAFailure()
    {
        // Only the body tells of the refusal here, so a check of the HTTP status alone would let
        // it through.
        m_harness.answerRaw(u"GET"_s, u"/shop/show"_s, QByteArray("{\"success\":false,\"message\":\"Boutique introuvable\"}"));
        try {
            await(repository().shop());
            QFAIL("a refused read gave a shop");
        } catch (const ApiException& e) {
            // The message of the answer becomes the message of the exception.
            QCOMPARE(e.message(), u"Boutique introuvable"_s);
        }
    }

    void shopReadsAndChanges()
    {
        const Shop shop = await(repository().shop());
        QCOMPARE(shop.name, u"Studio Dubois"_s);
        QCOMPARE(shop.companyIdentification, std::optional<QString>(u"BE0712345630"_s));

        // A change is answered by an acknowledgement and not by the shop, which is why the new
        // phone number is checked with a read of its own.
        const ApiAck changed = await(repository().updateShop(QJsonObject { { u"phone"_s, u"+3281990011"_s } }));
        QVERIFY(changed.success);
        QCOMPARE(changed.message, u"Boutique mise à jour."_s);
        QCOMPARE(await(repository().shop()).phone, std::optional<QString>(u"+3281990011"_s));

        // A name of spaces only is refused like an empty one. The 422 and its message must both
        // reach the caller.
        const ApiException refused = failure(repository().updateShop(QJsonObject { { u"name"_s, u"  "_s } }));
        QCOMPARE(refused.statusCode(), 422);
        QCOMPARE(refused.message(), u"Le nom de la boutique est obligatoire."_s);

        const Shop created = await(repository().createShop(QJsonObject { { u"name"_s, u"Atelier Sud"_s }, { u"country_id"_s, 22 } }));
        // The backend starts with the shops 1 and 2, so a new one has a higher id; the exact
        // number is left open.
        QVERIFY(created.id > 2);
        QCOMPARE(created.name, u"Atelier Sud"_s);
    }

    void uploadShopImageSendsOnePartNamedAfterTheKind()
    {
        const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
        // The kind, "icon", and the file name, "icone.png", differ on purpose in this check:
        // mixing them up would show in the part's name and in its file name.
        const QJsonObject shop = await(repository().uploadShopImage(u"icon"_s, png, u"icone.png"_s));
        // The result is the shop object itself, taken out of the answer. The stored address
        // follows the kind and not the name of the uploaded file.
        QCOMPARE(shop.value(u"icon_url"_s).toString(), u"/storage/shops/1/icon.png"_s);
        QCOMPARE(shop.value(u"name"_s).toString(), u"Studio Dubois"_s);
        const RecordedRequest request = sent().first();
        QCOMPARE(request.method, u"POST"_s);
        // The image goes to the same path as updateShop, but as a form part instead of a JSON
        // body.
        QCOMPARE(request.path, kApi + u"/shop/update"_s);
        QCOMPARE(request.parts.size(), 1);
        QCOMPARE(request.parts.first().name, u"icon"_s);
        QCOMPARE(request.parts.first().fileName, u"icone.png"_s);
        QCOMPARE(request.parts.first().content, png);
        // The upload does not send JSON, so this makes sure that it still carries the session's
        // token.
        QVERIFY(request.header(u"authorization").startsWith(u"Bearer "_s));

        m_harness.answerRaw(u"POST"_s, u"/shop/update"_s, "{\"success\":true,\"message\":\"ok\"}");
        // An accepted upload whose answer has no shop gives an empty object, not a failure.
        QCOMPARE(await(repository().uploadShopImage(u"logo"_s, png, u"logo.png"_s)), QJsonObject());
        m_harness.answerRaw(u"POST"_s, u"/shop/update"_s, "{\"shop\":[1,2]}");
        // The same holds when "shop" is there but is a list instead of an object.
        QCOMPARE(await(repository().uploadShopImage(u"logo"_s, png, u"logo.png"_s)), QJsonObject());
    }

    void shopOptionsReadTheLists()
    {
        // One answer carries four lists, each read into records of its own.
        const ShopOptions options = await(repository().shopOptions());
        QCOMPARE(options.countries.first().id, 22);
        QCOMPARE(options.timezones.first().name, u"Europe/Brussels"_s);
        QCOMPARE(options.devises.first().code, std::optional<QString>(u"EUR"_s));
        QCOMPARE(idsOf(options.shops), QList<qint64>({ 1, 2 }));
    }

    // ---- bank accounts and cards ----

    void bankAccountsAndCardsAgainstTheBackend()
    {
        const QList<ShopBankAccount> accounts = await(repository().bankAccounts());
        QCOMPARE(idsOf(accounts), QList<qint64>({ 11, 12 }));
        QCOMPARE(accounts.first().iban, u"BE51001751234562"_s);
        QVERIFY(accounts.first().isDefault);

        // Account 11 is the default at first. Making 12 the default must also take the flag from
        // 11, which is checked on both after the next read.
        QVERIFY(await(repository().setDefaultBankAccount(12)).success);
        // A toggle sends no wanted state, only the id. Account 11 was active, so one call turns it
        // off.
        QVERIFY(await(repository().toggleBankAccount(11)).success);
        const QList<ShopBankAccount> after = await(repository().bankAccounts());
        QVERIFY(!after.first().isDefault);
        QVERIFY(!after.first().isActive);
        QVERIFY(after.last().isDefault);

        const ApiAck created = await(repository().createBankAccount(QJsonObject { { u"iban"_s, u"BE71 0961 2345 6769"_s }, { u"label"_s, u"Caisse"_s } }));
        QVERIFY(created.success);
        // Must stay before the deletion, which reads the optional id: a failed QVERIFY leaves the
        // test, so an empty one is never dereferenced.
        QVERIFY(created.id().has_value());
        QVERIFY(await(repository().deleteBankAccount(*created.id())).success);
        // Back to the two accounts of the start: the created one is gone and the others are
        // untouched.
        QCOMPARE(await(repository().bankAccounts()).size(), 2);

        const ApiException noIban = failure(repository().createBankAccount(QJsonObject { { u"label"_s, u"Sans IBAN"_s } }));
        QCOMPARE(noIban.statusCode(), 422);
        QCOMPARE(noIban.message(), u"L'IBAN est obligatoire."_s);
        // The other shop's account is not this shop's.
        QCOMPARE(failure(repository().updateBankAccount(13, QJsonObject { { u"label"_s, u"x"_s } })).statusCode(), 404);

        const QList<ShopBankCard> cards = await(repository().bankCards());
        QCOMPARE(idsOf(cards), QList<qint64>({ 21, 22 }));
        // Card 22 is inactive at first, so one toggle turns it on, the opposite direction to
        // account 11.
        QVERIFY(await(repository().toggleBankCard(22)).success);
        QVERIFY(await(repository().bankCards()).last().isActive);
        // Four characters are not enough: the letter makes the backend refuse the card.
        QCOMPARE(failure(repository().createBankCard(QJsonObject { { u"last_four"_s, u"12a4"_s } })).statusCode(), 422);
    }

    void listAnswerShapes()
    {
        // An entry that is not an object is skipped and the rest is kept: 5, the number 7, then 6
        // gives the ids 5 and 6.
        m_harness.answerRaw(u"GET"_s, u"/shop/bank-accounts"_s, "{\"data\":[{\"id\":5},7,{\"id\":6}]}");
        QCOMPARE(idsOf(await(repository().bankAccounts())), QList<qint64>({ 5, 6 }));
        // Here the list is one level deeper, in "data" inside "cards".
        m_harness.answerRaw(u"GET"_s, u"/shop/bank-cards"_s, "{\"cards\":{\"data\":[{\"id\":9}]}}");
        QCOMPARE(idsOf(await(repository().bankCards())), QList<qint64>({ 9 }));
        m_harness.answerRaw(u"GET"_s, u"/shop/beneficiaries"_s, "{\"success\":true}");
        // An answer without any list reads as an empty one and does not fail.
        QVERIFY(await(repository().beneficiaries()).isEmpty());
    }

    // ---- people ----

    void peopleAgainstTheBackend()
    {
        const QList<Beneficiary> owners = await(repository().beneficiaries());
        QCOMPARE(owners.size(), 2);
        QCOMPARE(owners.first().firstName, u"Camille"_s);
        QCOMPARE(owners.first().percentage, 70.0);
        QVERIFY(owners.first().isFounder);

        // The shares come to 55 + 45 = 100, which the backend accepts.
        const QJsonArray shares { QJsonObject { { u"user_id"_s, 1 }, { u"percentage"_s, 55 }, { u"is_founder"_s, true } },
            QJsonObject { { u"user_id"_s, 2 }, { u"percentage"_s, 45 }, { u"is_founder"_s, false } } };
        QVERIFY(await(repository().syncBeneficiaries(shares)).success);
        QCOMPARE(await(repository().beneficiaries()).last().percentage, 45.0);
        // The shares come to 80 + 30 = 110, more than the whole, so the backend answers 422.
        const QJsonArray tooMuch { QJsonObject { { u"user_id"_s, 1 }, { u"percentage"_s, 80 } }, QJsonObject { { u"user_id"_s, 2 }, { u"percentage"_s, 30 } } };
        QCOMPARE(failure(repository().syncBeneficiaries(tooMuch)).statusCode(), 422);

        const QList<AccountantContact> found = await(repository().searchBeneficiaryUsers(u"peeters"_s));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().userId, 2);

        const QList<AccountantContact> contacts = await(repository().accountantContacts());
        QVERIFY(contacts.size() >= 2);
        // The checks rely on user 2 being second in the list, before the toggle and after it.
        QCOMPARE(contacts.at(1).userId, 2);
        QVERIFY(contacts.at(1).isAccountantContact);
        QVERIFY(await(repository().toggleAccountantContact(2)).success);
        // The contact was set before, so the toggle clears it. The new state is read from the
        // backend, not from the acknowledgement.
        QVERIFY(!await(repository().accountantContacts()).at(1).isAccountantContact);
    }

    void searchReadsResultsWithoutUsers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("expected");
        // With both keys present "users" wins: the id is 4, and the 5 under "results" is ignored.
        QTest::newRow("users") << QByteArray("{\"users\":[{\"user_id\":4}],\"results\":[{\"user_id\":5}]}") << QList<qint64> { 4 };
        QTest::newRow("results") << QByteArray("{\"results\":[{\"user_id\":5},{\"user_id\":6}]}") << QList<qint64> { 5, 6 };
        // Under "data" the record has an "id" and no "user_id"; the id is then taken as the
        // user's.
        QTest::newRow("data") << QByteArray("{\"data\":[{\"id\":7}]}") << QList<qint64> { 7 };
    }
    void searchReadsResultsWithoutUsers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, expected);
        m_harness.answerRaw(u"GET"_s, u"/shop/beneficiaries/search-users"_s, answer);
        // Collected by hand, because idsOf() reads `id` and this test is about userId. The search
        // text does not matter, as the answer is fixed.
        QList<qint64> ids;
        for (const AccountantContact& contact : await(repository().searchBeneficiaryUsers(u"x"_s)))
            ids.append(contact.userId);
        QCOMPARE(ids, expected);
    }

    // ---- documents and signature ----

    void documentSettingsAgainstTheBackend()
    {
        const DocumentSettingsBundle bundle = await(repository().documentSettings());
        QCOMPARE(bundle.settings.size(), 3);
        QCOMPARE(bundle.settings.first().prefix, std::optional<QString>(u"FAC"_s));
        QVERIFY(bundle.reminder.autoSend);
        // Setting 41 is the first of the list, so the new prefix is looked for there after the
        // next read.
        QVERIFY(await(repository().updateDocumentSetting(41, QJsonObject { { u"prefix"_s, u"F26"_s } })).success);
        // The reminder is written through a path of its own but read back in the same bundle as
        // the document settings.
        QVERIFY(await(repository().updateReminderSettings(QJsonObject { { u"auto_send"_s, false } })).success);
        const DocumentSettingsBundle after = await(repository().documentSettings());
        QCOMPARE(after.settings.first().prefix, std::optional<QString>(u"F26"_s));
        QVERIFY(!after.reminder.autoSend);
        QCOMPARE(failure(repository().updateDocumentSetting(44, QJsonObject { { u"prefix"_s, u"X"_s } })).statusCode(), 404);
    }

    void signatureAgainstTheBackend()
    {
        const SignatureSettings current = await(repository().signature());
        // The template at the start; the reset further down must come back to it.
        QCOMPARE(current.templateName, std::optional<QString>(u"modern"_s));
        const QJsonObject saved = await(repository().saveSignatureConfig(u"minimal"_s, QJsonObject { { u"full_name"_s, u"Camille <Dubois>"_s } }));
        QVERIFY(saved.value(u"success"_s).toBool());
        QCOMPARE(saved.value(u"template"_s).toString(), u"minimal"_s);
        // The rendered signature holds the name with its angle brackets escaped, and the
        // repository hands the HTML on as it came.
        QVERIFY(saved.value(u"html"_s).toString().contains(u"Camille &lt;Dubois&gt;"_s));
        // The answer above only echoes the save; this read shows that the template was stored.
        QCOMPARE(await(repository().signature()).templateName, std::optional<QString>(u"minimal"_s));
        const QJsonObject reset = await(repository().resetSignatureConfig());
        QCOMPARE(reset.value(u"template"_s).toString(), u"modern"_s);
        // An unknown template is refused by the backend, and the refusal reaches the caller as a
        // 422.
        QCOMPARE(failure(repository().saveSignatureConfig(u"baroque"_s, QJsonObject())).statusCode(), 422);
    }

    // ---- business card ----

    void updateVcardSettingsReadsAgainWithoutSettings()
    {
        // The backend's own answer carries the settings: one request.
        const VCardSettings saved = await(repository().updateVcardSettings(QJsonObject { { u"theme"_s, u"meuse"_s } }));
        QCOMPARE(saved.settings.value(u"theme"_s).toString(), u"meuse"_s);
        QCOMPARE(saved.cardUrl, std::optional<QString>(u"https://card.orvantis.test/studio-dubois"_s));
        // The answer had the settings, so no second request was needed.
        QCOMPARE(sent().size(), 1);

        // Empties the record, so that the counts and positions below concern the next operation
        // alone.
        m_harness.backend().clearRequests();
        m_harness.answerRaw(u"POST"_s, u"/vcard-settings"_s, "{\"success\":true,\"message\":\"Enregistré.\"}");
        const VCardSettings reread = await(repository().updateVcardSettings(QJsonObject { { u"theme"_s, u"indigo"_s } }));
        // This answer has no "settings", so the save is followed by a read: first the POST, then
        // the GET checked below.
        QCOMPARE(sent().size(), 2);
        QCOMPARE(sent().at(1).method, u"GET"_s);
        QCOMPARE(sent().at(1).path, kApi + u"/vcard-settings"_s);
        QCOMPARE(reread.settings.value(u"theme"_s).toString(), u"meuse"_s); // the stored one: the faked save changed nothing

        // A failing re-read fails the operation.
        m_harness.backend().setFault(u"GET"_s, kApi + u"/vcard-settings"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur interne."_s } }));
        // The fixed answer to the save still stands, so the operation goes on to the re-read and
        // meets the fault there. Its 500 becomes the result of the whole operation, although the
        // save was accepted.
        QCOMPARE(failure(repository().updateVcardSettings(QJsonObject())).statusCode(), 500);
    }

    void saveVcardSocial_data()
    {
        // The columns are optionals so that a row can tell a missing value from an empty link or a
        // false flag. QFETCH needs exactly these types again.
        QTest::addColumn<std::optional<QString>>("url");
        QTest::addColumn<std::optional<bool>>("enabled");
        QTest::addColumn<QByteArray>("body");
        // Without a flag the key "is_enabled" is left out of the body.
        QTest::newRow("link, no flag") << std::optional<QString>(u"https://www.behance.net/studiodubois"_s) << std::optional<bool>()
                                       << QByteArray("{\"social_media_id\":4,\"url\":\"https://www.behance.net/studiodubois\"}");
        // A false flag is a value and is sent; only a missing one is left out.
        QTest::newRow("link and flag") << std::optional<QString>(u"https://www.behance.net/studiodubois"_s) << std::optional<bool>(false)
                                       << QByteArray("{\"is_enabled\":false,\"social_media_id\":4,\"url\":\"https://www.behance.net/studiodubois\"}");
        // A missing link is treated differently from a missing flag: it is sent as an empty
        // string.
        QTest::newRow("no link") << std::optional<QString>() << std::optional<bool>(true)
                                 << QByteArray("{\"is_enabled\":true,\"social_media_id\":4,\"url\":\"\"}");
    }
    void saveVcardSocial()
    {
        QFETCH(std::optional<QString>, url);
        QFETCH(std::optional<bool>, enabled);
        QFETCH(QByteArray, body);
        const VCardSettings result = await(repository().saveVcardSocial(4, url, enabled));
        // The stand-in acknowledges without "settings": the card is read again.
        QCOMPARE(sent().size(), 2);
        // The first request is the save. Its body is compared as text, which also shows that no
        // further key was sent.
        QCOMPARE(compact(sent().first().json()), body);
        QCOMPARE(sent().first().path, kApi + u"/vcard-settings/socials"_s);
        QCOMPARE(sent().at(1).path, kApi + u"/vcard-settings"_s);
        // The card read back has three links when a url was saved and two when it was empty, so an
        // empty link does not stay as an entry.
        QCOMPARE(result.socials.size(), url ? 3 : 2);
    }

    void saveVcardSocialWithSettingsInTheAnswer()
    {
        m_harness.answerRaw(u"POST"_s, u"/vcard-settings/socials"_s, "{\"settings\":{\"theme\":\"nuit\"},\"socials\":[{\"social_media_id\":1}]}");
        const VCardSettings result = await(repository().saveVcardSocial(1, u"https://x.test"_s, std::nullopt));
        // The answer has its "settings", so the card is built from it directly and the single link
        // comes from there too.
        QCOMPARE(sent().size(), 1);
        QCOMPARE(result.settings.value(u"theme"_s).toString(), u"nuit"_s);
        QCOMPARE(result.socials.size(), 1);
        // A null "settings" is still an answer that has the key.
        m_harness.answerRaw(u"POST"_s, u"/vcard-settings/socials"_s, "{\"settings\":null}");
        (void)await(repository().saveVcardSocial(1, u"https://x.test"_s, std::nullopt));
        // The record was not emptied in between: one request from the first save and one from this
        // one. A re-read would have made it three.
        QCOMPARE(sent().size(), 2);
    }

    void failuresPassThrough()
    {
        m_harness.backend().revokeTokens();
        // With its token revoked, the call must fail with the backend's own 401.
        QCOMPARE(failure(repository().shop()).statusCode(), 401);
        // A new token is needed first, or the next call would be refused with a 401 before it
        // could run out of time.
        m_harness.client().setToken(m_harness.backend().issueToken(1));
        m_harness.backend().setFault(u"GET"_s, kApi + u"/signature"_s, Fault::delay(TestLimits::beyond(300ms)));
        // Shortened only now, so that the earlier call keeps the usual limits. The answer is
        // delayed beyond 300 ms, so the limit is reached first.
        m_harness.client().setTimeLimits({ 300ms, 300ms, 300ms });
        // The exact type matters: a caller must be able to tell a timeout from a refusal by the
        // backend.
        QVERIFY_THROWS_EXCEPTION(ApiTimeoutException, await(repository().signature()));
    }
};

} // namespace tst_settings_repository_cases
using tst_settings_repository_cases::TstSettingsRepository;

// The test class is defined in this source file, so the output of moc for it is included right
// after.
ORVANTIS_TEST_MAIN_CORE(TstSettingsRepository)
#include "tst_settings_repository.moc"
