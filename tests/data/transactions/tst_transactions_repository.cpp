#include "data/repositories/transactions_repository.h"

#include "fixture_clock.h"
#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_transactions_repository_cases {

namespace {

using R = TransactionsRepository;

QList<RequestCase<R>> requestCases()
{
    // Body texts list their keys alphabetically because QJsonObject keeps them sorted. Options
    // left unset or empty add no key, but spaces are treated differently: list() sends them as
    // they are, while exportPdfByEmail() trims, so " Lemaire " becomes "Lemaire" and a search of
    // spaces leaves an empty object.
    return {
        { "list without arguments", [](R& r) { run(r.list()); }, u"GET"_s, u"/transactions"_s, {}, {} },
        { "list with every filter",
            [](R& r) { run(r.list({ .page = 2, .perPage = 50, .from = day(2024, 3, 1), .to = day(2024, 3, 31), .paymentTypeId = 3, .search = u"FAC"_s })); },
            u"GET"_s, u"/transactions"_s,
            { { u"page"_s, u"2"_s }, { u"per_page"_s, u"50"_s }, { u"from"_s, u"2024-03-01"_s }, { u"to"_s, u"2024-03-31"_s }, { u"payment_type_id"_s, u"3"_s },
                { u"search"_s, u"FAC"_s } },
            {} },
        { "list with an empty search sends none", [](R& r) { run(r.list({ .search = u""_s })); }, u"GET"_s, u"/transactions"_s, {}, {} },
        { "list sends a search of spaces unchanged", [](R& r) { run(r.list({ .search = u"  "_s })); }, u"GET"_s, u"/transactions"_s,
            { { u"search"_s, u"  "_s } }, {} },
        { "extra overrides per_page in place and adds its keys in order",
            [](R& r) {
                // The named option puts per_page=100 first; the extra entry then changes that
                // value to 25 without moving it, and source and start_date follow in the order
                // given.
                run(r.list(
                    { .perPage = 100, .extra = ApiQuery { { u"source"_s, u"cash_receipt"_s }, { u"per_page"_s, 25 }, { u"start_date"_s, u"2026-10-01"_s } } }));
            },
            u"GET"_s, u"/transactions"_s, { { u"per_page"_s, u"25"_s }, { u"source"_s, u"cash_receipt"_s }, { u"start_date"_s, u"2026-10-01"_s } }, {} },
        { "a null extra entry removes the key",
            [](R& r) {
                // An invalid QVariant takes page=3 out again, so no query at all is left.
                run(r.list({ .page = 3, .extra = ApiQuery { { u"page"_s, QVariant() } } }));
            },
            u"GET"_s, u"/transactions"_s, {}, {} },
        { "meta asks for one row", [](R& r) { run(r.meta()); }, u"GET"_s, u"/transactions"_s, { { u"per_page"_s, u"1"_s } }, {} },
        { "create with every entry", [](R& r) { run(r.create(23.4, u"out"_s, day(2026, 12, 14), {}, 1, u"Timbres"_s)); }, u"POST"_s, u"/transactions"_s, {},
            R"({"amount_paid":23.4,"cash_direction":"out","date":"2026-12-14","payment_type_id":1,"reason":"Timbres"})" },
        { "create with an empty reason and no payment type", [](R& r) { run(r.create(10, u"in"_s, day(2026, 12, 14), {}, std::nullopt, u""_s)); }, u"POST"_s,
            u"/transactions"_s, {}, R"({"amount_paid":10,"cash_direction":"in","date":"2026-12-14"})" },
        { "create: an extra entry replaces a base entry",
            [](R& r) {
                // The extra date of 1 December wins over the argument's 14 December, source is
                // added, and the missing direction leaves out cash_direction.
                run(r.create(10, std::nullopt, day(2026, 12, 14), QJsonObject { { u"date"_s, u"2026-12-01"_s }, { u"source"_s, u"cash_receipt"_s } }, 1));
            },
            u"POST"_s, u"/transactions"_s, {}, R"({"amount_paid":10,"date":"2026-12-01","payment_type_id":1,"source":"cash_receipt"})" },
        { "setNote", [](R& r) { run(r.setNote(5001, u"Payé en deux virements"_s)); }, u"POST"_s, u"/transactions/5001/note"_s, {},
            R"({"note":"Payé en deux virements"})" },
        { "remove", [](R& r) { run(r.remove(5102)); }, u"DELETE"_s, u"/transactions/5102"_s, {}, {} },
        { "exportPdfByEmail with everything", [](R& r) { run(r.exportPdfByEmail(day(2026, 10, 1), day(2026, 12, 31), u" Lemaire "_s, 2)); }, u"POST"_s,
            u"/transactions/export-pdf-email"_s, {}, R"({"end_date":"2026-12-31","payment_type":2,"search":"Lemaire","start_date":"2026-10-01"})" },
        { "exportPdfByEmail with a search of spaces", [](R& r) { run(r.exportPdfByEmail(std::nullopt, std::nullopt, u"   "_s)); }, u"POST"_s,
            u"/transactions/export-pdf-email"_s, {}, "{}" },
    };
}

// Keeps the order of the rows, so comparing its result checks the sorting as well as the
// selection.
QList<qint64> idsOf(const QList<Transaction>& transactions)
{
    QList<qint64> out;
    for (const Transaction& transaction : transactions)
        out.append(transaction.id);
    return out;
}

} // namespace

