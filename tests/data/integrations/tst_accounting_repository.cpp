#include "data/repositories/accounting_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_accounting_repository_cases {

namespace {

using R = AccountingRepository;

// A row holds a label, the call, then the method, path, query pairs and body expected from it. The
// bodies are written with their keys in alphabetical order because QJsonObject keeps its keys
// sorted: the office below is built as name, email, vat_number and is expected as email, name,
// vat_number. The function is a template argument of the test class, so the rows reach the base
// class without a call in this file.
QList<RequestCase<R>> requestCases()
{
    // The null VAT number is deliberate input: the expected body still holds "vat_number":null, so
    // a null entry has to be sent and not dropped.
    const QJsonObject office { { u"name"_s, u"Fiduciaire Hesbaye"_s }, { u"email"_s, u"contact@fiduciaire-hesbaye.be"_s }, { u"vat_number"_s, QJsonValue() } };
    // Nested rules, a null, a false and a number cover the kinds of value a settings map can
    // carry. The expected body is built from this same object, so a key that was added, lost or
    // converted on the way would show.
    const QJsonObject config {
        { u"rules"_s, QJsonArray { QJsonObject { { u"email"_s, u"pieces@fiduciaire-meuse-sambre.be"_s }, { u"types"_s, QJsonArray { u"invoices"_s } } } } },
        { u"email_cc"_s, QJsonValue() }, { u"include_xml"_s, false }, { u"send_hour"_s, 6 }
    };
    // The lambdas capture office and config by value, since they are run after this function has
    // returned and its locals are gone. Reads and the DELETE expect no body, while sendAll, a POST
    // without arguments, expects an empty object.
    return {
        { "invite sends the map unchanged", [office](R& r) { run(r.invite(1, office)); }, u"POST"_s, u"/shops/1/accounting/invite"_s, {},
            R"({"email":"contact@fiduciaire-hesbaye.be","name":"Fiduciaire Hesbaye","vat_number":null})" },
        { "link without access", [](R& r) { run(r.link(1, 4)); }, u"POST"_s, u"/shops/1/accounting/link"_s, {}, R"({"fiduciary_id":4})" },
        { "link with access",
            [](R& r) {
                // The optional third argument adds the "access" key. In the row above, where it is
                // left out, the body has no such key at all, not even a null one.
                run(r.link(1, 5, QJsonObject { { u"clients_docs"_s, true } }));
            },
            u"POST"_s, u"/shops/1/accounting/link"_s, {}, R"({"access":{"clients_docs":true},"fiduciary_id":5})" },
        { "links", [](R& r) { run(r.links(2)); }, u"GET"_s, u"/shops/2/accounting"_s, {}, {} },
        { "search keeps the text as given", [](R& r) { run(r.search(1, u" Meuse "_s)); }, u"GET"_s, u"/shops/1/accounting/search"_s,
            { { u"q"_s, u" Meuse "_s } }, {} },
        { "search with empty text", [](R& r) { run(r.search(1, QString())); }, u"GET"_s, u"/shops/1/accounting/search"_s, { { u"q"_s, QString() } }, {} },
        { "setDefault", [](R& r) { run(r.setDefault(1, 1)); }, u"POST"_s, u"/shops/1/accounting/set-default"_s, {}, R"({"fiduciary_id":1})" },
        { "unlink", [](R& r) { run(r.unlink(1, 3)); }, u"DELETE"_s, u"/shops/1/accounting/unlink/3"_s, {}, {} },
        { "integrations", [](R& r) { run(r.integrations()); }, u"GET"_s, u"/accounting-integrations"_s, {}, {} },
        { "saveConfig sends the map unchanged", [config](R& r) { run(r.saveConfig(3, config)); }, u"POST"_s, u"/accounting-integrations/3/config"_s, {},
            compact(config) },
        { "sendAll", [](R& r) { run(r.sendAll(3)); }, u"POST"_s, u"/accounting-integrations/3/send-all"_s, {}, "{}" },
        { "periodSync without dry",
            [](R& r) {
                // Leaving out the last argument still writes "dry":false into the body, so the
                // choice between a preview and a real sync is explicit on the wire. The next row
                // shows that an empty list of types is sent as [] and not omitted.
                run(r.periodSync(u"2026-Q3"_s, { u"invoices"_s, u"purchases"_s }));
            },
            u"POST"_s, u"/accounting-integrations/period-sync"_s, {}, R"({"dry":false,"period":"2026-Q3","types":["invoices","purchases"]})" },
        { "periodSync dry", [](R& r) { run(r.periodSync(u"2026-11"_s, {}, true)); }, u"POST"_s, u"/accounting-integrations/period-sync"_s, {},
            R"({"dry":true,"period":"2026-11","types":[]})" },
    };
}

} // namespace

