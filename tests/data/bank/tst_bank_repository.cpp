// The bank repository against the stand-in backend: the exact requests, the bank lines and their
// justification and links read back, the bank connections, the Belgian bank-code table, the
// identification of an IBAN's bank and the shared load of the bank directory.

#include "data/repositories/bank_repository.h"
#include "data/repositories/iban_bank.h"

#include "repository_test.h"
#include "test_env.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_bank_repository_cases {

namespace {

using R = BankRepository;

const QString kWeb = u"https://web.orvantis.test"_s;

// Valid Belgian IBANs for the bank codes the tests need.
const QString kArgenta973 = u"BE79973104556233"_s;
const QString kArgenta979 = u"BE53979123456753"_s;
const QString kNoCode975 = u"BE02975123456740"_s;
const QString kBpost000 = u"BE11000123456748"_s;
const QString kWise967 = u"BE94967123456714"_s;
const QString kKbc734 = u"BE09734123456757"_s;

QList<RequestCase<R>> requestCases()
{
    const QueryPairs firstPage { { u"page"_s, u"1"_s }, { u"per_page"_s, u"100"_s } };
    return {
        { "status", [](R& r) { run(r.status()); }, u"GET"_s, u"/bank-sync/status"_s, {}, {} },
        { "statusRaw", [](R& r) { run(r.statusRaw()); }, u"GET"_s, u"/bank-sync/status"_s, {}, {} },
        { "transactions page 2 with a period",
            [](R& r) {
                run(r.transactions(2, ApiQuery { { u"from"_s, u"2026-10-01"_s }, { u"to"_s, u"2026-12-31"_s } }));
            },
            u"GET"_s, u"/bank-sync/transactions"_s,
            { { u"page"_s, u"2"_s }, { u"per_page"_s, u"100"_s }, { u"from"_s, u"2026-10-01"_s }, { u"to"_s, u"2026-12-31"_s } }, {} },
        { "transactions further entries replace and nulls drop",
            [](R& r) {
                run(r.transactions(1, ApiQuery { { u"per_page"_s, 25 }, { u"account"_s, QVariant() }, { u"q"_s, u"Lemaire"_s } }));
            },
            u"GET"_s, u"/bank-sync/transactions"_s, { { u"page"_s, u"1"_s }, { u"per_page"_s, u"25"_s }, { u"q"_s, u"Lemaire"_s } }, {} },
        { "transactionsPage defaults", [](R& r) { run(r.transactionsPage()); }, u"GET"_s, u"/bank-sync/transactions"_s, firstPage, {} },
        { "transactionsPage blank search, read lines too", [](R& r) { run(r.transactionsPage({ .q = u"   "_s, .unreadOnly = false })); }, u"GET"_s,
            u"/bank-sync/transactions"_s, firstPage, {} },
        { "transactionsPage every filter",
            [](R& r) {
                run(r.transactionsPage({ .accountToken = u"acc_7f3c1e9a52d84b06"_s,
                    .from = u"2026-12-01"_s,
                    .to = u"2026-12-15"_s,
                    .q = u"  Hayoit "_s,
                    .unreadOnly = true,
                    .page = 3,
                    .perPage = 1 }));
            },
            u"GET"_s, u"/bank-sync/transactions"_s,
            { { u"account"_s, u"acc_7f3c1e9a52d84b06"_s }, { u"from"_s, u"2026-12-01"_s }, { u"to"_s, u"2026-12-15"_s }, { u"q"_s, u"Hayoit"_s },
                { u"unread"_s, u"1"_s }, { u"page"_s, u"3"_s }, { u"per_page"_s, u"1"_s } },
            {} },
        { "vatOptions", [](R& r) { run(r.vatOptions()); }, u"GET"_s, u"/bank-sync/vat-options"_s, {}, {} },
        { "justifyVat balance", [](R& r) { run(r.justifyVat(9010, u"solde"_s, 150)); }, u"POST"_s, u"/bank-sync/justify-vat"_s, {},
            R"({"mode":"solde","montant":"150.00","tx_id":9010})" },
        { "justifyVat penalties below half a cent", [](R& r) { run(r.justifyVat(9010, u"declaration"_s, 1250, 41, 0.004)); }, u"POST"_s,
            u"/bank-sync/justify-vat"_s, {}, R"({"declaration_id":41,"mode":"declaration","montant":"1250.00","tx_id":9010})" },
        { "justifyVat penalties of a cent", [](R& r) { run(r.justifyVat(9010, u"declaration"_s, 1234.5, 41, 0.01)); }, u"POST"_s, u"/bank-sync/justify-vat"_s,
            {}, R"({"amende_interets":"0.01","declaration_id":41,"mode":"declaration","montant":"1234.50","tx_id":9010})" },
        { "justify", [](R& r) { run(r.justify(9011, u"Frais bancaires"_s)); }, u"POST"_s, u"/bank-sync/justify"_s, {},
            R"({"label":"Frais bancaires","tx_id":9011})" },
        { "linkOptions with only the line", [](R& r) { run(r.linkOptions(QString(), 9008, 0)); }, u"GET"_s, u"/bank-sync/link-options"_s,
            { { u"tx"_s, u"9008"_s } }, {} },
        { "linkOptions with text and type", [](R& r) { run(r.linkOptions(u" FAC 005"_s, 9008, 2)); }, u"GET"_s, u"/bank-sync/link-options"_s,
            { { u"tx"_s, u"9008"_s }, { u"q"_s, u" FAC 005"_s }, { u"dt"_s, u"2"_s } }, {} },
        { "linkManual", [](R& r) { run(r.linkManual(9008, u"document"_s, 5)); }, u"POST"_s, u"/bank-sync/link-manual"_s, {},
            R"({"target_id":5,"target_type":"document","tx_id":9008})" },
        { "unlinkTransaction", [](R& r) { run(r.unlinkTransaction(9001)); }, u"POST"_s, u"/bank-sync/unlink-tx"_s, {}, R"({"tx_id":9001})" },
        { "reviewItems", [](R& r) { run(r.reviewItems()); }, u"GET"_s, u"/bank-sync/review"_s, {}, {} },
        { "reviewLinkDocument", [](R& r) { run(r.reviewLinkDocument(9008, 5, 544.5)); }, u"POST"_s, u"/bank-sync/review/link"_s, {},
            R"({"amount":"544.50","document_id":5,"tx_id":9008})" },
        { "markAllRead", [](R& r) { run(r.markAllRead()); }, u"POST"_s, u"/bank-sync/mark-read"_s, {}, R"({"all":1})" },
        { "syncBanks", [](R& r) { run(r.syncBanks()); }, u"GET"_s, u"/bank-sync/banks"_s, {}, {} },
        { "connect", [](R& r) { run(r.connect(u"KBC Bank"_s, u"BE"_s, u"business"_s)); }, u"POST"_s, u"/bank-sync/connect"_s, {},
            R"({"aspsp":"KBC Bank","country":"BE","psu_type":"business"})" },
        { "connectStatus", [](R& r) { run(r.connectStatus(u"cx_00013f1c2a"_s)); }, u"GET"_s, u"/bank-sync/connect-status/cx_00013f1c2a"_s, {}, {} },
        { "connectStatus keeps the token one segment", [](R& r) { run(r.connectStatus(u"../a/b?c"_s)); }, u"GET"_s,
            u"/bank-sync/connect-status/..%2Fa%2Fb%3Fc"_s, {}, {} },
        { "detectIban sends the text as typed", [](R& r) { run(r.detectIban(u"be68 5390 0754 7034"_s)); }, u"GET"_s, u"/bank-sync/detect-iban"_s,
            { { u"iban"_s, u"be68 5390 0754 7034"_s } }, {} },
        { "banks", [](R& r) { run(r.banks()); }, u"GET"_s, u"/banks"_s, {}, {} },
        { "documentBankSuggestions", [](R& r) { run(r.documentBankSuggestions(5)); }, u"GET"_s, u"/documents/5/bank-suggestions"_s, {}, {} },
        { "linkDocumentTransaction without amount", [](R& r) { run(r.linkDocumentTransaction(5, 9008)); }, u"POST"_s, u"/documents/5/bank-link"_s, {},
            R"({"tx_id":9008})" },
        { "linkDocumentTransaction with amount", [](R& r) { run(r.linkDocumentTransaction(5, 9008, 300.25)); }, u"POST"_s, u"/documents/5/bank-link"_s, {},
            R"({"amount":300.25,"tx_id":9008})" },
        { "unlinkBankLink", [](R& r) { run(r.unlinkBankLink(7001)); }, u"DELETE"_s, u"/bank-links/7001"_s, {}, {} },
    };
}

} // namespace