/** The transactions repository against the stand-in backend: the exact requests, the answers read back, the failures. */
class TstTransactionsRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

private Q_SLOTS:
    void keysKeepTheirOrder()
    {
        run(repository().list({ .page = 1, .perPage = 10, .from = day(2026, 10, 1), .search = u"x"_s }));
        // Compares the query text as sent. The order follows the options, not the alphabet, and
        // the unset end date and payment type leave no empty entries.
        QCOMPARE(m_harness.lastRequest().rawQuery, u"page=1&per_page=10&from=2026-10-01&search=x"_s);
    }

    void rowsComeFromDataThenTransactions_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("ids");
        // With both lists present, data wins and id 9 is not read; the string "x" is no object and
        // is skipped.
        QTest::newRow("data first") << QByteArray(R"({"data":[{"id":1},"x",{"id":2}],"transactions":[{"id":9}]})") << QList<qint64> { 1, 2 };
        QTest::newRow("transactions") << QByteArray(R"({"transactions":[{"id":3}],"meta":{"total":1}})") << QList<qint64> { 3 };
        QTest::newRow("paged data") << QByteArray(R"({"data":{"data":[{"id":4}],"total":1}})") << QList<qint64> { 4 };
        QTest::newRow("nothing") << QByteArray(R"({"message":"ok"})") << QList<qint64> {};
    }
    void rowsComeFromDataThenTransactions()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, ids);
        m_harness.answerRaw(u"GET"_s, u"/transactions"_s, answer);
        QCOMPARE(idsOf(await(repository().list()).items), ids);
    }

    void unreadableListIsAFailure()
    {
        // Not JSON at all: list() has to throw here, or a broken answer would pass for a shop
        // without transactions.
        m_harness.answerRaw(u"GET"_s, u"/transactions"_s, "<html>");
        QVERIFY_THROWS_EXCEPTION(ApiException, await(repository().list()));
    }

    void metaReadsOnlyTheMetaBlock()
    {
        // The outer total and cash_balance are decoys that meta() must ignore. The balance inside
        // is text with a decimal comma and has to come out as 12.5.
        m_harness.answerRaw(u"GET"_s, u"/transactions"_s, R"({"total":99,"cash_balance":5,"meta":{"total":7,"cash_balance":"12,5","last_page":7}})");
        const TransactionsMeta meta = await(repository().meta());
        QCOMPARE(meta.total, 7);
        QCOMPARE(meta.cashBalance, 12.5);
        // With no meta block the total is 0; the outer 99 does not stand in for it.
        m_harness.answerRaw(u"GET"_s, u"/transactions"_s, R"({"total":99,"data":[]})");
        QCOMPARE(await(repository().meta()).total, 0);
    }

    // ---- against the stand-in's data ----

    void theShopsTransactionsWithTheirDocuments()
    {
        // A page of 100 is larger than the data, so the items and the total can be compared with
        // the same number.
        const Paginated<Transaction> page = await(repository().list({ .perPage = 100 }));
        // The twelve payments of shop 1's documents and its five movements entered by hand or brought by the bank.
        QCOMPARE(page.total, 17);
        QCOMPARE(page.items.size(), 17);
        // Newest first: the bank's fee of 1 December moves into the clock's month, the counter sale of the 12th stays.
        QCOMPARE(page.items.first().id, FixtureClock::dayOfMonth(QDate(2026, 12, 1)) > QDate(2026, 12, 12) ? 5104 : 5105);
        const auto found = std::find_if(page.items.cbegin(), page.items.cend(), [](const Transaction& t) { return t.id == 5001; });
        QVERIFY(found != page.items.cend());
        QCOMPARE(found->documentNumber, std::optional<QString>(u"FAC-2026-001"_s));
        QCOMPARE(found->customerName, std::optional<QString>(u"Boulangerie Lemaire"_s));
        QCOMPARE(found->amountPaid, 2480.5);
        QCOMPARE(found->paymentType->name, u"Virement bancaire"_s);

        const TransactionsMeta meta = TransactionsMeta::fromJson(page.raw.value(u"meta"_s).toObject());
        QCOMPARE(meta.total, 17);
        QCOMPARE(meta.cashBalance, 471.6); // 300 of FAC-2026-006, 150 + 45 in, 23.40 out
        QCOMPARE(meta.bankBalanceTotal, std::optional<double>(18432.57));
        // meta() asks for one row a page, so 17 transactions make 17 pages.
        QCOMPARE(await(repository().meta()).lastPage, 17);
    }

    void filters_data()
    {
        // Picks the branch in filters(), so the numbers here and there have to stay in step; 4
        // lands in the default branch.
        QTest::addColumn<int>("which");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("October by range") << 0 << QList<qint64> { 5102, 5008, 5003, 5004, 5011, 5002 };
        QTest::newRow("cash receipts") << 1 << QList<qint64> { 5105 };
        QTest::newRow("one customer, 500 a page") << 2 << QList<qint64> { 5007, 5003 };
        QTest::newRow("search in the reason") << 3 << QList<qint64> { 5103 };
        QTest::newRow("by means of payment") << 4 << QList<qint64> { 5105, 5005, 5102, 5101 };
    }
    void filters()
    {
        QFETCH(int, which);
        QFETCH(QList<qint64>, ids);
        // Each branch names just the fields it tests; the others keep their defaults and so add no
        // filter of their own.
        TransactionListOptions options;
        switch (which) {
        case 0:
            options = { .from = day(2026, 10, 1), .to = day(2026, 10, 31) };
            break;
        case 1:
            options = { .extra = ApiQuery { { u"source"_s, u"cash_receipt"_s } } };
            break;
        case 2:
            options = { .perPage = 500, .extra = ApiQuery { { u"customer_id"_s, 102 } } };
            break;
        case 3:
            options = { .search = u"TVA"_s };
            break;
        default:
            options = { .paymentTypeId = 1 };
            break;
        }
        QCOMPARE(idsOf(await(repository().list(options)).items), ids);
    }

    void pages()
    {
        // 17 transactions at 5 a page make pages of 5, 5, 5 and 2: the second is full, the fourth
        // is the last, and more follow.
        const Paginated<Transaction> second = await(repository().list({ .page = 2, .perPage = 5 }));
        QCOMPARE(second.items.size(), 5);
        QCOMPARE(second.page, 2);
        QCOMPARE(second.lastPage, 4);
        QVERIFY(second.hasMore);
    }

    void otherShop()
    {
        m_harness.switchShop(2);
        const Paginated<Transaction> page = await(repository().list({ .perPage = 100 }));
        QCOMPARE(page.total, 11);
        for (const Transaction& transaction : page.items)
            QVERIFY2(transaction.id >= 5013, qPrintable(QString::number(transaction.id)));
        // 5001 belongs to shop 1. Seen from shop 2 it is answered like a transaction that does not
        // exist, with 404 rather than 403.
        QCOMPARE(m_harness.failure(repository().setNote(5001, u"x"_s)).statusCode(), 404);
    }

    void createNoteAndDelete()
    {
        // One transaction is created, annotated and deleted through the id in this
        // acknowledgement, so the steps depend on their order.
        const ApiAck created = await(repository().create(12.5, u"out"_s, day(2026, 12, 15), {}, 1, u"Café client"_s));
        QVERIFY(created.success);
        QVERIFY(created.id().has_value());
        const Paginated<Transaction> cash = await(repository().list({ .search = u"Café"_s }));
        QCOMPARE(cash.items.size(), 1);
        // Sent as a positive 12.5; the direction "out" gives the minus sign.
        QCOMPARE(cash.items.first().signedAmount(), -12.5);

        QVERIFY(await(repository().setNote(*created.id(), u"Rendez-vous Cabinet Mertens"_s)).success);
        QCOMPARE(await(repository().list({ .search = u"Mertens"_s })).items.size(), 2); // the note is searched too, beside the customer's name

        QVERIFY(await(repository().remove(*created.id())).success);
        // The same search found exactly one row after the creation, so an empty result shows that
        // the deletion took effect.
        QVERIFY(await(repository().list({ .search = u"Café"_s })).items.isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        // An empty code in this table means that the error carries none; failures() turns a
        // missing code into an empty string before comparing.
        QTest::newRow("a document's payment is deleted from its document") << 0 << 403 << u"transaction_linked_to_document"_s;
        QTest::newRow("no such transaction") << 1 << 404 << QString();
        QTest::newRow("an amount of zero") << 2 << 422 << QString();
        QTest::newRow("an unknown means of payment") << 3 << 422 << QString();
        QTest::newRow("an export ending before it starts") << 4 << 422 << QString();
    }
    void failures()
    {
        QFETCH(int, which);
        QFETCH(int, status);
        QFETCH(QString, code);
        // Each branch fills it, the default one too, so it holds a value when it is read below the
        // switch.
        std::optional<ApiException> error;
        switch (which) {
        case 0:
            error = m_harness.failure(repository().remove(5001));
            break;
        case 1:
            // 404 is here an id without a transaction; the expected status just happens to be the
            // same number.
            error = m_harness.failure(repository().remove(404));
            break;
        case 2:
            error = m_harness.failure(repository().create(0, u"in"_s, day(2026, 12, 15)));
            break;
        case 3:
            error = m_harness.failure(repository().create(5, u"in"_s, day(2026, 12, 15), {}, 99));
            break;
        default:
            error = m_harness.failure(repository().exportPdfByEmail(day(2026, 12, 31), day(2026, 12, 1), {}));
            break;
        }
        QCOMPARE(error->statusCode(), status);
        QCOMPARE(error->code().value_or(QString()), code);
        QVERIFY(!error->message().isEmpty());
    }

    void exportAcknowledges()
    {
        const ApiAck ack = await(repository().exportPdfByEmail(day(2026, 10, 1), day(2026, 12, 31), u"Lemaire"_s));
        QVERIFY(ack.success);
        // The call names no recipient, so the acknowledgement has to tell which address the export
        // goes to.
        QVERIFY(ack.message.contains(u"camille.dubois@orvantis.test"_s));
    }
};

} // namespace tst_transactions_repository_cases
using tst_transactions_repository_cases::TstTransactionsRepository;

ORVANTIS_TEST_MAIN(TstTransactionsRepository)

#include "tst_transactions_repository.moc"
