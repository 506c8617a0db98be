// The cash receipt form: the amount typed, the customers' labels, the rate and customer items, the summary that adds
// up; then against the stand-in: a new receipt, a generated receipt read into the fields, a load that fails inside the
// form and the 401 that ends the session.

#include "core/app_session.h"
#include "features/cash_receipts/cash_receipt_form.h"
#include "generated_cash_receipts.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/format/ops_format.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace tst_cash_receipt_form {

// %1 takes the document id: kEditPath.arg(7) is the address that document 7 is read from.
const QString kEditPath = u"/api/mobile/documents/%1/edit"_s;

QStringList labelsOf(const QVariantList& items)
{
    QStringList out;
    for (const QVariant& item : items)
        out.append(item.toMap().value(u"label"_s).toString());
    return out;
}

class TestCashReceiptForm : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // Each call names a new file (prefs1.ini, prefs2.ini and so on), so preferences saved in one
    // test are not read by the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

    // Opens a form and waits for its first load. The id and the spy must be in place before
    // setContext, which starts the load. A null result means that nothing arrived within ten
    // seconds, not that the load failed: loaded is emitted after a failure too, as loadFailures
    // relies on. The form keeps using the page context, so callers declare f first and it outlives
    // the form.
    std::unique_ptr<CashReceiptFormState> opened(TestPageContext& f, qint64 documentId)
    {
        auto form = std::make_unique<CashReceiptFormState>();
        form->setDocumentId(documentId);
        QSignalSpy loaded(form.get(), &CashReceiptFormState::loaded);
        form->setContext(&f.context);
        if (!loaded.wait(10000))
            return nullptr;
        return form;
    }

