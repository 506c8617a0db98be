// The cash receipts' service: a register row's values from its transaction, the operation types by label, one receipt's
// detail from the editor's data, the VAT summary of an amount, the register's CSV; against the stand-in, the query of a
// page, every page up to the cap with its partial flag, the largest pages side by side, the totals of the period only, a receipt's detail, and failures
// that reach the caller.

#include "await.h"
#include "core/api_exception.h"
#include "features/cash_receipts/cash_receipts_service.h"
#include "generated_cash_receipts.h"
#include "stand_in_backend.h"
#include "stand_in_session.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace tst_cash_receipts_service {

const QString kCashTransactionsPath = u"/api/mobile/transactions"_s;

// Goes through Transaction::fromJson so that the rows under test are read like a backend answer. A
// null text leaves its key out of the JSON, while an empty one would be sent as an empty value;
// passing QString() therefore means the field is absent.
Transaction cashTransaction(double amount, bool expense, const QString& reason, const QString& number, const QString& customer = {})
{
    QJsonObject json { { u"id"_s, 7 }, { u"amount_paid"_s, amount }, { u"is_expense"_s, expense }, { u"reason"_s, reason } };
    if (!number.isNull())
        json.insert(u"document_number"_s, number);
    if (!customer.isNull())
        json.insert(u"customer_name"_s, customer);
    return Transaction::fromJson(json);
}

/** One page of transactions as the backend sends it, with the given last page. */
QJsonObject cashPage(qint64 lastPage)
{
    // The same body answers whichever page is asked for, so current_page stays 1. It holds a
    // single row, which lets a test count the pages joined by counting rows. The total follows
    // from 30 rows a page: 55 pages give 1650.
    return QJsonObject { { u"data"_s, QJsonArray { QJsonObject { { u"id"_s, 1 }, { u"amount_paid"_s, 10 } } } },
        { u"meta"_s, QJsonObject { { u"current_page"_s, 1 }, { u"last_page"_s, lastPage }, { u"total"_s, lastPage * 30 } } } };
}