class TstBankRepository : public QObject {
    Q_OBJECT

    // The repository takes the web address of the bank icons besides the client.
    Backend m_harness;
    std::unique_ptr<R> m_repository;

    R& repository() { return *m_repository; }
    StandInBackend& backend() { return m_harness.backend(); }

    QList<qint64> idsOf(const QList<BankTransaction>& lines) const
    {
        QList<qint64> out;
        for (const BankTransaction& line : lines)
            out.append(line.id);
        return out;
    }
    BankTransaction line(qint64 id)
    {
        const Paginated<BankTransaction> page = await(repository().transactions(1));
        for (const BankTransaction& item : page.items) {
            if (item.id == id)
                return item;
        }
        qFatal("line %lld not listed", id);
        return {};
    }
    static QJsonArray array(const QJsonObject& answer, const QString& key) { return answer.value(key).toArray(); }

private Q_SLOTS:
    // A fresh data set for every test: the writes of one never show in another.
    void init()
    {
        m_harness.startBackend();
        m_repository = std::make_unique<R>(m_harness.client(), kWeb + u'/');
    }
    void cleanup()
    {
        m_repository.reset();
        m_harness.stopBackend();
    }

    // ---- the requests ----

    void requests_data() { addRequestRows(requestCases()); }
    void requests()
    {
        const RequestCase<R> testCase = requestRow(requestCases());
        // A neutral answer, so that only the request is under test: the call must take it without a failure.
        m_harness.answerWith(u"*"_s, testCase.path, QJsonObject { { u"success"_s, true } });
        m_harness.check(repository(), testCase, { .callSucceeds = true });
    }