/** The accounting repository against the stand-in backend: accounting offices and accounting software channels. */
class TstAccountingRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

private Q_SLOTS:
    // ---- accounting offices ----

    void officesLinkedToTheShop()
    {
        // The counts describe the backend's starting data: two offices linked to shop 1, one
        // accepted and one pending, with office 1 as the default. The later steps count from here.
        ShopAccountingLinks links = await(repository().links(1));
        QCOMPARE(links.linked, 2);
        QCOMPARE(links.accepted, 1);
        QCOMPARE(links.pending, 1);
        QCOMPARE(links.defaultId, std::optional<qint64>(1));
        QCOMPARE(links.fiduciaries.at(0).name, u"Fiduciaire Meuse & Sambre"_s);
        QVERIFY(links.fiduciaries.at(0).access.bankDocuments);

        // Linking office 4 raises the count from 2 to 3. The new office comes last in the list and
        // starts as pending, since the other side has yet to accept it.
        QVERIFY(await(repository().link(1, 4)).success);
        links = await(repository().links(1));
        QCOMPARE(links.linked, 3);
        QCOMPARE(links.fiduciaries.last().status, u"pending"_s);

        // Office 3 belongs to the starting data and office 4 was added above, so removing both
        // takes the count from 3 to 1, one below where the slot began.
        QVERIFY(await(repository().unlink(1, 3)).success);
        QVERIFY(await(repository().unlink(1, 4)).success);
        QCOMPARE(await(repository().links(1)).linked, 1);
    }

    void officeRefusals()
    {
        // An office already linked: the backend's 422 with its code.
        try {
            (void)await(repository().link(1, 3));
            // Reached only when the call returned normally. Without this line a missing exception
            // would let the slot pass unnoticed.
            QFAIL("an office was linked twice");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            QCOMPARE(error.code(), std::optional<QString>(u"already_linked"_s));
        }
        // An office still pending cannot be the default: a normal answer whose success is false.
        const ApiAck refused = await(repository().setDefault(1, 3));
        QVERIFY(!refused.success);
        QCOMPARE(refused.message, u"Le cabinet doit d'abord accepter la liaison."_s);
        // Another person's shop.
        m_harness.client().setToken(backend().issueToken(2));
        // The client now carries a token issued for user 2, and later calls in this slot would
        // carry it too. The checks made under the first token therefore have to come before this
        // point.
        try {
            (void)await(repository().links(2));
            QFAIL("the links of another person's shop were read");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 403);
        }
    }

    void searchReadsTheResults()
    {
        // The search text is a town, absent from the office name checked in the first slot, yet
        // office 1 is found.
        const QList<FiduciarySearchResult> found = await(repository().search(1, u"namur"_s));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).id, 1);
        QVERIFY(found.at(0).claimed);

        // The canned answer holds two lists with different ids, so the id read tells which key was
        // used: 2 means "results" won over "data", although "data" stands first in the text.
        m_harness.answerRaw(u"GET"_s, u"/shops/1/accounting/search"_s, R"({"data":[{"id":4,"name":"B"}],"results":[{"id":2,"name":"A"}]})");
        const QList<FiduciarySearchResult> keyed = await(repository().search(1, u"x"_s));
        QCOMPARE(keyed.size(), 1);
        QCOMPARE(keyed.at(0).id, 2);
    }

    // ---- accounting software channels ----

    void integrationsMarkTheDefault_data()
    {
        // The column names and types have to match the QFETCH lines of the slot below, which Qt
        // Test runs once for each row.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<bool>>("defaults");
        QTest::newRow("default_id names row 3") << QByteArray(R"({"default_id":3,"integrations":[{"id":3},{"id":4}]})") << QList<bool> { true, false };
        QTest::newRow("own flag without default_id") << QByteArray(R"({"integrations":[{"id":3},{"id":4,"is_default":true}]})") << QList<bool> { false, true };
        // The text "4" has to be read as the number 4 to match the second row, and the rows have
        // to be found under "data" when "integrations" is absent.
        QTest::newRow("default_id as text, rows under data") << QByteArray(R"({"default_id":"4","data":[{"id":3},{"id":4}]})") << QList<bool> { false, true };
        // The row's id is 0 on purpose. If a null default_id were read as 0 it would match this
        // row and mark it as the default, so null has to mean that no default is named.
        QTest::newRow("null default_id") << QByteArray(R"({"default_id":null,"integrations":[{"id":0}]})") << QList<bool> { false };
    }
    void integrationsMarkTheDefault()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<bool>, defaults);
        m_harness.answerRaw(u"GET"_s, u"/accounting-integrations"_s, answer);
        QList<bool> got;
        for (const AccountingIntegration& integration : await(repository().integrations()))
            got.append(integration.isDefault);
        // Comparing whole lists checks the number and the order of the channels as well as their
        // flags.
        QCOMPARE(got, defaults);
    }

    void channelsOnTheBackend()
    {
        QList<AccountingIntegration> channels = await(repository().integrations());
        QCOMPARE(channels.size(), 2);
        QVERIFY(channels.at(0).isDefault);
        QVERIFY(!channels.at(1).isDefault);
        QCOMPARE(channels.at(0).pending, 4);

        // The configuration is copied from the channel just read and one field is changed, so the
        // save sends the other settings back as they were instead of leaving them out.
        AccountingIntegrationConfig config = channels.at(0).config;
        config.sendHour = 18;
        QVERIFY(await(repository().saveConfig(3, config.toJson())).success);
        // The save answers with an acknowledgement, not with the new settings, so the channels are
        // read again to see that the hour was stored.
        channels = await(repository().integrations());
        QCOMPARE(channels.at(0).config.sendHour, std::optional<qint64>(18));

        // The 4 in the message is the pending count read at the start of the slot. That call
        // empties the queue, which is why the same call on the last line gets success false.
        const ApiAck sent = await(repository().sendAll(3));
        QVERIFY(sent.success);
        QCOMPARE(sent.message, u"4 documents envoyés."_s);
        QVERIFY(!await(repository().sendAll(3)).success); // nothing left: a result, not an error
    }

    void saveConfigRefusal()
    {
        // The faulty rule is at index 0 of the array, while the message expected below calls it
        // rule 1: the backend counts rules from one for the reader.
        const QJsonObject config { { u"rules"_s, QJsonArray { QJsonObject { { u"email"_s, u"pas-une-adresse"_s } } } } };
        try {
            (void)await(repository().saveConfig(3, config));
            QFAIL("a rule without a valid address was saved");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            QCOMPARE(error.message(), u"L'adresse e-mail de la règle 1 n'est pas valide."_s);
        }
    }

    void periodSyncReturnsTheAnswer()
    {
        // The whole object is compared, with its nested breakdown and its null note, so the answer
        // has to reach the caller without being reshaped into a record.
        const QJsonObject canned { { u"eligible"_s, 5 }, { u"breakdown"_s, QJsonObject { { u"invoices"_s, 5 } } }, { u"note"_s, QJsonValue() } };
        m_harness.answerWith(u"POST"_s, u"/accounting-integrations/period-sync"_s, canned);
        QCOMPARE(await(repository().periodSync(u"2026"_s, { u"invoices"_s }, true)), canned);
        // Removes the canned answer so that the next calls reach the backend's own handling. The
        // canned object has no "dry" key, so the preview check below would read false if it were
        // still served.
        backend().clearFaults();

        const QJsonObject preview = await(repository().periodSync(u"2026-Q4"_s, { u"invoices"_s }, true));
        QVERIFY(preview.value(u"dry"_s).toBool());
        QVERIFY(preview.value(u"breakdown"_s).toObject().contains(u"invoices"_s));
        QVERIFY(!preview.contains(u"sent"_s));
        // The dry argument is left out here, so this is a real sync request. A period that cannot
        // be read has to be refused with a 422.
        try {
            (void)await(repository().periodSync(u"novembre"_s, { u"invoices"_s }));
            QFAIL("an unreadable period was accepted");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
        }
    }
};

} // namespace tst_accounting_repository_cases
using tst_accounting_repository_cases::TstAccountingRepository;

// The class is declared with Q_OBJECT in a source file, so the generated moc code is included
// below, after the full definition. The using line above makes the class name visible outside its
// namespace.
ORVANTIS_TEST_MAIN_CORE(TstAccountingRepository)
#include "tst_accounting_repository.moc"