// The backend is replaced around each test function, while the temporary directory and the
// preferences counter last for the whole run. Sessions are locals of the tests, so they are gone
// before cleanup destroys the backend they point to.
class TestCashReceiptsService : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    // Holds the sessions' preferences files and deletes them with the test object.
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // Counts up before use, so the first call gives prefs1.ini and the next prefs2.ini. A session
    // thus starts without the preferences an earlier one stored.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row. A failed check here skips the
    // function that was about to run.
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        // 700 receipts are more than the 500 rows a page of all() asks for, so reading the whole
        // register needs a second page.
        addGeneratedCashReceipts(m_backend->data(), 700, QDate(2026, 12, 14));
        QVERIFY(m_backend->start() > 0);
    }
    // Runs after a failed test too, so a fault or a recorded request does not outlive its case.
    void cleanup() { m_backend.reset(); }

    // The first five columns are the input, the last five what the row must derive from it. An
    // empty expected type means that no operation type was recognised.
    void rowValues_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("expense");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("signedAmount");
        QTest::addColumn<QString>("wantNumber");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("wantCustomer");
        QTest::addColumn<QString>("type");
        // The expense flag sets the sign whatever the amount's own: 12.5 and -12.5 both come out
        // as -12.5, not as a double negation.
        QTest::newRow("expense of a positive amount") << 12.5 << true << u"Achat"_s << u"1"_s << QString() << u"-12.5"_s << u"1"_s << u"Achat"_s << QString()
                                                      << QString();
        QTest::newRow("expense of a negative amount") << -12.5 << true << u"Achat"_s << u"1"_s << QString() << u"-12.5"_s << u"1"_s << u"Achat"_s << QString()
                                                      << QString();
        // Without the flag the sign is left alone, so -3 remains an exit by its sign.
        QTest::newRow("negative without the flag stays")
            << -3.0 << false << u"x"_s << QString() << QString() << u"-3"_s << QString() << u"x"_s << QString() << QString();
        // The suffix "#42" repeats the receipt's own number and is cut from the description. What
        // is left, "Sortie de caisse", is a known label, and the amount goes out as that label
        // demands, hence cash_out.
        QTest::newRow("exit named on an exit") << 20.0 << true << u"Sortie de caisse #42"_s << u"42"_s << QString() << u"-20"_s << u"42"_s
                                               << u"Sortie de caisse"_s << QString() << u"cash_out"_s;
        // Same reason on money coming in: the description is still shortened, but a label of an
        // exit does not type an entry.
        QTest::newRow("exit named on an entry") << 20.0 << false << u"Sortie de caisse #42"_s << u"42"_s << QString() << u"20"_s << u"42"_s
                                                << u"Sortie de caisse"_s << QString() << QString();
        // Blanks are trimmed and capitals ignored when the label is looked up, yet the description
        // shown keeps its capitals.
        QTest::newRow("capitals and blanks") << 5.0 << false << u"  VENTE  "_s << QString() << QString() << u"5"_s << QString() << u"VENTE"_s << QString()
                                             << u"sale"_s;
        // "#12" is not this receipt's number 13, so it stays in the description. The text is then
        // no longer a bare label and gives no type.
        QTest::newRow("another number is kept") << 5.0 << false << u"Vente #12"_s << u"13"_s << QString() << u"5"_s << u"13"_s << u"Vente #12"_s << QString()
                                                << QString();
        // A number made of a dash and blanks counts as none, and with no number there is no suffix
        // to cut: "Vente #-" stays whole.
        QTest::newRow("a dash is no number") << 5.0 << false << u"Vente #-"_s << u" - "_s << QString() << u"5"_s << QString() << u"Vente #-"_s << QString()
                                             << QString();
        // Both texts are trimmed before they are compared; a customer equal to the reason is left
        // blank, so the name does not show twice in the row.
        QTest::newRow("a customer repeating the reason")
            << 5.0 << false << u" Dupont "_s << QString() << u"Dupont"_s << u"5"_s << QString() << u"Dupont"_s << QString() << QString();
        // Zero counts as an entry, so "Vente" is still typed as a sale.
        QTest::newRow("a customer") << 0.0 << false << u"Vente"_s << QString() << u" Dupont "_s << u"0"_s << QString() << u"Vente"_s << u"Dupont"_s
                                    << u"sale"_s;
        // The label has to match whole: "Sortie" only begins "Sortie de caisse" and gives no type.
        QTest::newRow("a partial label") << 5.0 << true << u"Sortie"_s << QString() << QString() << u"-5"_s << QString() << u"Sortie"_s << QString()
                                         << QString();
    }
    void rowValues()
    {
        QFETCH(double, amount);
        QFETCH(bool, expense);
        QFETCH(QString, reason);
        QFETCH(QString, number);
        QFETCH(QString, customer);
        const CashReceiptRow row { cashTransaction(amount, expense, reason, number, customer) };
        QTEST(row.amount().toString(), "signedAmount");
        QTEST(row.number(), "wantNumber");
        QTEST(row.description(), "description");
        QTEST(row.customer(), "wantCustomer");
        // value_or folds a missing type into an empty text, which is how the data rows write it.
        QTEST(row.operationType().value_or(QString()), "type");
    }

    // Labels and codes must lead to each other both ways. An unknown code gives an empty text
    // rather than the code itself, and reading a label ignores case and surrounding blanks.
    void operationLabels()
    {
        QCOMPARE(CashOperation::label(u"cash_out"_s), u"Sortie de caisse"_s);
        QCOMPARE(CashOperation::label(u"unknown"_s), QString());
        QCOMPARE(CashOperation::labels().size(), 6);
        // The order of the list is part of what is checked, not just its size.
        QCOMPARE(CashOperation::labels().first().first, u"sale"_s);
        QVERIFY(CashOperation::isExit(u"refund"_s));
        QVERIFY(!CashOperation::isExit(u"other"_s));
        QCOMPARE(CashOperation::fromLabel(u" remboursement "_s), std::optional<QString>(u"refund"_s));
    }

    // The rows put the price under sale_price, amount and unit_price in turn, so each of the three
    // keys is read. The expected amount includes VAT, although the line holds the price without
    // it.
    void detailFromEditData_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("invoiced");
        // Wraps a document and its lines in the nesting the edit answer has: data, then document
        // and lines side by side.
        const auto with = [](const QJsonObject& document, const QJsonArray& lines) {
            return QJsonObject { { u"data"_s, QJsonObject { { u"document"_s, document }, { u"lines"_s, lines } } } };
        };
        QTest::newRow("no lines") << with({}, {}) << u"0"_s << u"0"_s << QString() << qint64(0) << QString() << false;
        // 100 × 1.21 = 121.
        QTest::newRow("100 at 21") << with({ { u"operation_type"_s, u"sale"_s }, { u"customer_id"_s, 104 }, { u"object"_s, u"Comptoir"_s } },
            { QJsonObject { { u"sale_price"_s, 100 }, { u"tax_rate"_s, 21 } } })
                                   << u"121"_s << u"21"_s << u"sale"_s << qint64(104) << u"Comptoir"_s << false;
        // The sign is dropped and the comma read as a decimal point: 50 × 1.06 = 53. An object
        // sent as the number 42 becomes text, and an invoice id marks the receipt as invoiced.
        QTest::newRow("-50 at 6, texts with commas") << with({ { u"aggregate_invoice_id"_s, 12 }, { u"object"_s, 42 }, { u"operation_type"_s, u""_s } },
            { QJsonObject { { u"amount"_s, u"-50,00"_s }, { u"tax_rate"_s, u"6"_s } } })
                                                     << u"53"_s << u"6"_s << QString() << qint64(0) << u"42"_s << true;
        // 10.005 × 1.055 = 10.555275, rounded to 10.56. A null invoice id is present in the JSON
        // but does not count as an invoice.
        QTest::newRow("rounded to cents, a null invoice")
            << with({ { u"aggregate_invoice_id"_s, QJsonValue::Null } }, { QJsonObject { { u"unit_price"_s, 10.005 }, { u"tax_rate"_s, 5.5 } } }) << u"10.56"_s
            << u"5.5"_s << QString() << qint64(0) << QString() << false;
        // A price that is no number and a rate of the wrong JSON type both fall back to 0 instead
        // of making the whole detail fail.
        QTest::newRow("unreadable price") << with({}, { QJsonObject { { u"sale_price"_s, u"abc"_s }, { u"tax_rate"_s, true } } }) << u"0"_s << u"0"_s
                                          << QString() << qint64(0) << QString() << false;
    }
    void detailFromEditData()
    {
        QFETCH(QJsonObject, answer);
        const CashReceiptDetail detail = CashReceiptDetail::fromEditData(DocumentEditData::fromJson(answer));
        QTEST(detail.amount.toString(), "amount");
        QTEST(detail.vatRate.toString(), "rate");
        QTEST(detail.operationType.value_or(QString()), "type");
        // 0 stands for no customer in the data rows.
        QTEST(detail.customerId.value_or(0), "customer");
        QTEST(detail.object, "object");
        QTEST(detail.invoiced, "invoiced");
    }

    // The amount excluding VAT is the including amount divided by 1 + rate / 100, rounded to
    // cents, and the VAT is what remains.
    void vatSummaryAddsUp_data()
    {
        QTest::addColumn<QString>("ttc");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("ht");
        QTest::addColumn<QString>("vat");
        QTest::newRow("121 at 21") << u"121"_s << u"21"_s << u"100"_s << u"21"_s;
        // 10 / 1.21 = 8.264…, so 8.26 excluding and 1.74 of VAT. Computing the VAT from the
        // rounded base would give 8.26 × 0.21 = 1.73 and lose a cent of the total.
        QTest::newRow("10 at 21: HT in cents, VAT the rest") << u"10"_s << u"21"_s << u"8.26"_s << u"1.74"_s;
        QTest::newRow("at 0") << u"12.5"_s << u"0"_s << u"12.5"_s << u"0"_s;
        QTest::newRow("nothing typed") << u"0"_s << u"21"_s << u"0"_s << u"0"_s;
    }
    void vatSummaryAddsUp()
    {
        QFETCH(QString, ttc);
        QFETCH(QString, rate);
        // The texts of the data rows must parse, since the optional is dereferenced without a
        // check.
        const CashReceiptVat vat = CashReceiptVat::of(*Decimal::parse(ttc), *Decimal::parse(rate));
        QTEST(vat.excluding.toString(), "ht");
        QTEST(vat.vat.toString(), "vat");
        // Compared exactly, without a tolerance: this is the rule the remainder keeps.
        QCOMPARE(vat.excluding + vat.vat, vat.including);
    }

    void csvQuotesGuardsAndSigns()
    {
        // One receipt gathers what can break a cell: the separator, quotes and a line break in the
        // reason, and a number and a customer that start like a spreadsheet formula.
        QJsonObject json { { u"id"_s, 1 }, { u"date"_s, u"2026-03-05 14:30:00"_s }, { u"amount_paid"_s, 1234.5 },
            { u"reason"_s, u"Vente; \"spéciale\"\nbis"_s }, { u"document_number"_s, u"=HYPERLINK(1)"_s }, { u"customer_name"_s, u"@Dupont"_s },
            { u"payment_type"_s, QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"Espèces"_s } } } };
        const CashReceiptRow entry { Transaction::fromJson(json) };
        const CashReceiptRow exit { cashTransaction(12.5, true, u"Remboursement"_s, QString()) };
        // "Divers" on a negative amount matches no type, so the type column has to fall back on
        // the sign.
        const CashReceiptRow unnamed { cashTransaction(-3, false, u"Divers"_s, QString()) };
        const QString csv = cashReceiptsCsv({ entry, exit, unnamed });
        QVERIFY(!csv.startsWith(QChar(0xFEFF)));
        // The first receipt's description contains a line break, so this split cuts its record in
        // two: header at 0, first receipt at 1 and 2, the others at 3 and 4.
        const QStringList lines = csv.split(u'\n');
        QCOMPARE(lines.first(), u"\"Date\";\"N° Reçu\";\"Type d'opération\";\"Description\";\"Client\";\"Montant\";\"Moyen de paiement\""_s);
        // Taking sections 1 to 2 joins that record again. Inner quotes are doubled, a leading = or
        // @ gets an apostrophe in front, and the amount has two decimals after a comma.
        QCOMPARE(
            csv.section(u'\n', 1, 2), u"\"05/03/2026\";\"'=HYPERLINK(1)\";\"Entrée\";\"Vente; \"\"spéciale\"\"\nbis\";\"'@Dupont\";\"1234,50\";\"Espèces\""_s);
        // The amount starts with a minus and still gets no apostrophe, so it remains a number for
        // the spreadsheet. The missing date, number and payment method are empty quoted cells.
        QCOMPARE(lines.at(3), u"\"\";\"\";\"Remboursement\";\"Remboursement\";\"\";\"-12,50\";\"\""_s);
        QCOMPARE(lines.at(4), u"\"\";\"\";\"Sortie\";\"Divers\";\"\";\"-3,00\";\"\""_s);
        QVERIFY(csv.endsWith(u"\"\"\n"_s));
        // Without receipts the header and its line end remain.
        QCOMPARE(cashReceiptsCsv({}).count(u'\n'), 1);
    }

    void pageAsksForTheReceiptsOfThePeriod()
    {
        StandInSession s(*m_backend, prefsPath());
        CashReceiptsService service(s.repositories);
        // Every filter is given a value, so that each can be found in the query below.
        const Paginated<Transaction> page = await(service.page(QDate(2026, 1, 1), QDate(2026, 6, 30), 2, 1, u"R-2026"_s));
        const RecordedRequest request = m_backend->requestsTo(u"GET"_s, kCashTransactionsPath).last();
        QCOMPARE(request.queryValue(u"source"), u"cash_receipt"_s);
        QCOMPARE(request.queryValue(u"start_date"), u"2026-01-01"_s);
        QCOMPARE(request.queryValue(u"end_date"), u"2026-06-30"_s);
        QCOMPARE(request.queryValue(u"per_page"), u"30"_s);
        QCOMPARE(request.queryValue(u"page"), u"2"_s);
        QCOMPARE(request.queryValue(u"search"), u"R-2026"_s);
        QCOMPARE(request.queryValue(u"payment_type_id"), u"1"_s);
        // The period must travel as start_date and end_date alone.
        QVERIFY(request.queryValue(u"from").isEmpty());
        // A full second page also shows that the filters leave at least 60 receipts, so the loop
        // below has rows to check.
        QCOMPARE(page.items.size(), 30);
        for (const Transaction& transaction : page.items) {
            QCOMPARE(transaction.source, std::optional<QString>(u"cash_receipt"_s));
            QCOMPARE(transaction.paymentTypeId, std::optional<qint64>(1));
        }
    }

    // 40 pages is the most that is read, and partial is set only when pages remain beyond them: 55
    // gives 40 requests and partial, exactly 40 is complete. With 0 pages one request still goes
    // out, as the last page is known from the first answer.
    void allStopsAtTheCap_data()
    {
        QTest::addColumn<qint64>("lastPage");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("partial");
        QTest::newRow("55 pages") << qint64(55) << 40 << true;
        QTest::newRow("40 pages") << qint64(40) << 40 << false;
        QTest::newRow("1 page") << qint64(1) << 1 << false;
        QTest::newRow("0 pages") << qint64(0) << 1 << false;
    }
    void allStopsAtTheCap()
    {
        QFETCH(qint64, lastPage);
        m_backend->setFault(u"GET"_s, kCashTransactionsPath, Fault::json(200, cashPage(lastPage)));
        StandInSession s(*m_backend, prefsPath());
        CashReceiptsService service(s.repositories);
        const auto [rows, partial] = await(service.all(std::nullopt, std::nullopt));
        QTEST(int(m_backend->requestsTo(u"GET"_s, kCashTransactionsPath).size()), "requests");
        QTEST(partial, "partial");
        // One row comes with each answer, so equal counts mean that no page was dropped. The rows
        // share the id 1, so they must not be merged by id either.
        QCOMPARE(rows.size(), m_backend->requestsTo(u"GET"_s, kCashTransactionsPath).size());
    }

    void allReadsTheLargestPagesSideBySide()
    {
        // The 700 generated receipts and the shop's own: two pages of 500, the second asked for once the first told the last.
        StandInSession s(*m_backend, prefsPath());
        CashReceiptsService service(s.repositories);
        const auto [rows, partial] = await(service.all(std::nullopt, std::nullopt));
        QVERIFY(!partial);
        const QList<RecordedRequest> sent = m_backend->requestsTo(u"GET"_s, kCashTransactionsPath);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).queryValue(u"page"), u"1"_s);
        QCOMPARE(sent.at(1).queryValue(u"page"), u"2"_s);
        for (const RecordedRequest& request : sent)
            QCOMPARE(request.queryValue(u"per_page"), u"500"_s);
        // 500 on the first page and 201 on the second.
        QCOMPARE(rows.size(), 701);
        QSet<qint64> ids;
        for (const CashReceiptRow& row : rows)
            ids.insert(row.transaction.id);
        QCOMPARE(ids.size(), rows.size()); // no row twice, none skipped between the pages
    }

    void totalsFollowThePeriodOnly()
    {
        StandInSession s(*m_backend, prefsPath());
        CashReceiptsService service(s.repositories);
        // The expected sums are built from the same period's rows, so the totals are checked
        // against the register itself and not against fixed figures.
        const auto [rows, partial] = await(service.all(QDate(2026, 7, 1), QDate(2026, 12, 31)));
        QVERIFY(!partial);
        QVERIFY(rows.size() > 100);
        Decimal in;
        Decimal out;
        // The row's sign picks the side and the absolute value is added, so exits are a positive
        // sum: -12.5 adds 12.5 to out.
        for (const CashReceiptRow& row : rows)
            (row.amount().isNegative() ? out : in) += row.amount().abs();
        // With no exit in the period, the comparison of exits below would pass on zeros alone.
        QVERIFY(!out.isZero());
        const CashReceiptTotals totals = await(service.totals(QDate(2026, 7, 1), QDate(2026, 12, 31)));
        QCOMPARE(totals.entries, in);
        QCOMPARE(totals.exits, out);
        QVERIFY(!totals.partial);
        // Covers the requests of all() as well as those of totals().
        for (const RecordedRequest& request : m_backend->requestsTo(u"GET"_s, kCashTransactionsPath))
            QVERIFY(request.queryValue(u"search").isEmpty());
    }

    void detailOfAGeneratedReceipt()
    {
        StandInSession s(*m_backend, prefsPath());
        CashReceiptsService service(s.repositories);
        const Paginated<Transaction> page = await(service.page(std::nullopt, std::nullopt, 1, std::nullopt, {}));
        const Transaction first = page.items.first();
        // Must hold before the id is dereferenced below; a failed check leaves the function here.
        QVERIFY(first.documentId);
        const CashReceiptDetail detail = await(service.detail(*first.documentId));
        // The detail carries the amount without a sign, so the row's is compared by its absolute
        // value.
        QCOMPARE(detail.amount, CashReceiptRow { first }.amount().abs());
        QVERIFY(detail.operationType);
        QVERIFY(detail.date);
    }

    void failuresReachTheCaller_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("401") << 401;
        QTest::newRow("500") << 500;
        QTest::newRow("404") << 404;
    }
    void failuresReachTheCaller()
    {
        QFETCH(int, status);
        // The second page fails: the whole read fails, nothing half-read comes back.
        Fault fault = Fault::json(status, QJsonObject { { u"message"_s, u"Refusé"_s } });
        // Limits the fault to requests with page=2. The first page is answered normally, so the
        // failure comes in the middle of the read.
        fault.queryKey = u"page"_s;
        fault.queryValue = u"2"_s;
        m_backend->setFault(u"GET"_s, kCashTransactionsPath, fault);
        StandInSession s(*m_backend, prefsPath());
        CashReceiptsService service(s.repositories);
        try {
            (void)await(service.totals(std::nullopt, std::nullopt));
            QFAIL("the totals did not fail");
        } catch (const ApiException& error) {
            // The caller gets the backend's own status, not a general failure.
            QCOMPARE(error.statusCode(), status);
        }
        // The detail is read from the edit path of its document, so the fault has to name the same
        // id as the call below.
        m_backend->setFault(u"GET"_s, u"/api/mobile/documents/40001/edit"_s, Fault::json(status, QJsonObject { { u"message"_s, u"Refusé"_s } }));
        QVERIFY_THROWS_EXCEPTION(ApiException, (void)await(service.detail(40001)));
    }
};

// The moc file is included after it because a class with Q_OBJECT defined in a .cpp needs its
// generated code in the same unit.
ORVANTIS_TEST_MAIN(TestCashReceiptsService)
} // namespace tst_cash_receipts_service
#include "tst_cash_receipts_service.moc"
