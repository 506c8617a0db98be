#include "data/repositories/supporting_documents_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_supporting_documents_repository_cases {

namespace {

using R = SupportingDocumentsRepository;
using Fields = QList<std::pair<QString, QString>>;

// Each row holds a name, the call, the HTTP method, the path, the expected query pairs and the
// expected body. Optional input that is empty or only blanks must be absent from the request, not
// sent empty: a search of three blanks gives no q, and an empty category gives no category.
QList<RequestCase<R>> requestCases()
{
    // Expected bodies list their keys alphabetically, the order in which QJsonObject writes them.
    // In the searchTransactions rows the amount -120 appears nowhere in the query: it only ranks
    // the candidates after the answer has arrived.
    return {
        { "feed with a search of blanks and no category", [](R& r) { run(r.feed(u""_s, 1, 25, u"   "_s)); }, u"GET"_s, u"/supporting-documents"_s,
            { { u"page"_s, u"1"_s }, { u"per_page"_s, u"25"_s } }, {} },
        { "feed with everything", [](R& r) { run(r.feed(u"insurance"_s, 2, 10, u" Ethias "_s)); }, u"GET"_s, u"/supporting-documents"_s,
            { { u"q"_s, u"Ethias"_s }, { u"category"_s, u"insurance"_s }, { u"page"_s, u"2"_s }, { u"per_page"_s, u"10"_s } }, {} },
        { "assign", [](R& r) { run(r.assign(901, 9012)); }, u"POST"_s, u"/supporting-documents/assign"_s, {},
            R"({"current_account_id":901,"transaction_id":9012})" },
        { "link without a current account", [](R& r) { run(r.link(801, u"purchase"_s, 9004)); }, u"POST"_s, u"/supporting-documents/801/link"_s, {},
            R"({"classification":"purchase","tx_id":9004})" },
        { "link to a current account", [](R& r) { run(r.link(801, u"current_account"_s, 9012, 901)); }, u"POST"_s, u"/supporting-documents/801/link"_s, {},
            R"({"classification":"current_account","current_account_id":901,"tx_id":9012})" },
        { "destroy", [](R& r) { run(r.destroy(802)); }, u"DELETE"_s, u"/supporting-documents/802"_s, {}, {} },
        { "storeAccount leaves out notes of blanks", [](R& r) { run(r.storeAccount(u"Camille Dubois"_s, u"Compte courant"_s, u"   "_s)); }, u"POST"_s,
            u"/supporting-documents/accounts"_s, {}, R"({"counterparty_name":"Camille Dubois","label":"Compte courant"})" },
        { "storeAccount trims the notes", [](R& r) { run(r.storeAccount(u"Camille Dubois"_s, u"Compte courant"_s, u" Apports "_s)); }, u"POST"_s,
            u"/supporting-documents/accounts"_s, {}, R"({"counterparty_name":"Camille Dubois","label":"Compte courant","notes":"Apports"})" },
        { "destroyAccount", [](R& r) { run(r.destroyAccount(902)); }, u"DELETE"_s, u"/supporting-documents/accounts/902"_s, {}, {} },
        { "purchaseCategories", [](R& r) { run(r.purchaseCategories()); }, u"GET"_s, u"/purchase-categories/dropdown"_s, {}, {} },
        { "searchTransactions", [](R& r) { run(r.searchTransactions(-120, u"  Hayoit "_s)); }, u"GET"_s, u"/bank-sync/transactions"_s,
            { { u"q"_s, u"Hayoit"_s }, { u"per_page"_s, u"40"_s }, { u"page"_s, u"1"_s } }, {} },
        { "searchTransactions without text", [](R& r) { run(r.searchTransactions(std::nullopt, u" "_s)); }, u"GET"_s, u"/bank-sync/transactions"_s,
            { { u"per_page"_s, u"40"_s }, { u"page"_s, u"1"_s } }, {} },
    };
}

// Paging keys sit beside the rows at the top level of the answer. With the default empty paging
// the answer has transactions alone, which the reader must take as a single page.
QByteArray bankPage(const QJsonArray& rows, const QJsonObject& paging = {})
{
    QJsonObject answer = paging;
    answer.insert(u"transactions"_s, rows);
    return compact(answer);
}

QJsonObject bankLine(qint64 id, const QString& date, const QString& justification)
{
    return QJsonObject { { u"id"_s, id }, { u"date"_s, date.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(date) }, { u"amount"_s, 100.0 * id },
        { u"bank_name"_s, u"BNP Paribas Fortis"_s }, { u"counterpart"_s, u"Camille Dubois"_s }, { u"justification"_s, justification } };
}

// The amount and the remaining part are set separately, so a test can show which of the two
// decides the ranking and which the exclusion.
QJsonObject candidate(qint64 id, double amount, double remaining)
{
    return QJsonObject { { u"id"_s, id }, { u"date"_s, u"2026-12-01"_s }, { u"amount"_s, amount }, { u"remaining"_s, remaining } };
}

// Accepts any list whose items have an id and keeps the order and any duplicates, so comparing its
// result also verifies sorting.
QList<qint64> idsOf(const auto& items)
{
    QList<qint64> out;
    for (const auto& item : items)
        out.append(item.id);
    return out;
}

} // namespace