    void attachFileSendsTheFileAndTheLine()
    {
        const QByteArray pdf("%PDF-1.4 relevé");
        const ApiAck ack = await(repository().attachFile(pdf, u"facture télécom.pdf"_s, 9011));
        QVERIFY(ack.success);
        const RecordedRequest request = m_harness.lastRequest();
        QCOMPARE(request.path, kApi + u"/bank-sync/attach-file"_s);
        QCOMPARE(request.parts.size(), 2);
        QString txId;
        for (const RecordedPart& part : request.parts) {
            if (part.name == u"file"_s) {
                QCOMPARE(part.fileName, u"facture télécom.pdf"_s);
                QCOMPARE(part.content, pdf);
            } else {
                QCOMPARE(part.name, u"tx_id"_s);
                txId = QString::fromUtf8(part.content);
            }
        }
        QCOMPARE(txId, u"9011"_s);
        QCOMPARE(line(9011).raw.value(u"attachments"_s).toArray().first().toObject().value(u"name"_s).toString(), u"facture télécom.pdf"_s);

        try {
            (void)await(repository().attachFile(pdf, u"x.pdf"_s, 424242));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 404);
            QCOMPARE(error.code(), std::optional<QString>(u"bank_tx_not_found"_s));
        }
    }

    void amountText_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 150.0 << u"150.00"_s;
        QTest::newRow("one decimal") << 1234.5 << u"1234.50"_s;
        QTest::newRow("cents") << 0.01 << u"0.01"_s;
        QTest::newRow("rounded") << 72.996 << u"73.00"_s;
        QTest::newRow("no grouping, negative") << -1250000.4 << u"-1250000.40"_s;
    }
    void amountText()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(BankRepository::amountText(amount), text);
    }

    // ---- bank lines ----

    void transactionsOfEachShop()
    {
        const Paginated<BankTransaction> page = await(repository().transactions(1));
        QCOMPARE(page.total, 13);
        QVERIFY(!page.hasMore);
        // Newest first, the higher id first on the same day.
        QCOMPARE(idsOf(page.items).mid(0, 3), QList<qint64>({ 9013, 9009, 9008 }));
        const BankTransaction first = page.items.at(1);
        QCOMPARE(first.amount, -889.35);
        QCOMPARE(first.counterparty, std::optional<QString>(u"Imprimerie Hayoit"_s));
        QCOMPARE(first.suggestedDocumentId, std::optional<qint64>(21));
        QVERIFY(!first.isRead);
        QVERIFY(!first.justified);
        const BankTransaction paid = line(9001);
        QVERIFY(paid.justified);
        QCOMPARE(paid.documentNumber, std::optional<QString>(u"FAC-2026-001"_s));

        const Paginated<BankTransaction> december
            = await(repository().transactions(1, ApiQuery { { u"from"_s, u"2026-12-01"_s }, { u"to"_s, u"2026-12-31"_s } }));
        QCOMPARE(idsOf(december.items), QList<qint64>({ 9013, 9009, 9008, 9007, 9011 }));

        m_harness.switchShop(2);
        const Paginated<BankTransaction> none = await(repository().transactions(1));
        QVERIFY(none.items.isEmpty());
        QCOMPARE(none.total, 0);
    }

    void transactionsAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("under data") << QByteArray(R"({"data":[{"id":1},{"id":2}]})") << QList<qint64> { 1, 2 };
        QTest::newRow("transactions first") << QByteArray(R"({"data":[{"id":1}],"transactions":[{"id":3}]})") << QList<qint64> { 3 };
        QTest::newRow("first list of objects, items that are not objects skipped") << QByteArray(R"({"rows":[{"id":4},7,"x"]})") << QList<qint64> { 4 };
        QTest::newRow("nothing") << QByteArray(R"({"success":true})") << QList<qint64> {};
    }
    void transactionsAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, ids);
        m_harness.answerRaw(u"GET"_s, u"/bank-sync/transactions"_s, answer);
        QCOMPARE(idsOf(await(repository().transactions(1)).items), ids);
    }

    /** What the synchronisation page counts with one-line pages: the unread lines of each account, and all lines. */
    void unreadCountsPerAccount()
    {
        const auto total = [this](BankTransactionsPageOptions options) {
            options.perPage = 1;
            const QJsonObject answer = await(repository().transactionsPage(options));
            return answer.value(u"meta"_s).toObject().value(u"total"_s).toInteger();
        };
        QCOMPARE(total({ .accountToken = u"acc_7f3c1e9a52d84b06"_s, .unreadOnly = true }), 2);
        QCOMPARE(total({ .accountToken = u"acc_2b9d04f61ce37a85"_s, .unreadOnly = true }), 1);
        QCOMPARE(total({}), 13);
        QCOMPARE(total({ .q = u" hayoit "_s }), 1);

        const ApiAck ack = await(repository().markAllRead());
        QVERIFY(ack.success);
        QCOMPARE(total({ .unreadOnly = false }), 13);
        const QJsonObject unread = await(repository().transactionsPage({ .unreadOnly = true }));
        QVERIFY(array(unread, u"transactions"_s).isEmpty());
        const BankSyncStatus status = await(repository().status());
        QCOMPARE(status.unreadCount, 0);
        QCOMPARE(status.accounts.size(), 2);
        QCOMPARE(status.accounts.first().unread, 0);
        // The raw status is the same answer, untouched.
        const QJsonObject raw = await(repository().statusRaw());
        QCOMPARE(raw.value(u"accounts"_s).toArray().size(), 2);
        QVERIFY(raw.value(u"success"_s).toBool());
    }

    // ---- justification ----

    void justifyByLabel()
    {
        const ApiAck done = await(repository().justify(9011, u"Frais bancaires"_s));
        QVERIFY(done.success);
        QVERIFY(line(9011).justified);
        // A refusal without an error status is an acknowledgement, not a failure.
        const ApiAck again = await(repository().justify(9011, u"Frais"_s));
        QVERIFY(!again.success);
        QCOMPARE(again.message, u"Cette transaction est déjà justifiée."_s);
        try {
            (void)await(repository().justify(9010, u"  "_s));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            QCOMPARE(error.message(), u"Le libellé est obligatoire."_s);
        }
    }

    void justifyAsVatPayment()
    {
        const VatJustifyOptions before = await(repository().vatOptions());
        QCOMPARE(before.solde, 2480.0);
        QCOMPARE(before.declarations.size(), 2);
        const ApiAck paid = await(repository().justifyVat(9010, u"declaration"_s, 1250, 41, 0.004));
        QVERIFY2(paid.success, qPrintable(paid.message));
        const BankTransaction vat = line(9010);
        QVERIFY(vat.justified);
        QCOMPARE(vat.vatDeclarationId, std::optional<qint64>(41));
        QVERIFY(!vat.raw.contains(u"vat_penalties"_s));
        const VatJustifyOptions after = await(repository().vatOptions());
        QCOMPARE(after.declarations.size(), 1);
        QCOMPARE(after.declarations.first().value(u"id"_s).toInt(), 42);

        // Undone, the line can be justified again, now against the balance.
        QVERIFY(await(repository().unlinkTransaction(9010)).success);
        QVERIFY(!line(9010).justified);
        QVERIFY(await(repository().justifyVat(9010, u"solde"_s, 1250, std::nullopt, 12.5)).success);
        QCOMPARE(line(9010).raw.value(u"vat_penalties"_s).toDouble(), 12.5);

        try {
            (void)await(repository().justifyVat(9011, u"declaration"_s, 35, 999));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            QCOMPARE(error.message(), u"La déclaration TVA est introuvable."_s);
        }
    }

    // ---- linking and review ----

    void linkByReview()
    {
        const QJsonObject review = await(repository().reviewItems());
        const QJsonArray items = array(review, u"items"_s);
        QCOMPARE(items.size(), 2);
        QJsonObject lambert;
        for (const QJsonValue& item : items) {
            const QJsonObject suggestion = item.toObject().value(u"suggestions"_s).toArray().first().toObject();
            if (suggestion.value(u"document_id"_s).toInt() == 5)
                lambert = suggestion;
        }
        QCOMPARE(lambert.value(u"suggested_amount"_s).toDouble(), 544.5);

        const ApiAck linked = await(repository().reviewLinkDocument(9008, 5, lambert.value(u"suggested_amount"_s).toDouble()));
        QVERIFY(linked.success);
        QCOMPARE(line(9008).documentId, std::optional<qint64>(5));
        QCOMPARE(array(await(repository().reviewItems()), u"items"_s).size(), 1);
        // The document now shows the link and is settled.
        const QJsonObject suggestions = await(repository().documentBankSuggestions(5));
        QCOMPARE(array(suggestions, u"links"_s).size(), 1);
        QCOMPARE(suggestions.value(u"document"_s).toObject().value(u"remaining"_s).toDouble(), 0.0);
    }

    void linkOptionsAndManualLink()
    {
        const QJsonObject options = await(repository().linkOptions(QString(), 9008));
        const QJsonArray documents = array(options, u"documents"_s);
        QVERIFY(!documents.isEmpty());
        // The exact amount first; only sales documents for money coming in.
        QCOMPARE(documents.first().toObject().value(u"label"_s).toString(), u"FAC-2026-005"_s);
        for (const QJsonValue& document : documents)
            QVERIFY(document.toObject().value(u"document_type_id"_s).toInt() != 7);
        const QJsonObject purchases = await(repository().linkOptions(u"wallonie"_s, 9009));
        QCOMPARE(array(purchases, u"documents"_s).size(), 1);
        QCOMPARE(array(purchases, u"documents"_s).first().toObject().value(u"id"_s).toInt(), 24);

        QVERIFY(await(repository().linkManual(9009, u"document"_s, 21)).success);
        QCOMPARE(line(9009).documentNumber, std::optional<QString>(u"HY/2026/1187"_s));
        const ApiAck twice = await(repository().linkManual(9009, u"document"_s, 22));
        QVERIFY(!twice.success);
        try {
            (void)await(repository().linkManual(9011, u"invoice"_s, 21));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
        }
    }

    void documentLinks()
    {
        const QJsonObject suggestions = await(repository().documentBankSuggestions(21));
        QCOMPARE(array(suggestions, u"suggestions"_s).size(), 1);
        QCOMPARE(array(suggestions, u"suggestions"_s).first().toObject().value(u"id"_s).toInt(), 9009);

        const ApiAck linked = await(repository().linkDocumentTransaction(21, 9009));
        QVERIFY(linked.success);
        QVERIFY(linked.id().has_value());
        QCOMPARE(line(9009).documentId, std::optional<qint64>(21));
        const QJsonArray links = array(await(repository().documentBankSuggestions(21)), u"links"_s);
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.first().toObject().value(u"amount"_s).toDouble(), 889.35);

        QVERIFY(await(repository().unlinkBankLink(*linked.id())).success);
        QVERIFY(!line(9009).justified);
        try {
            (void)await(repository().unlinkBankLink(*linked.id()));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 404);
        }
        try {
            (void)await(repository().documentBankSuggestions(31)); // a document of the other shop
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 404);
            QCOMPARE(error.message(), u"Document introuvable."_s);
        }
    }

    // ---- bank connections ----

    void syncBanksAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("under banks") << QByteArray(R"({"banks":[{"name":"KBC Bank"}],"data":[{"name":"X"}]})") << QStringList { u"KBC Bank"_s };
        QTest::newRow("under data") << QByteArray(R"({"data":[{"aspsp":"Argenta"}]})") << QStringList { u"Argenta"_s };
        QTest::newRow("first list of objects") << QByteArray(R"({"count":1,"items":[{"name":"Crelan"}]})") << QStringList { u"Crelan"_s };
        QTest::newRow("bare list") << QByteArray(R"([{"name":"ING Belgique"},3])") << QStringList { u"ING Belgique"_s };
        QTest::newRow("no list") << QByteArray(R"({"success":true})") << QStringList {};
    }
    void syncBanksAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, names);
        m_harness.answerRaw(u"GET"_s, u"/bank-sync/banks"_s, answer);
        QStringList read;
        for (const Bank& bank : await(repository().syncBanks()))
            read.append(bank.name);
        QCOMPARE(read, names);
    }

    void connectABank()
    {
        const QList<Bank> offered = await(repository().syncBanks());
        QCOMPARE(offered.size(), 7);
        const Bank kbc = offered.at(3);
        QCOMPARE(kbc.name, u"KBC Bank"_s);
        QCOMPARE(kbc.psuTypes, QStringList({ u"business"_s, u"personal"_s }));

        const BankConnectResult started = await(repository().connect(kbc.name, kbc.country.value_or(u"BE"_s), kbc.psuTypes.first()));
        QVERIFY(started.url.has_value());
        QVERIFY(started.token.has_value());
        const BankConnectStatus pending = await(repository().connectStatus(*started.token));
        QCOMPARE(pending.status, u"pending"_s);
        QVERIFY(!pending.isLinked());
        // The user allows the access on the bank's consent page; the next poll sees the bank linked.
        QNetworkAccessManager browser;
        std::unique_ptr<QNetworkReply> allowed(browser.get(QNetworkRequest(QUrl(*started.url + u"/allow"_s))));
        QSignalSpy answered(allowed.get(), &QNetworkReply::finished);
        QVERIFY(allowed->isFinished() || answered.wait(10000));
        const BankConnectStatus linked = await(repository().connectStatus(*started.token));
        QVERIFY(linked.isLinked());

        try {
            (void)await(repository().connect(u"Argenta"_s, u"BE"_s, u"business"_s));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            QCOMPARE(error.message(), u"Ce type de compte n'est pas proposé par cette banque."_s);
        }
    }

    // ---- the Belgian bank codes ----

    void belgianBank_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("bic"); // empty: no match
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("slug");
        QTest::newRow("lower case with spaces") << u"be51 0017 5123 4562"_s << u"GEBABEBB"_s << u"BNP Paribas Fortis"_s << u"bnp-paribas-fortis"_s;
        QTest::newRow("dashes and dots ignored") << u"BE-79.973-1045-5623-3"_s << u"ARSPBE22"_s << u"Argenta"_s << u"argenta"_s;
        QTest::newRow("973 Argenta") << kArgenta973 << u"ARSPBE22"_s << u"Argenta"_s << u"argenta"_s;
        QTest::newRow("979 Argenta") << kArgenta979 << u"ARSPBE22"_s << u"Argenta"_s << u"argenta"_s;
        QTest::newRow("975 in no range") << kNoCode975 << QString() << QString() << QString();
        QTest::newRow("539 in no range") << u"BE68539007547034"_s << QString() << QString() << QString();
        QTest::newRow("000 without icon") << kBpost000 << u"BPOTBEB1"_s << u"Bpost Banque"_s << QString();
        QTest::newRow("049 and 050 apart") << u"BE00049"_s << u"GEBABEBB"_s << u"BNP Paribas Fortis"_s << u"bnp-paribas-fortis"_s;
        QTest::newRow("050") << u"BE00050"_s << u"GKCCBEBB"_s << u"Belfius Banque"_s << u"belfius-banque"_s;
        QTest::newRow("central bank gap") << u"BE00100"_s << QString() << QString() << QString();
        QTest::newRow("729 CBC") << u"BE00729"_s << u"CREGBEBB"_s << u"CBC Banque"_s << u"cbc-banque"_s;
        QTest::newRow("732 CBC between KBC") << u"BE00732"_s << u"CREGBEBB"_s << u"CBC Banque"_s << u"cbc-banque"_s;
        QTest::newRow("734 KBC") << kKbc734 << u"KREDBEBB"_s << u"KBC Bank"_s << u"kbc-bank"_s;
        QTest::newRow("816 Axa, 817 nothing") << u"BE00816"_s << u"AXABBE22"_s << u"Axa Banque"_s << u"axa-banque"_s;
        QTest::newRow("817") << u"BE00817"_s << QString() << QString() << QString();
        QTest::newRow("645 Van Breda") << u"BE00645"_s << u"JVBABE22"_s << u"Bank J.Van Breda & C°"_s << QString();
        QTest::newRow("six characters") << u"BE0097"_s << QString() << QString() << QString();
        QTest::newRow("code not a number") << u"BE00A73123"_s << QString() << QString() << QString();
        QTest::newRow("foreign IBAN") << u"FR7630006000011234567890189"_s << QString() << QString() << QString();
        QTest::newRow("empty") << QString() << QString() << QString() << QString();
    }
    void belgianBank()
    {
        QFETCH(QString, iban);
        QFETCH(QString, bic);
        QFETCH(QString, name);
        QFETCH(QString, slug);
        const std::optional<IbanBankMatch> match = belgianBankForIban(iban);
        if (bic.isEmpty()) {
            QVERIFY(!match.has_value());
            return;
        }
        QVERIFY(match.has_value());
        QCOMPARE(match->bic, bic);
        QCOMPARE(match->name, name);
        QCOMPARE(match->iconSlug.value_or(QString()), slug);
        const std::optional<QString> icon = match->whiteIconUrl(kWeb + u'/');
        QCOMPARE(icon.has_value(), !slug.isEmpty());
        if (icon)
            QCOMPARE(*icon, kWeb + u"/storage/banks/icons/"_s + slug + u"_white.png"_s);
    }

    void sameInstitution_data()
    {
        QTest::addColumn<QString>("first"); // "-" for absent
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("long and short form") << u"ARSPBE22"_s << u"arspbe22xxx"_s << true;
        QTest::newRow("other institution") << u"GEBABEBB"_s << u"GKCCBEBB"_s << false;
        QTest::newRow("foreign branch") << u"TRWIBEB1"_s << u"TRWIGB2L"_s << true;
        QTest::newRow("first absent") << u"-"_s << u"KREDBEBB"_s << false;
        QTest::newRow("second absent") << u"KREDBEBB"_s << u"-"_s << false;
        QTest::newRow("too short") << u"KRE"_s << u"KRE"_s << false;
        QTest::newRow("four letters") << u"kred"_s << u"KREDBEBB"_s << true;
    }
    void sameInstitution()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        const auto value = [](const QString& text) { return text == u"-"_s ? std::optional<QString>() : std::optional<QString>(text); };
        QCOMPARE(sameBicInstitution(value(first), value(second)), same);
    }

    // ---- identification of an IBAN's bank ----

    void detectOutsideTheTable()
    {
        // The backend's answer as it comes, without a look at the directory.
        const IbanDetection belfius = await(repository().detectIban(u"BE68 5390 0754 7034"_s));
        QVERIFY(belfius.bank.has_value());
        QCOMPARE(belfius.bank->name, u"Belfius Banque"_s);
        QCOMPARE(belfius.bankCode, std::optional<QString>(u"539"_s));
        QVERIFY(!belfius.bank->raw.contains(u"icon"_s));
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/banks"_s), 0);

        const IbanDetection foreign = await(repository().detectIban(u"FR7630006000011234567890189"_s));
        QVERIFY(!foreign.bank.has_value());
        QCOMPARE(foreign.raw.value(u"success"_s).toBool(true), false);

        // Its failures pass on.
        m_harness.answerWith(u"GET"_s, u"/bank-sync/detect-iban"_s, QJsonObject { { u"message"_s, u"Service indisponible."_s } }, 503);
        try {
            (void)await(repository().detectIban(kNoCode975));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 503);
            QCOMPARE(error.message(), u"Service indisponible."_s);
        }
    }

    void detectSameInstitutionUnchanged()
    {
        const QJsonObject answer { { u"success"_s, true }, { u"bank_code"_s, u"973"_s },
            { u"bank"_s, QJsonObject { { u"id"_s, 60 }, { u"name"_s, u"Argenta Spaarbank"_s }, { u"bic"_s, u"ARSPBE22XXX"_s } } } };
        m_harness.answerWith(u"GET"_s, u"/bank-sync/detect-iban"_s, answer);
        const IbanDetection detection = await(repository().detectIban(kArgenta973));
        QCOMPARE(detection.raw, answer);
        QCOMPARE(detection.bank->name, u"Argenta Spaarbank"_s);
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/banks"_s), 0);
    }

    /** The local bank replaces what the backend names, completed from the directory. */
    void detectReplaced_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<int>("backendStatus"); // 200: names KBC; else the request fails with it
        QTest::addColumn<bool>("directoryFails");
        QTest::addColumn<QJsonObject>("bank");
        const QString argentaIcon = kWeb + u"/storage/banks/icons/argenta_white.png"_s;
        QTest::newRow("another bank named") << kArgenta973 << 200 << false
                                            << QJsonObject { { u"id"_s, 6 }, { u"name"_s, u"Argenta"_s }, { u"bic"_s, u"ARSPBE22"_s },
                                                   { u"bg_color"_s, u"#7AB800"_s }, { u"icon"_s, argentaIcon } };
        QTest::newRow("request failed") << kArgenta979 << 500 << false
                                        << QJsonObject { { u"id"_s, 6 }, { u"name"_s, u"Argenta"_s }, { u"bic"_s, u"ARSPBE22"_s },
                                               { u"bg_color"_s, u"#7AB800"_s }, { u"icon"_s, argentaIcon } };
        QTest::newRow("request and directory failed") << kArgenta973 << 401 << true
                                                      << QJsonObject { { u"name"_s, u"Argenta"_s }, { u"bic"_s, u"ARSPBE22"_s }, { u"icon"_s, argentaIcon } };
        QTest::newRow("no icon: the directory's image") << kBpost000 << 200 << false
                                                        << QJsonObject { { u"id"_s, 10 }, { u"name"_s, u"bpost banque"_s }, { u"bic"_s, u"BPOTBEB1"_s },
                                                               { u"bg_color"_s, u"#E30613"_s }, { u"image"_s, u"/storage/banks/bpost-banque.png"_s } };
        QTest::newRow("Belgian branch after a foreign one")
            << kWise967 << 200 << false
            << QJsonObject { { u"id"_s, 12 }, { u"name"_s, u"Wise"_s }, { u"bic"_s, u"TRWIBEB1"_s }, { u"bg_color"_s, u"#9FE870"_s },
                   { u"icon"_s, QString(kWeb + u"/storage/banks/icons/wise_white.png"_s) } };
    }
    void detectReplaced()
    {
        QFETCH(QString, iban);
        QFETCH(int, backendStatus);
        QFETCH(bool, directoryFails);
        QFETCH(QJsonObject, bank);
        if (backendStatus == 200)
            m_harness.answerWith(u"GET"_s, u"/bank-sync/detect-iban"_s,
                QJsonObject { { u"success"_s, false }, { u"bank_code"_s, iban.mid(4, 3) },
                    { u"bank"_s, QJsonObject { { u"id"_s, 4 }, { u"name"_s, u"KBC Bank"_s }, { u"bic"_s, u"KREDBEBB"_s }, { u"image"_s, u"/kbc.png"_s } } } });
        else
            m_harness.answerWith(u"GET"_s, u"/bank-sync/detect-iban"_s, QJsonObject { { u"message"_s, u"Erreur"_s } }, backendStatus);
        if (directoryFails)
            m_harness.answerWith(u"GET"_s, u"/banks"_s, QJsonObject { { u"message"_s, u"Erreur"_s } }, 500);

        const IbanDetection detection = await(repository().detectIban(iban));
        QCOMPARE(detection.raw.value(u"bank"_s).toObject(), bank);
        QVERIFY(detection.raw.value(u"success"_s).toBool());
        QCOMPARE(detection.raw.contains(u"bank_code"_s), backendStatus == 200);
        QCOMPARE(detection.bank->name, bank.value(u"name"_s).toString());
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/banks"_s), 1);
    }

    void directoryBankChoice_data()
    {
        QTest::addColumn<QJsonArray>("directory");
        QTest::addColumn<QJsonObject>("bank");
        const QString kbcIcon = kWeb + u"/storage/banks/icons/kbc-bank_white.png"_s;
        const auto entry = [](int id, const char16_t* bic) {
            return QJsonObject { { u"id"_s, id }, { u"name"_s, u"KBC %1"_s.arg(id) }, { u"bic"_s, QString::fromUtf16(bic) } };
        };
        QTest::newRow("first Belgian after a foreign branch") << QJsonArray { entry(1, u"GEBABEBB"), entry(2, u"KREDIE2D"), entry(3, u"KREDBEBBXXX"),
            entry(4, u"KREDBEBB") } << QJsonObject { { u"id"_s, 3 }, { u"name"_s, u"KBC 3"_s }, { u"bic"_s, u"KREDBEBB"_s }, { u"icon"_s, kbcIcon } };
        QTest::newRow("only foreign branches: the first") << QJsonArray { entry(2, u"KREDIE2D"),
            entry(5, u"KREDLULL") } << QJsonObject { { u"id"_s, 2 }, { u"name"_s, u"KBC 2"_s }, { u"bic"_s, u"KREDBEBB"_s }, { u"icon"_s, kbcIcon } };
        QTest::newRow("none of the institution") << QJsonArray { entry(1, u"GEBABEBB"), QJsonObject { { u"id"_s, 9 }, { u"name"_s, u"Sans BIC"_s } } }
                                                 << QJsonObject { { u"name"_s, u"KBC Bank"_s }, { u"bic"_s, u"KREDBEBB"_s }, { u"icon"_s, kbcIcon } };
        QTest::newRow("a bank without id") << QJsonArray { QJsonObject { { u"name"_s, u"KBC"_s }, { u"bic"_s, u"KREDBEBB"_s } } }
                                           << QJsonObject { { u"name"_s, u"KBC"_s }, { u"bic"_s, u"KREDBEBB"_s }, { u"icon"_s, kbcIcon } };
    }
    void directoryBankChoice()
    {
        QFETCH(QJsonArray, directory);
        QFETCH(QJsonObject, bank);
        m_harness.answerWith(u"GET"_s, u"/bank-sync/detect-iban"_s, QJsonObject { { u"bank"_s, QJsonValue::Null } });
        m_harness.answerWith(u"GET"_s, u"/banks"_s, QJsonObject { { u"banks"_s, directory } });
        const IbanDetection detection = await(repository().detectIban(kKbc734));
        QCOMPARE(detection.raw.value(u"bank"_s).toObject(), bank);
    }

    // ---- the bank directory ----

    void directorySharedAndKept()
    {
        backend().setFault(u"GET"_s, kApi + u"/banks"_s, Fault::delay(150));
        QCoro::Task<QList<Bank>> first = repository().directory();
        QCoro::Task<QList<Bank>> second = repository().directory();
        QCoro::Task<IbanDetection> detection = repository().detectIban(kWise967); // the backend does not know it: the directory decides
        const QList<Bank> a = await(std::move(first));
        const QList<Bank> b = await(std::move(second));
        (void)await(std::move(detection));
        QCOMPARE(a.size(), 13);
        QCOMPARE(b.size(), 13);
        QCOMPARE(a.at(5).name, u"Argenta"_s);
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/banks"_s), 1);
        // Later callers get the kept result.
        QCOMPARE(await(repository().directory()).size(), 13);
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/banks"_s), 1);
        // `banks` itself always asks.
        QCOMPARE(await(repository().banks()).size(), 13);
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/banks"_s), 2);
    }

    void directoryFailureIsForgotten()
    {
        Fault failure = Fault::json(500, QJsonObject { { u"message"_s, u"Annuaire indisponible."_s } });
        failure.delayMs = 100;
        failure.times = 1;
        backend().setFault(u"GET"_s, kApi + u"/banks"_s, failure);
        QCoro::Task<QList<Bank>> first = repository().directory();
        QCoro::Task<QList<Bank>> second = repository().directory();
        for (QCoro::Task<QList<Bank>>* task : { &first, &second }) {
            try {
                (void)await(std::move(*task));
                QFAIL("no exception");
            } catch (const ApiException& error) {
                QCOMPARE(error.statusCode(), 500);
                QCOMPARE(error.message(), u"Annuaire indisponible."_s);
            }
        }
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/banks"_s), 1);
        QCOMPARE(await(repository().directory()).size(), 13);
        QCOMPARE(await(repository().directory()).size(), 13);
        QCOMPARE(m_harness.countOf(u"GET"_s, u"/banks"_s), 2);
    }

    void defaultWebAddress()
    {
        BankRepository plain(m_harness.client());
        QCOMPARE(plain.webBaseUrl(), BankRepository::defaultWebBaseUrl());
        QVERIFY(!plain.webBaseUrl().isEmpty());
    }
};

} // namespace tst_bank_repository_cases
using tst_bank_repository_cases::TstBankRepository;

ORVANTIS_TEST_MAIN_CORE(TstBankRepository)

#include "tst_bank_repository.moc"