private Q_SLOTS:
    // The receipts are added before the server starts, so the first request already finds them.
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        addGeneratedCashReceipts(m_backend->data(), 40, QDate(2026, 12, 14));
        QVERIFY(m_backend->start() > 0);
    }
    void cleanup() { m_backend.reset(); }

    void amountTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ttc");
        QTest::newRow("comma") << u"12,5"_s << u"12.5"_s;
        QTest::newRow("point, blanks") << u" 121.00 "_s << u"121"_s;
        // A grouped amount is refused as a whole and counts as zero; it is not cut down to 1.234
        // or read as 1234.5.
        QTest::newRow("grouped: none") << u"1.234,5"_s << u"0"_s;
        QTest::newRow("letters: none") << u"abc"_s << u"0"_s;
        QTest::newRow("empty") << QString() << u"0"_s;
    }
    void amountTyped()
    {
        QFETCH(QString, text);
        QTEST(CashReceiptFormState::ttcOf(text).toString(), "ttc");
    }

    // The amount typed includes VAT. 10 at 21 % is 10 / 1.21 = 8.2645, rounded to 8.26, and the
    // VAT is the remaining 1.74. Taking 21 % of 8.26 would give 1.73, and the two parts would add
    // up to 9.99.
    void summaryAddsUp_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("excluding");
        QTest::addColumn<QString>("vat");
        QTest::newRow("121 at 21") << u"121"_s << 21.0 << u"100"_s << u"21"_s;
        QTest::newRow("10 at 21: HT in cents") << u"10"_s << 21.0 << u"8.26"_s << u"1.74"_s;
        QTest::newRow("any at 0") << u"55,55"_s << 0.0 << u"55.55"_s << u"0"_s;
        QTest::newRow("5.5 %") << u"105,5"_s << 5.5 << u"100"_s << u"5.5"_s;
    }
    void summaryAddsUp()
    {
        QFETCH(QString, amount);
        QFETCH(double, rate);
        // No context is set: the summary depends on the amount and the rate alone.
        CashReceiptFormState form;
        form.setAmountText(amount);
        form.setVatRateValue(rate);
        const CashReceiptVat vat = form.summary();
        QTEST(vat.excluding.toString(), "excluding");
        QTEST(vat.vat.toString(), "vat");
        // Exact decimal equality: no rounding may lose or add a cent between the two parts and the
        // amount typed.
        QCOMPARE(vat.excluding + vat.vat, CashReceiptFormState::ttcOf(amount));
    }

    // The company goes in parentheses only behind a person's name; with no name, the display name
    // stands alone, so "Claes SRL" is not repeated.
    void customerLabels_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("label");
        QTest::newRow("names and company") << QByteArray(R"({"id":1,"first_name":"Anne","last_name":"Claes","company":"Claes SRL"})")
                                           << u"Anne Claes (Claes SRL)"_s;
        QTest::newRow("last name only") << QByteArray(R"({"id":1,"last_name":"Claes"})") << u"Claes"_s;
        QTest::newRow("company only: display name, no parentheses")
            << QByteArray(R"({"id":1,"company":"Claes SRL","display_name":"Claes SRL"})") << u"Claes SRL"_s;
    }
    void customerLabels()
    {
        QFETCH(QByteArray, json);
        const Customer customer = Customer::fromJson(QJsonDocument::fromJson(json).object());
        QTEST(CashReceiptFormState::customerLabel(customer), "label");
    }

    // A rate outside the four usual ones is appended as a fifth item, after 21 % rather than in
    // numeric order, so that a receipt with such a rate can still show it. Its label has a decimal
    // comma.
    void rateItemsAddTheCurrentRate()
    {
        CashReceiptFormState form;
        QCOMPARE(labelsOf(form.rateItems()), QStringList({ u"0% (Exonéré)"_s, u"6%"_s, u"12%"_s, u"21%"_s }));
        form.setVatRateValue(5.5);
        QCOMPARE(labelsOf(form.rateItems()).last(), u"5,5%"_s);
        QCOMPARE(form.rateItems().size(), 5);
    }

    void aNewReceiptStartsEmpty()
    {
        TestPageContext f(*m_backend, prefsPath());
        // An id of -1 asks for a new receipt.
        const auto form = opened(f, -1);
        QVERIFY(form);
        QVERIFY(!form->loading());
        QVERIFY(!form->hasError());
        QCOMPARE(form->saveLabel(), u"Créer le reçu"_s);
        QCOMPARE(form->vatRate(), Decimal(21));
        QCOMPARE(form->date().date(), QDate::currentDate());
        QVERIFY(form->amountText().isEmpty());
        QVERIFY(!form->operationType());
        // The empty amount counts as zero, so the summary is usable before anything is typed.
        QCOMPARE(form->summary().including, Decimal());
        QVERIFY(!form->customerItems().isEmpty()); // the first page of customers
        // Nothing was ever sent.
        QVERIFY(m_backend->requestsTo(u"POST"_s, u"/api/mobile/documents"_s).isEmpty());
    }

    void aGeneratedReceiptFillsTheFields()
    {
        TestPageContext f(*m_backend, prefsPath());
        const auto form = opened(f, 40001);
        QVERIFY(form);
        QVERIFY(!form->hasError());
        QCOMPARE(form->saveLabel(), u"Enregistrer"_s);
        QVERIFY(form->operationType());
        QVERIFY(!CashOperation::label(*form->operationType()).isEmpty());
        QVERIFY(!form->amountText().isEmpty());
        QVERIFY(form->amountText().contains(u'.'));
        // The field holds the total including VAT with a point and two decimals, the same figure
        // the summary reaches by parsing that text again.
        QCOMPARE(form->summary().including.toFixed(2), form->amountText());
        // One load fills the fields once; a second fill would raise the version to 2.
        QCOMPARE(form->fieldsVersion(), 1);
    }

    void anUnknownCustomerGetsItsOwnItem()
    {
        const QByteArray edit = R"({"document":{"id":7,"date":"2026-12-01T10:00:00","operation_type":"cash_out","customer_id":987654,
            "object":"Retrait","notes":"","aggregate_invoice_id":12},"lines":[{"sale_price":100,"tax_rate":21}]})";
        // The fault serves as a prepared answer here: status 200 with this body. It has to be set
        // before the form opens.
        m_backend->setFault(u"GET"_s, kEditPath.arg(7), Fault::raw(200, edit));
        TestPageContext f(*m_backend, prefsPath());
        const auto form = opened(f, 7);
        QVERIFY(form);
        // The document carries no total: the amount comes from its line, 100 plus 21 %.
        QCOMPARE(form->amountText(), u"121.00"_s);
        QCOMPARE(form->operationType().value_or(QString()), u"cash_out"_s);
        // The aggregate_invoice_id of the document is what marks the receipt as invoiced.
        QVERIFY(form->invoiced());
        const QVariantMap first = form->customerItems().first().toMap();
        QCOMPARE(first.value(u"label"_s).toString(), u"Client #987654"_s);
        QCOMPARE(first.value(u"value"_s).toLongLong(), 987654);
        QCOMPARE(form->excludingText(), opsMoney(100.0));
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // An empty error stands for a session that ends, "*" for any message, and other texts must
        // match exactly.
        QTest::addColumn<QString>("error");
        QTest::newRow("404 with a message") << 404 << QByteArray(R"({"message":"Document introuvable."})") << u"Document introuvable."_s;
        QTest::newRow("unreadable") << 200 << QByteArray("<html>") << u"*"_s;
        QTest::newRow("401: the session ends") << 401 << QByteArray(R"({"message":"Unauthenticated."})") << QString();
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        m_backend->setFault(u"GET"_s, kEditPath.arg(40001), Fault::raw(status, body));
        TestPageContext f(*m_backend, prefsPath());
        const auto form = opened(f, 40001);
        // The form is returned in all three cases, the 401 included.
        QVERIFY(form);
        // An ended session leaves the form as it is (loading) while the router leaves it.
        QCOMPARE(form->loading(), error.isEmpty());
        QVERIFY(form->amountText().isEmpty());
        if (error.isEmpty()) {
            QVERIFY(!form->hasError());
            // The sign-out may complete after the form has reported, so it is waited for.
            QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
            return;
        }
        QVERIFY(form->hasError());
        if (error != "*"_L1)
            QCOMPARE(form->error(), error);
    }
};

ORVANTIS_TEST_MAIN(TestCashReceiptForm)
} // namespace tst_cash_receipt_form
#include "tst_cash_receipt_form.moc"