/** The supporting documents repository against the stand-in backend: the exact requests, the multipart upload, the
 *  current-account lines and the transaction candidates chosen from the bank synchronisation, and the failures. */
class TstSupportingDocumentsRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

    qsizetype bankRequests() { return m_harness.backend().requestsTo(u"GET"_s, kApi + u"/bank-sync/transactions"_s).size(); }

private Q_SLOTS:
    void storeSendsTheFileAndTheGivenFields_data()
    {
        // Chooses between the two store calls in the test body: one with every optional argument
        // filled, one with them blank or absent.
        QTest::addColumn<bool>("full");
        QTest::addColumn<Fields>("fields"); // by name
        // The blank counterparty, the blank notes, the missing date and the missing purchase
        // category must produce no part at all, which leaves three fields.
        QTest::newRow("amount 12.5, nothing else") << false
                                                   << Fields { { u"amount"_s, u"12.50"_s }, { u"category"_s, u"other"_s }, { u"label"_s, u"Parking"_s } };
        // The call passes the counterparty and the notes with blanks around them, so the expected
        // values also prove the trimming. The date travels as year-month-day and the purchase
        // category as plain digits.
        QTest::newRow("every field") << true
                                     << Fields { { u"amount"_s, u"1250.00"_s }, { u"category"_s, u"tax"_s }, { u"counterparty_name"_s, u"SPF Finances"_s },
                                            { u"doc_date"_s, u"2026-12-01"_s }, { u"label"_s, u"Parking"_s }, { u"notes"_s, u"Avertissement-extrait"_s },
                                            { u"purchase_category_id"_s, u"7"_s } };
    }
    void storeSendsTheFileAndTheGivenFields()
    {
        QFETCH(bool, full);
        QFETCH(Fields, fields);
        // The content holds a NUL, so the length is given explicitly: without it QByteArray would
        // stop at that NUL, nine bytes in, and the test would no longer prove that binary content
        // survives the upload.
        const QByteArray bytes("%PDF-1.7\n\x00\x01 ticket", 17);
        const ApiAck ack = full
            ? await(repository().store(
                1250, bytes, u"tax"_s, u" SPF Finances "_s, day(2026, 12, 1), u"ticket.pdf"_s, u"Parking"_s, u" Avertissement-extrait "_s, 7))
            : await(repository().store(12.5, bytes, u"other"_s, u"   "_s, std::nullopt, u"ticket.pdf"_s, u"Parking"_s, u"  "_s, std::nullopt));
        QVERIFY(ack.success);
        const RecordedRequest request = m_harness.lastRequest();
        QCOMPARE(request.method, u"POST"_s);
        QCOMPARE(request.path, kApi + u"/supporting-documents"_s);
        QVERIFY(request.header(u"content-type").startsWith("multipart/form-data"_L1));
        QList<std::pair<QString, QString>> sent;
        // Counted rather than merely seen, so that a missing file part and a repeated one both
        // fail.
        qsizetype files = 0;
        for (const RecordedPart& part : request.parts) {
            if (part.name == "file"_L1) {
                ++files;
                QCOMPARE(part.fileName, u"ticket.pdf"_s);
                QCOMPARE(part.content, bytes);
            } else {
                sent.append({ part.name, QString::fromUtf8(part.content) });
            }
        }
        QCOMPARE(files, 1);
        // The order of the multipart fields is not part of the contract, so both sides are
        // compared sorted by name. A field sent twice still shows, because the list would be
        // longer than expected.
        std::sort(sent.begin(), sent.end());
        QCOMPARE(sent, fields);
    }

    void amountsAlwaysCarryTwoDecimals_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("12.5") << 12.5 << u"12.50"_s;
        QTest::newRow("whole") << 40.0 << u"40.00"_s;
        QTest::newRow("negative") << -3.1 << u"-3.10"_s;
        // Shows rounding and the absence of thousands separators together: 1234567.891 becomes
        // 1234567.89.
        QTest::newRow("large, no grouping") << 1234567.891 << u"1234567.89"_s;
    }
    void amountsAlwaysCarryTwoDecimals()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        // Calls the static field builder directly, so no request is sent and only the formatting
        // of the amount is under test.
        QCOMPARE(R::storeFields(amount, u"other"_s, {}, std::nullopt, u"x"_s, {}, std::nullopt).value(u"amount"_s), text);
    }

    // ---- the current-account lines of the bank synchronisation ----

    void currentAccountPages_data()
    {
        QTest::addColumn<QJsonObject>("paging");
        // The values are written as qsizetype(1) and so on because Qt Test requires the streamed
        // type to match the column's type exactly; a bare 1 would be an int.
        QTest::addColumn<qsizetype>("requests");
        QTest::newRow("no last") << QJsonObject {} << qsizetype(1);
        QTest::newRow("last 3") << QJsonObject { { u"last"_s, 3 } } << qsizetype(3);
        // The reader stops at five pages whatever the backend announces, so 12 announced pages
        // still cost five requests.
        QTest::newRow("last 12, five at most") << QJsonObject { { u"last"_s, 12 } } << qsizetype(5);
        QTest::newRow("last as a text") << QJsonObject { { u"last"_s, u"2"_s } } << qsizetype(2);
        // The listing's own paging block: without it only the first page would be read.
        QTest::newRow("meta last_page") << QJsonObject { { u"meta"_s, QJsonObject { { u"last_page"_s, 3 } } } } << qsizetype(3);
        // The two sources disagree on purpose: the top-level last says 1 and meta says 4, and a
        // single request proves which one is used.
        QTest::newRow("last wins over meta") << QJsonObject { { u"last"_s, 1 }, { u"meta"_s, QJsonObject { { u"last_page"_s, 4 } } } } << qsizetype(1);
    }
    void currentAccountPages()
    {
        QFETCH(QJsonObject, paging);
        QFETCH(qsizetype, requests);
        m_harness.answerRaw(u"GET"_s, u"/bank-sync/transactions"_s, bankPage({ bankLine(1, u"2026-12-01"_s, u"Compte courant associé"_s) }, paging));
        const QList<PendingAssignment> lines = await(repository().currentAccountLinesFromBankSync());
        QCOMPARE(bankRequests(), requests);
        QCOMPARE(lines.size(), requests); // the same line on every page
        // The largest pages, the first one alone, then the others side by side (they may come in any order).
        QList<RecordedRequest> sent = m_harness.backend().requests();
        // Checked before the sort below, since only the first request has a guaranteed place in
        // the recorded order.
        QCOMPARE(sent.first().query, QueryPairs({ { u"per_page"_s, u"500"_s }, { u"page"_s, u"1"_s } }));
        std::sort(sent.begin(), sent.end(),
            [](const RecordedRequest& a, const RecordedRequest& b) { return a.queryValue(u"page"_s).toInt() < b.queryValue(u"page"_s).toInt(); });
        for (qsizetype i = 0; i < sent.size(); ++i)
            QCOMPARE(sent.at(i).query, QueryPairs({ { u"per_page"_s, u"500"_s }, { u"page"_s, QString::number(i + 1) } }));
    }

    void currentAccountLinesAreChosenAndRead()
    {
        // With an empty counterpart and no communication there is nothing to show as a reason, so
        // the reason must be absent rather than an empty text. The empty bank name is treated the
        // same way.
        QJsonObject noReason = bankLine(5, u"2026-11-01"_s, u"compte courant"_s);
        noReason.insert(u"counterpart"_s, u""_s);
        noReason.insert(u"bank_name"_s, u""_s);
        // Here the counterpart is empty but a communication exists, so the communication becomes
        // the reason.
        QJsonObject communication = bankLine(6, u"2026-12-05"_s, u"COMPTE COURANT Lucas"_s);
        communication.insert(u"counterpart"_s, u""_s);
        communication.insert(u"communication"_s, u"+++123/4567/89012+++"_s);
        const QJsonArray rows { bankLine(1, u"2026-10-01"_s, u"Compte courant associé"_s), bankLine(2, u"2026-12-01"_s, u"compte-courant"_s),
            bankLine(3, {}, u"Compte courant"_s), bankLine(4, u"2026-12-10"_s, QString()), noReason, communication,
            QJsonObject { { u"id"_s, 7 }, { u"date"_s, u"2026-12-11"_s }, { u"justification"_s, QJsonValue::Null } } };
        m_harness.answerRaw(u"GET"_s, u"/bank-sync/transactions"_s, bankPage(rows));
        const QList<PendingAssignment> lines = await(repository().currentAccountLinesFromBankSync());
        QCOMPARE(idsOf(lines), QList<qint64>({ 6, 5, 1, 3 })); // newest first, the line without date last
        QCOMPARE(lines.at(0).reason, std::optional<QString>(u"+++123/4567/89012+++"_s));
        QCOMPARE(lines.at(1).reason, std::nullopt);
        QCOMPARE(lines.at(1).bankName, std::nullopt);
        QCOMPARE(lines.at(2).reason, std::optional<QString>(u"Camille Dubois"_s));
        QCOMPARE(lines.at(2).amount, 100.0);
        QCOMPARE(lines.at(2).date->date(), QDate(2026, 10, 1));
    }

    void theFiftyNewestLines()
    {
        QJsonArray rows;
        for (int i = 0; i < 120; ++i) {
            // 37 and 120 share no divisor, so n runs 0, 37, 74, 111, 28 and so on without
            // repeating. The rows thus arrive unsorted, and taking the first fifty without sorting
            // would fail.
            const int n = (i * 37) % 120; // every day once, out of order
            rows.append(bankLine(n + 1, QDate(2026, 1, 1).addDays(n).toString(Qt::ISODate), u"Compte courant"_s));
        }
        m_harness.answerRaw(u"GET"_s, u"/bank-sync/transactions"_s, bankPage(rows));
        const QList<PendingAssignment> lines = await(repository().currentAccountLinesFromBankSync());
        // Ids grow with the dates, so the newest line is 120 and the fiftieth is 120 - 49 = 71.
        QCOMPARE(lines.size(), 50);
        QCOMPARE(lines.first().id, 120);
        QCOMPARE(lines.last().id, 71);
    }

    void aFailedPageFailsTheWholeRead_data()
    {
        QTest::addColumn<QString>("failingPage"); // empty: every page
        QTest::newRow("the first page") << QString();
        QTest::newRow("a later page") << u"2"_s;
    }
    void aFailedPageFailsTheWholeRead()
    {
        QFETCH(QString, failingPage);
        Fault failure = Fault::json(503, QJsonObject { { u"message"_s, u"Banque indisponible"_s } });
        // An empty key leaves the fault free to match any page; otherwise it matches only requests
        // whose page equals the failing one.
        failure.queryKey = failingPage.isEmpty() ? QString() : u"page"_s;
        failure.queryValue = failingPage;
        // The failing page's fault first: the stand-in takes the first fault that matches.
        m_harness.backend().setFault(u"GET"_s, kApi + u"/bank-sync/transactions"_s, failure);
        // Page 1 must succeed and announce three pages, or page 2 would never be requested. Pages
        // 1 and 3 get this answer while page 2 meets the fault above, and the read must then fail
        // as a whole instead of returning a partial list.
        if (!failingPage.isEmpty())
            m_harness.answerRaw(u"GET"_s, u"/bank-sync/transactions"_s,
                bankPage({ bankLine(1, u"2026-12-01"_s, u"Compte courant associé"_s) }, QJsonObject { { u"last"_s, 3 } }));
        const ApiException error = m_harness.failure(repository().currentAccountLinesFromBankSync());
        QCOMPARE(error.statusCode(), 503);
        QCOMPARE(error.message(), u"Banque indisponible"_s);
    }

    // ---- the transactions a document may justify ----

    void candidatesNearestTheAmount()
    {
        // Distance is measured on the amount without its sign. For -120, row 3 is 0 away, row 1 is
        // 0.5 away and row 2 is 180 away, giving 3, 1, 2. Row 3 comes first although only 20
        // remains on it, so the remaining part does not rank. Row 4, with 0.005 remaining, and row
        // 5, which states no remaining part, are left out.
        QJsonArray rows { candidate(1, -119.5, 119.5), candidate(2, 300, 300), candidate(3, 120, 20), candidate(4, 120, 0.005),
            QJsonObject { { u"id"_s, 5 }, { u"amount"_s, 121 } } };
        m_harness.answerRaw(u"GET"_s, u"/bank-sync/transactions"_s, bankPage(rows));
        QCOMPARE(idsOf(await(repository().searchTransactions(-120, {}))), QList<qint64>({ 3, 1, 2 }));
    }

    void withoutAmountTheBackendsOrder()
    {
        QJsonArray rows;
        // Amounts equal the ids and fall from 40 to 1, so any sorting by amount from the smallest
        // would be visible at once.
        for (int i = 40; i >= 1; --i)
            rows.append(candidate(i, i, 1));
        m_harness.answerRaw(u"GET"_s, u"/bank-sync/transactions"_s, bankPage(rows));
        const QList<SupportingTxCandidate> chosen = await(repository().searchTransactions(std::nullopt, u"x"_s));
        // At most fifteen candidates are kept, here ids 40 down to 26.
        QCOMPARE(chosen.size(), 15);
        QCOMPARE(chosen.first().id, 40);
        QCOMPARE(chosen.last().id, 26);
        // An amount of 0 counts as no amount. Ranked by distance to 0, the list would begin with
        // id 1 instead.
        QCOMPARE(idsOf(await(repository().searchTransactions(0, u"x"_s))), idsOf(chosen));
    }

    void purchaseCategoriesByNameWithoutCase()
    {
        // Sorting by character code would put the lower-case "achats" last and give 3, 1, 2. The
        // entry that is a bare text is skipped without failing the read, and data is used even
        // though categories is present too.
        m_harness.answerRaw(u"GET"_s, u"/purchase-categories/dropdown"_s,
            R"({"data":[{"id":1,"name":"Frais"},{"id":2,"name":"achats"},"x",{"id":3,"name":"Bureau"}],"categories":[{"id":9,"name":"A"}]})");
        QCOMPARE(idsOf(await(repository().purchaseCategories())), QList<qint64>({ 2, 3, 1 }));
        m_harness.backend().clearFaults();
        const QList<SupportingPurchaseCategory> served = await(repository().purchaseCategories());
        QVERIFY(!served.isEmpty());
        QVERIFY(std::is_sorted(served.cbegin(), served.cend(),
            [](const SupportingPurchaseCategory& a, const SupportingPurchaseCategory& b) { return a.name.toLower() < b.name.toLower(); }));
    }

    // ---- against the stand-in's data ----

    void theStudiosFeed()
    {
        const SupportingFeed feed = await(repository().feed({}, 1, 25, {}));
        QCOMPARE(idsOf(feed.documents), QList<qint64>({ 804, 803, 802, 801 }));
        QCOMPARE(feed.total, 4);
        QCOMPARE(feed.documents.first().links.size(), 1);
        QVERIFY(feed.documents.first().hasFile);
        QCOMPARE(idsOf(feed.accounts), QList<qint64>({ 901, 902 }));
        QCOMPARE(feed.pending.size(), 1);
        QCOMPARE(feed.stats.documentsCount, 4);
        QCOMPARE(feed.stats.documentsTotal, 1371.84);
        QCOMPARE(feed.stats.receivable, 1500.0);
        QCOMPARE(feed.stats.pendingCount, 1);

        const SupportingFeed insurance = await(repository().feed(u"insurance"_s, 1, 25, {}));
        QCOMPARE(idsOf(insurance.documents), QList<qint64>({ 803 }));
        QCOMPARE(insurance.documents.first().categoryLabel(), supportingCategoryLabel(u"insurance"_s));
        QCOMPARE(idsOf(await(repository().feed({}, 1, 25, u" parking "_s)).documents), QList<qint64>({ 802 }));
        // Four documents at three a page make two pages, and the second holds only the last one,
        // 801.
        const SupportingFeed second = await(repository().feed({}, 2, 3, {}));
        QCOMPARE(idsOf(second.documents), QList<qint64>({ 801 }));
        QCOMPARE(second.lastPage, 2);
        QCOMPARE(second.stats.documentsCount, 4); // the counters cover every document, not the page

        // The same call now returns only document 805, so the feed is bound to the selected shop.
        // The refusals below use 805 as a document the default shop cannot reach.
        m_harness.switchShop(2);
        QCOMPARE(idsOf(await(repository().feed({}, 1, 25, {})).documents), QList<qint64>({ 805 }));
    }

    void storeLinkAndDestroy()
    {
        const ApiAck stored = await(repository().store(12.5, "ticket", u"other"_s, u"Parking Namur Centre"_s, day(2026, 12, 14), u"parking decembre.jpg"_s,
            u"Parking — Imprimerie Hayoit"_s, {}, std::nullopt));
        QVERIFY(stored.success);
        // A missing id becomes 0 and fails the next check, instead of an empty optional being
        // read.
        const qint64 id = stored.id().value_or(0);
        // 805 is the highest document id seen in the two shops' feeds, so a greater one belongs to
        // a new document.
        QVERIFY(id > 805);
        SupportingFeed feed = await(repository().feed({}, 1, 25, u"Hayoit"_s));
        // The search text comes from the new document's label, and no other document matches it,
        // so the result is exactly this one.
        QCOMPARE(idsOf(feed.documents), QList<qint64>({ id }));
        QCOMPARE(feed.documents.first().amount, std::optional<double>(12.5));
        // The blank in the file name must arrive percent-encoded in the URL.
        QVERIFY(feed.documents.first().fileUrl->endsWith(u"parking%20decembre.jpg"_s));

        QVERIFY(await(repository().link(id, u"purchase"_s, 9009)).success);
        feed = await(repository().feed({}, 1, 25, u"Hayoit"_s));
        QCOMPARE(feed.documents.first().links.size(), 1);
        // The link shows the transaction's own amount, with its negative sign, not the 12.5 of the
        // document.
        QCOMPARE(feed.documents.first().links.first().amount, -889.35);

        QVERIFY(await(repository().destroy(id)).success);
        QVERIFY(await(repository().feed({}, 1, 25, u"Hayoit"_s)).documents.isEmpty());
    }

    void currentAccounts()
    {
        // Assigning the only pending line empties the pending list and is reflected in the
        // account's balance at the next read of the feed.
        QVERIFY(await(repository().assign(901, 9012)).success);
        SupportingFeed feed = await(repository().feed({}, 1, 25, {}));
        QVERIFY(feed.pending.isEmpty());
        QCOMPARE(feed.accounts.first().balance, 2000.0);
        // The line is no longer pending, so repeating the same assignment is refused with a code
        // the caller can tell apart from other 422 answers.
        const ApiException again = m_harness.failure(repository().assign(901, 9012));
        QCOMPARE(again.statusCode(), 422);
        QCOMPARE(again.code(), std::optional<QString>(u"not_pending"_s));

        const ApiAck created = await(repository().storeAccount(u"Fiduciaire Fontaine"_s, u"Compte courant fiduciaire"_s, {}));
        QVERIFY(created.success);
        feed = await(repository().feed({}, 1, 25, {}));
        QCOMPARE(feed.accounts.size(), 3);
        // Both words of the name begin with F, so FI shows that the first two letters are taken
        // here, not one letter from each word.
        QCOMPARE(feed.accounts.last().initials(), u"FI"_s);
        QVERIFY(await(repository().destroyAccount(*created.id())).success);
        // The account created above has no lines and can be removed, while 901 holds the line just
        // assigned and must be refused.
        const ApiException notEmpty = m_harness.failure(repository().destroyAccount(901));
        QCOMPARE(notEmpty.statusCode(), 422);
        QCOMPARE(notEmpty.code(), std::optional<QString>(u"account_not_empty"_s));
    }

    void refusals_data()
    {
        // The number selects the call in the switch of the test body, so rows and cases must be
        // changed together; 6 is handled by the default branch.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("status");
        QTest::newRow("a file without label") << 0 << 422;
        QTest::newRow("an empty file") << 1 << 422;
        QTest::newRow("a current-account link without account") << 2 << 422;
        QTest::newRow("a bank line of nobody") << 3 << 404;
        // Another shop's document answers 404, the same status as an unknown account or bank line,
        // and not a refusal of access.
        QTest::newRow("the other shop's document") << 4 << 404;
        QTest::newRow("an account without counterparty") << 5 << 422;
        QTest::newRow("an unknown account") << 6 << 404;
    }
    void refusals()
    {
        QFETCH(int, which);
        QFETCH(int, status);
        std::optional<ApiException> error;
        switch (which) {
        case 0:
            // The label is only blanks, which the backend must treat as no label.
            error = m_harness.failure(repository().store(1, "x", u"other"_s, {}, std::nullopt, u"x.pdf"_s, u"  "_s, {}, std::nullopt));
            break;
        case 1:
            error = m_harness.failure(repository().store(1, {}, u"other"_s, {}, std::nullopt, u"x.pdf"_s, u"Label"_s, {}, std::nullopt));
            break;
        case 2:
            // The account argument is left out, although this classification needs one; the same
            // call for a purchase is valid without it.
            error = m_harness.failure(repository().link(801, u"current_account"_s, 9012));
            break;
        case 3:
            error = m_harness.failure(repository().link(801, u"purchase"_s, 1));
            break;
        case 4:
            error = m_harness.failure(repository().destroy(805));
            break;
        case 5:
            error = m_harness.failure(repository().storeAccount(u" "_s, u"Compte"_s, {}));
            break;
        default:
            error = m_harness.failure(repository().assign(999, 9012));
            break;
        }
        QCOMPARE(error->statusCode(), status);
        // Each refusal must also carry a text, not just a status code.
        QVERIFY(!error->message().isEmpty());
    }
};

} // namespace tst_supporting_documents_repository_cases
using tst_supporting_documents_repository_cases::TstSupportingDocumentsRepository;

// Takes the bare class name, which the using declaration above brings out of the namespace. The
// moc file follows because a Q_OBJECT class defined in a .cpp needs its generated code included
// after the class.
ORVANTIS_TEST_MAIN(TstSupportingDocumentsRepository)

#include "tst_supporting_documents_repository.moc"
