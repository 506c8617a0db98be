/*
 * Drives the social contributions repository through a test backend and checks both directions:
 * the requests it sends and the records it builds from the answers. The request table lists calls
 * with the verb, path, query and body expected of them, and the base class template takes it as an
 * argument. The slots below await real calls, answered either by the backend's own data or by a
 * canned answer set just before for one path. Tests that write read the record again with show(),
 * since a write returns a mere acknowledgement. Years that belong to the backend's data go through
 * FixtureClock.
 */
#include "data/repositories/social_contributions_repository.h"

#include "fixture_clock.h"
#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_social_contributions_repository_cases {

namespace {

using R = SocialContributionsRepository;

QJsonObject parse(const QByteArray& json)
{
    // Text that is not a JSON object gives an empty object, with no error raised here.
    return QJsonDocument::fromJson(json).object();
}

/** The number of files of each instalment, in order. */
QList<qsizetype> fileCounts(const SocialContribution& contribution)
{
    // One entry per instalment, zeros included, so a comparison shows which instalment got the
    // files and not just how many there are.
    QList<qsizetype> out;
    for (const SocialInstallment& installment : contribution.installments)
        out.append(installment.files.size());
    return out;
}

// Each row gives a name, the call, then the verb, path, query and body it must produce. An empty
// pair of braces stands for no query or no body, so a blank search must send no q at all rather
// than an empty one.
QList<RequestCase<R>> requestCases()
{
    return {
        { "feed defaults", [](R& r) { run(r.feed()); }, u"GET"_s, u"/social-contributions"_s,
            { { u"sortOrder"_s, u"desc"_s }, { u"page"_s, u"1"_s }, { u"per_page"_s, u"20"_s } }, {} },
        { "feed blank texts dropped", [](R& r) { run(r.feed({ .search = u"  "_s, .status = u""_s, .type = u"\t"_s })); }, u"GET"_s, u"/social-contributions"_s,
            { { u"sortOrder"_s, u"desc"_s }, { u"page"_s, u"1"_s }, { u"per_page"_s, u"20"_s } }, {} },
        { "feed every key in order",
            [](R& r) {
                // Designated initializers must follow the declaration order of the members, so
                // this order is the filter's; the query below has its own. Texts are trimmed, and
                // ascending turns sortOrder from desc into asc. The sort key appears here because
                // a sort was given; the default feed sends sortOrder without it.
                run(r.feed({ .ascending = true,
                    .page = 2,
                    .perPage = 25,
                    .search = u" UCM "_s,
                    .sort = u"year"_s,
                    .status = u" active"_s,
                    .type = u"provisional "_s,
                    .year = 2026 }));
            },
            u"GET"_s, u"/social-contributions"_s,
            { { u"search"_s, u"UCM"_s }, { u"status"_s, u"active"_s }, { u"contribution_type"_s, u"provisional"_s }, { u"year"_s, u"2026"_s },
                { u"sort"_s, u"year"_s }, { u"sortOrder"_s, u"asc"_s }, { u"page"_s, u"2"_s }, { u"per_page"_s, u"25"_s } },
            {} },
        { "remove", [](R& r) { run(r.remove(7)); }, u"DELETE"_s, u"/social-contributions/7"_s, {}, {} },
        { "show", [](R& r) { run(r.show(1)); }, u"GET"_s, u"/social-contributions/1"_s, {}, {} },
        { "create cleaned",
            [](R& r) {
                // A null is dropped on creation, so description is absent from the body.
                // QJsonObject keeps its keys sorted, which is why total_amount comes before year
                // in the expected text.
                run(r.create(QJsonObject { { u"year"_s, 2027 }, { u"total_amount"_s, 3600 }, { u"description"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/social-contributions"_s, {}, R"({"total_amount":3600,"year":2027})" },
        { "update keeps nulls",
            [](R& r) {
                // Here the null has to stay, unlike in create: without the key, an emptied
                // description would look the same as one left alone.
                run(r.update(1, QJsonObject { { u"description"_s, QJsonValue() }, { u"name"_s, u"Provisoires 2026"_s } }));
            },
            u"PUT"_s, u"/social-contributions/1"_s, {}, R"({"description":null,"name":"Provisoires 2026"})" },
        { "files", [](R& r) { run(r.files(1)); }, u"GET"_s, u"/social-contributions/1/files"_s, {}, {} },
        { "deleteFile", [](R& r) { run(r.deleteFile(1, 71)); }, u"DELETE"_s, u"/social-contributions/1/files/71"_s, {}, {} },
        { "deleteInstallmentFile", [](R& r) { run(r.deleteInstallmentFile(5, 81)); }, u"DELETE"_s, u"/social-contributions/installments/5/files/81"_s, {}, {} },
        { "markPaid cleaned",
            [](R& r) {
                // The null payment type is dropped as in create. The path names the instalment
                // alone, without the contribution it belongs to.
                run(r.markPaid(8, QJsonObject { { u"amount_paid"_s, 878.1 }, { u"paid_date"_s, u"2026-12-15"_s }, { u"payment_type_id"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/social-contributions/installments/8/mark-paid"_s, {}, R"({"amount_paid":878.1,"paid_date":"2026-12-15"})" },
        { "linkTransaction", [](R& r) { run(r.linkTransaction(8, 9001)); }, u"POST"_s, u"/social-contributions/installments/8/link-transaction"_s, {},
            R"({"transaction_id":9001})" },
        { "unlinkTransaction", [](R& r) { run(r.unlinkTransaction(8)); }, u"DELETE"_s, u"/social-contributions/installments/8/unlink-transaction"_s, {}, {} },
        { "linkDocument", [](R& r) { run(r.linkDocument(8, 19)); }, u"POST"_s, u"/social-contributions/installments/8/link-document"_s, {},
            R"({"document_id":19})" },
        { "unlinkDocument", [](R& r) { run(r.unlinkDocument(8)); }, u"DELETE"_s, u"/social-contributions/installments/8/unlink-document"_s, {}, {} },
        { "searchTransactions blanks", [](R& r) { run(r.searchTransactions(u"   "_s)); }, u"GET"_s, u"/social-contributions/transactions/search"_s, {}, {} },
        { "searchTransactions trimmed", [](R& r) { run(r.searchTransactions(u" Lemaire "_s)); }, u"GET"_s, u"/social-contributions/transactions/search"_s,
            { { u"q"_s, u"Lemaire"_s } }, {} },
        { "searchDocuments blanks", [](R& r) { run(r.searchDocuments(u" \t "_s)); }, u"GET"_s, u"/social-contributions/documents/search"_s, {}, {} },
        { "searchDocuments trimmed", [](R& r) { run(r.searchDocuments(u"AT-26 "_s)); }, u"GET"_s, u"/social-contributions/documents/search"_s,
            { { u"q"_s, u"AT-26"_s } }, {} },
        { "createTransactionInline cleaned",
            [](R& r) {
                // The null reason is dropped here too, so amount and date are all that is sent.
                run(r.createTransactionInline(QJsonObject { { u"amount"_s, 878.1 }, { u"date"_s, u"2026-12-15"_s }, { u"reason"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/social-contributions/transactions/create-inline"_s, {}, R"({"amount":878.1,"date":"2026-12-15"})" },
        { "recap", [](R& r) { run(r.recap(2024)); }, u"GET"_s, u"/social-contributions/recap/2024"_s, {}, {} },
    };
}

} // namespace

/** The social contributions repository against the stand-in backend: the exact requests, the list, the detail's files, the writes. */
class TstSocialContributionsRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

private Q_SLOTS:
    // ---- the list ----

    void feedReadsTheBackend()
    {
        // No page is given, so the defaults of the request table apply, page 1 with 20 per page,
        // and both contributions of the year fit on it.
        const SocialContributionsFeed year = await(repository().feed({ .year = FixtureClock::year(2026) }));
        QCOMPARE(year.contributions.size(), 2);
        QCOMPARE(year.contributions.first().reference, FixtureClock::years(u"CS-2026-002"_s)); // newest first
        QCOMPARE(year.total, 2);
        QCOMPARE(year.lastPage, 1);
        QCOMPARE(year.stats.activeCount, 1);
        QCOMPARE(year.stats.remaining, 878.1);
        QCOMPARE(year.stats.paidThisYear, 3276.48);

        // Three contributions at two per page make two pages, and the second holds the one left
        // over. Sorted by ascending year, that one is from the latest year.
        const SocialContributionsFeed paged = await(repository().feed({ .ascending = true, .page = 2, .perPage = 2, .sort = u"year"_s }));
        QCOMPARE(paged.contributions.size(), 1);
        QCOMPARE(paged.currentPage, 2);
        QCOMPARE(paged.perPage, 2);
        QCOMPARE(paged.total, 3);
        QCOMPARE(paged.lastPage, 2);
        QCOMPARE(paged.contributions.first().year, std::optional<qint64>(FixtureClock::year(2026)));
    }

    void feedWithoutMetaOrStats()
    {
        // A list of one page without the backend's counters: they are counted here.
        const qint64 thisYear = QDate::currentDate().year();
        // Three rows that the counters must treat differently: an active one of this year, a
        // completed one of last year and a cancelled one of this year. The instalments are due in
        // 2000, so they are past whatever day the test runs; the years follow the current date
        // because the counters do.
        const QJsonArray rows {
            QJsonObject { { u"id"_s, 1 }, { u"year"_s, thisYear }, { u"status"_s, u"active"_s }, { u"total_amount"_s, 1000 },
                { u"installments"_s,
                    QJsonArray { QJsonObject { { u"id"_s, 1 }, { u"installment_number"_s, 1 }, { u"amount"_s, 500 }, { u"amount_paid"_s, 500 },
                                     { u"status"_s, u"paid"_s }, { u"due_date"_s, u"2000-03-31"_s } },
                        QJsonObject { { u"id"_s, 2 }, { u"installment_number"_s, 2 }, { u"amount"_s, 500 }, { u"amount_paid"_s, 0 },
                            { u"status"_s, u"pending"_s }, { u"due_date"_s, u"2000-06-30"_s } } } } },
            QJsonObject { { u"id"_s, 2 }, { u"year"_s, thisYear - 1 }, { u"status"_s, u"completed"_s }, { u"total_amount"_s, 800 }, { u"total_paid"_s, 800 } },
            QJsonObject { { u"id"_s, 3 }, { u"year"_s, thisYear }, { u"status"_s, u"cancelled"_s }, { u"total_amount"_s, 300 }, { u"total_paid"_s, 100 } },
        };
        // The list comes under contributions, with neither meta nor stats, so the paging and the
        // counters have to be worked out from the request and the rows.
        m_harness.answerWith(u"GET"_s, u"/social-contributions"_s, QJsonObject { { u"contributions"_s, rows } });
        const SocialContributionsFeed feed = await(repository().feed({ .page = 2, .perPage = 25 }));
        QCOMPARE(feed.contributions.size(), 3);
        // Page and page size fall back to the ones asked for. The total is the number of rows
        // received and the last page is 1, even though page 2 was requested.
        QCOMPARE(feed.currentPage, 2);
        QCOMPARE(feed.perPage, 25);
        QCOMPARE(feed.total, 3);
        QCOMPARE(feed.lastPage, 1);
        QCOMPARE(feed.stats.activeCount, 1);
        // 500 from the paid instalment of the first row plus 100 of the cancelled one, which
        // counts because it is of this year. The 800 paid last year stay out.
        QCOMPARE(feed.stats.paidThisYear, 600.0);
        // The active contribution alone: 1000 - 500. The 200 left on the cancelled one are not
        // expected any more.
        QCOMPARE(feed.stats.remaining, 500.0);
        // The second instalment of the active row: pending and long past its date. The first has
        // an old date too, but it is paid.
        QCOMPARE(feed.stats.overdueCount, 1);
        QCOMPARE(feed.stats.year, std::optional<qint64>(thisYear));
    }

    void feedCountsEveryPageWithoutStats()
    {
        // The same page answers every request: page 1 of 2 read, page 2 fetched for the counters.
        const QJsonObject row { { u"id"_s, 1 }, { u"year"_s, QDate::currentDate().year() }, { u"status"_s, u"active"_s }, { u"total_amount"_s, 1000 } };
        // The meta block announces two pages of one row and there are no stats, which makes the
        // repository go and get the other page before it can count.
        m_harness.answerWith(u"GET"_s, u"/social-contributions"_s,
            QJsonObject { { u"data"_s, QJsonArray { row } },
                { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"per_page"_s, 1 }, { u"total"_s, 2 }, { u"last_page"_s, 2 } } } });
        // Forgets earlier requests, so that the pages collected below come from this feed alone.
        m_harness.backend().clearRequests();
        const SocialContributionsFeed feed = await(repository().feed({ .page = 1, .perPage = 1 }));
        // The page fetched for the counters is not added to the list: the caller gets the one row
        // of the page asked for.
        QCOMPARE(feed.contributions.size(), 1);
        // The same active row came back twice, once per page, and is counted twice. A count of 1
        // would mean that the second page was left out.
        QCOMPARE(feed.stats.activeCount, 2);
        QStringList pages;
        for (const RecordedRequest& request : m_harness.backend().requests())
            pages.append(request.queryValue(u"page"));
        // Page 1 is not requested again for the counters: one request per page, in order.
        QCOMPARE(pages, QStringList({ u"1"_s, u"2"_s }));
    }

    void feedAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<qint64>("activeCount");
        // One active row would give a count of 1, so the 9 shows that the stats sent were used. Id
        // 4 rather than 5 shows that data was read.
        QTest::newRow("data wins over contributions, stats object wins over rows")
            << QByteArray(R"({"data":[{"id":4,"status":"active"}],"contributions":[{"id":5}],"stats":{"active_count":9,"remaining":12.5}})")
            << QList<qint64> { 4 } << qint64(9);
        // The rows may sit one level deeper, in a data block of their own. Stats sent as an array
        // are not an object and count as missing, so the single active row is counted: 1.
        QTest::newRow("paged data block") << QByteArray(R"({"data":{"data":[{"id":6,"status":"active"}],"total":1},"stats":[]})") << QList<qint64> { 6 }
                                          << qint64(1);
        // An answer with no list at all is an empty feed and not an error.
        QTest::newRow("nothing") << QByteArray(R"({"message":"ok"})") << QList<qint64> {} << qint64(0);
    }
    void feedAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, ids);
        QFETCH(qint64, activeCount);
        m_harness.answerRaw(u"GET"_s, u"/social-contributions"_s, answer);
        const SocialContributionsFeed feed = await(repository().feed());
        QList<qint64> read;
        for (const SocialContribution& contribution : feed.contributions)
            read.append(contribution.id);
        QCOMPARE(read, ids);
        QCOMPARE(feed.stats.activeCount, activeCount);
    }

    // ---- one contribution ----

    void showMergesFilesSentBeside_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qsizetype>>("files");
        // Left without its closing brace on purpose: the rows below add it when they put the text
        // together. Neither instalment, 5 or 6, has files of its own here.
        const QByteArray bare = R"({"id":3,"reference":"CS-3","installments":[{"id":5,"installment_number":1},{"id":6,"installment_number":2}])";
        // The files beside are keyed by instalment id, written as text. Key 5 belongs to the first
        // instalment, hence one file there and none on the second.
        QTest::newRow("under data, files under installment_files")
            << QByteArray(R"({"data":)" + bare + R"(},"installment_files":{"5":[{"id":81,"file_name":"preuve.pdf"}]}})") << QList<qsizetype> { 1, 0 };
        // With both spellings present, installmentFiles is taken and the other is not merged in.
        // Instalment 6 gets its two files, and the file listed for 5 under installment_files is
        // left out.
        QTest::newRow("under contribution, installmentFiles first") << QByteArray(R"({"contribution":)" + bare
            + R"(},"installmentFiles":{"6":[{"id":82,"file_name":"a.pdf"},{"id":83,"file_name":"b.pdf"}]},"installment_files":{"5":[{"id":81}]}})")
                                                                    << QList<qsizetype> { 0, 2 };
        // The answer itself is the contribution, with no wrapper, and the files are one of its own
        // keys.
        QTest::newRow("at the top level, files beside it")
            << QByteArray(R"({"id":3,"reference":"CS-3","installments":[{"id":5,"installment_number":1},{"id":6,"installment_number":2}],)"
                          R"("installmentFiles":{"5":[{"id":81,"file_name":"preuve.pdf"}]}})")
            << QList<qsizetype> { 1, 0 };
        // The preferred key counts only if it holds an object. An empty array there doesn't hide
        // the files sent under installment_files.
        QTest::newRow("installmentFiles not an object, installment_files taken")
            << QByteArray(R"({"data":)" + bare + R"(},"installmentFiles":[],"installment_files":{"6":[{"id":84,"file_name":"c.pdf"}]}})")
            << QList<qsizetype> { 0, 1 };
        // The choice is made for the whole contribution: because instalment 5 has a file of its
        // own, the one sent beside for instalment 6 is ignored as well. Merging one by one would
        // give 1 and 1.
        QTest::newRow("own files win, the ones beside ignored")
            << QByteArray(R"({"data":{"id":3,"reference":"CS-3","installments":[{"id":5,"installment_number":1,"files":[{"id":80,"file_name":"own.pdf"}]},)"
                          R"({"id":6,"installment_number":2}]},"installmentFiles":{"6":[{"id":82,"file_name":"a.pdf"}]}})")
            << QList<qsizetype> { 1, 0 };
        QTest::newRow("no files beside") << QByteArray(R"({"data":)" + bare + R"(}})") << QList<qsizetype> { 0, 0 };
    }
    void showMergesFilesSentBeside()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qsizetype>, files);
        m_harness.answerRaw(u"GET"_s, u"/social-contributions/3"_s, answer);
        const SocialContribution contribution = await(repository().show(3));
        QCOMPARE(contribution.id, 3);
        QCOMPARE(contribution.reference, u"CS-3"_s);
        QCOMPARE(fileCounts(contribution), files);
    }

    void readDetailKeepsTheRest()
    {
        // readDetail() is static and takes the parsed answer, so the merge is checked without a
        // request. Filling in the files must leave the instalment's amounts and status, and the
        // contribution's total, as they were read.
        const SocialContribution merged = SocialContributionsRepository::readDetail(
            parse(R"({"data":{"id":3,"total_amount":900,"installments":[{"id":17,"installment_number":1,"amount":900,"amount_paid":300,"status":"partial"}]},)"
                  R"("installmentFiles":{"17":[{"id":1,"file_name":"virement.png"}]}})"));
        QCOMPARE(merged.installments.size(), 1);
        const SocialInstallment& installment = merged.installments.first();
        QCOMPARE(installment.amountPaid, 300.0);
        QCOMPARE(installment.status, u"partial"_s);
        QCOMPARE(installment.files.first().fileName, u"virement.png"_s);
        // The file comes with an id and a name and no type, so being an image has to follow from
        // the name.
        QVERIFY(installment.files.first().isImage());
        QCOMPARE(merged.totalAmount, 900.0);

        // A contribution without instalments comes through the merge unchanged.
        const SocialContribution empty = SocialContributionsRepository::readDetail(parse(R"({"data":{"id":4,"reference":"CS-4"},"installmentFiles":{}})"));
        QCOMPARE(empty.id, 4);
        QVERIFY(empty.installments.isEmpty());
    }

    void showReadsTheBackend()
    {
        const SocialContribution contribution = await(repository().show(1));
        QCOMPARE(contribution.name, std::optional<QString>(FixtureClock::years(u"Cotisations provisoires 2026"_s)));
        QCOMPARE(contribution.installments.size(), 4);
        // The backend's own answer puts the proof of payment on the first of the four instalments.
        QCOMPARE(fileCounts(contribution), (QList<qsizetype> { 1, 0, 0, 0 }));
        QCOMPARE(contribution.installments.first().files.first().fileName, u"preuve-paiement-T1.pdf"_s);
        QCOMPARE(contribution.files.size(), 1);
        QCOMPARE(contribution.totalPaid(), 2634.3);
        QCOMPARE(contribution.enterpriseCounter->name, u"Caisse d'assurances sociales UCM"_s);

        // failure() hands back the exception of a call that is expected to fail. An unknown id
        // must surface as one, with the backend's status and message, and not as an empty
        // contribution.
        const ApiException missing = m_harness.failure(repository().show(999));
        QCOMPARE(missing.statusCode(), 404);
        QCOMPARE(missing.message(), u"Cotisation introuvable."_s);
    }

    // ---- writes ----

    void createPayLinkAndDelete()
    {
        // The steps build on each other: create, pay, attach, detach, edit, delete. The null
        // description is dropped before sending, and the backend makes four instalments out of the
        // count.
        const ApiAck created = await(repository().create(QJsonObject { { u"year"_s, 2027 }, { u"total_amount"_s, 3600 }, { u"name"_s, u"Provisoires 2027"_s },
            { u"installments_count"_s, 4 }, { u"description"_s, QJsonValue() } }));
        QVERIFY(created.success);
        // The acknowledgement may come without an id; 0 then stands for none, and the show() below
        // would be made with it.
        const qint64 id = created.id().value_or(0);
        SocialContribution contribution = await(repository().show(id));
        QCOMPARE(contribution.installments.size(), 4);
        // The four instalments span the year asked for, so the last falls due on its last day.
        QCOMPARE(contribution.installments.last().dueDate->date(), QDate(2027, 12, 31));
        const qint64 first = contribution.installments.first().id;

        // 900 is a quarter of 3600, the whole instalment, which is why its status reads paid
        // further down.
        QVERIFY(await(repository().markPaid(first, QJsonObject { { u"amount_paid"_s, 900 }, { u"paid_date"_s, u"2027-03-20"_s } })).success);
        QVERIFY(await(repository().linkTransaction(first, 9001)).success);
        QVERIFY(await(repository().linkDocument(first, 19)).success);
        QVERIFY(await(repository().uploadInstallmentFile(first, QByteArray("PNG"), u"preuve T1.png"_s)).success);
        // Taken right after the upload: the next call would replace it as the last request.
        const RecordedRequest upload = m_harness.lastRequest();
        QCOMPARE(upload.parts.size(), 1);
        QCOMPARE(upload.parts.first().name, u"file"_s);
        QCOMPARE(upload.parts.first().fileName, u"preuve T1.png"_s);

        // The acknowledgements don't carry the new state, so the contribution is read again to see
        // the payment, both links and the file together.
        contribution = await(repository().show(id));
        // A copy rather than a reference, since contribution is assigned again further down and
        // its list of instalments replaced.
        const SocialInstallment paid = contribution.installments.first();
        QCOMPARE(paid.status, u"paid"_s);
        QCOMPARE(paid.transactionId, std::optional<qint64>(9001));
        QCOMPARE(paid.document->label(), u"AT-26-104533"_s);
        QCOMPARE(paid.files.size(), 1);
        QCOMPARE(contribution.totalPaid(), 900.0);

        // The file id is known only from the contribution just read, so this has to come after
        // that show(). The detaching calls then undo the attachments one at a time.
        QVERIFY(await(repository().deleteInstallmentFile(first, paid.files.first().id)).success);
        QVERIFY(await(repository().unlinkTransaction(first)).success);
        QVERIFY(await(repository().unlinkDocument(first)).success);
        contribution = await(repository().show(id));
        // All three attachments must be gone while the instalment itself remains.
        QVERIFY(contribution.installments.first().files.isEmpty());
        QVERIFY(!contribution.installments.first().transactionId.has_value());
        QVERIFY(!contribution.installments.first().document.has_value());

        // Sends the single field that changes; show() then confirms it was stored.
        QVERIFY(await(repository().update(id, QJsonObject { { u"description"_s, u"Revenus estimés"_s } })).success);
        QCOMPARE(await(repository().show(id)).description, std::optional<QString>(u"Revenus estimés"_s));

        const ApiAck removed = await(repository().remove(id));
        QVERIFY(removed.success);
        QCOMPARE(removed.message, u"Cotisation supprimée."_s);
        // The deletion is confirmed by reading: the id that worked a moment ago now gives a 404.
        QCOMPARE(m_harness.failure(repository().show(id)).statusCode(), 404);
    }

    void contributionFiles()
    {
        // Spaces, parentheses and an accent in the name must survive the upload unchanged, as the
        // comparison below checks.
        QVERIFY(await(repository().uploadFile(1, QByteArray("%PDF"), u"avis 2026 (rectifié).pdf"_s)).success);
        QList<AttachedFile> files = await(repository().files(1));
        // The contribution already had one file, so the new one makes two and is listed last.
        // Deleting by that last id leaves the first in place.
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.last().fileName, u"avis 2026 (rectifié).pdf"_s);
        QVERIFY(await(repository().deleteFile(1, files.last().id)).success);
        files = await(repository().files(1));
        QCOMPARE(files.size(), 1);
    }

    void writeFailures()
    {
        // An instalment already paid is refused even with an empty body. The code lets a caller
        // tell this refusal from other 422 answers without reading the message.
        const ApiException paidTwice = m_harness.failure(repository().markPaid(5, {}));
        QCOMPARE(paidTwice.statusCode(), 422);
        QCOMPARE(paidTwice.code(), std::optional<QString>(u"installment_already_paid"_s));

        // The instalment in the path exists and the transaction in the body doesn't, which is a
        // 422 on the data sent rather than a 404 on the path.
        const ApiException unknownTransaction = m_harness.failure(repository().linkTransaction(8, 424242));
        QCOMPARE(unknownTransaction.statusCode(), 422);
        QCOMPARE(unknownTransaction.message(), u"La transaction est introuvable."_s);

        // A total of 0 is sent as given, and it is the backend that refuses it.
        const ApiException invalid = m_harness.failure(repository().create(QJsonObject { { u"year"_s, 2026 }, { u"total_amount"_s, 0 } }));
        QCOMPARE(invalid.statusCode(), 422);
    }

    // ---- searches and recap ----

    void searchesAndInlineTransaction()
    {
        // The blanks around the text are trimmed before it is sent, as the request table shows.
        const QList<SocialTransactionOption> transactions = await(repository().searchTransactions(u" lemaire "_s));
        QVERIFY(!transactions.isEmpty());
        QCOMPARE(transactions.first().id, 9001);
        QCOMPARE(transactions.first().reason, u"FAC-2026-001"_s);

        const QList<SocialDocumentOption> documents = await(repository().searchDocuments(u"AT-26"_s));
        QCOMPARE(documents.size(), 2);
        QCOMPARE(documents.first().reference, u"AT-26-104533"_s);
        // With no text no q is sent, and the list is not narrowed: it must be longer than the two
        // documents found above.
        QVERIFY(await(repository().searchDocuments(QString())).size() > documents.size());

        // Giving the instalment makes one call do two things: create the transaction and link it
        // to instalment 8, which the last check of this test confirms.
        const ApiAck created = await(repository().createTransactionInline(
            QJsonObject { { u"amount"_s, 878.1 }, { u"date"_s, u"2026-12-15"_s }, { u"reason"_s, u"Cotisations T4 2026"_s }, { u"installment_id"_s, 8 } }));
        QVERIFY(created.success);
        const QList<SocialTransactionOption> inline_ = await(repository().searchTransactions(u"T4 2026"_s));
        QCOMPARE(inline_.size(), 1);
        QCOMPARE(inline_.first().amount, 878.1); // a debit, offered with its absolute value
        // Instalment 8 is the last one of contribution 1. Both sides are optional ids, and they
        // must be the same one.
        QCOMPARE(await(repository().show(1)).installments.last().transactionId, created.id());
    }

    void recapOfAYear()
    {
        const SocialContributionRecap recap = await(repository().recap(FixtureClock::year(2026)));
        QCOMPARE(recap.contributions.size(), 2);
        // The three totals agree with each other: 3276.48 paid and 878.10 remaining make 4154.58.
        // The paid and remaining amounts are also those of the feed's counters for the same year.
        QCOMPARE(recap.totalAmount, 4154.58);
        QCOMPARE(recap.totalPaid, 3276.48);
        QCOMPARE(recap.totalRemaining, 878.1);
        // A year with no contributions gives an empty recap instead of an error.
        QVERIFY(await(repository().recap(2019)).contributions.isEmpty());
    }
};

} // namespace tst_social_contributions_repository_cases
using tst_social_contributions_repository_cases::TstSocialContributionsRepository;

ORVANTIS_TEST_MAIN_CORE(TstSocialContributionsRepository)
#include "tst_social_contributions_repository.moc"
