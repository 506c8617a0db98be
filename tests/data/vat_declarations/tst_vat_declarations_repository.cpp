#include "data/repositories/vat_declarations_repository.h"

#include "core/api_path.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_vat_declarations_repository_cases {

namespace {

using R = VatDeclarationsRepository;

const QString kQ3 = u"e93b47a1c05d2f18"_s; // the studio's third quarter of 2026: sent, not paid
const QString kQ4 = u"5d08f2b6e4a9c731"_s; // the studio's fourth quarter: open, one advance payment

// A row gives its name, the call, then the expected method, path, query and body. An empty last
// field stands for a request without body, whereas "{}" expects an empty JSON object, which the
// posts without data send.
QList<RequestCase<R>> requestCases()
{
    // This is the path prefix of the period, not its token; the lambdas below pass kQ4 itself.
    const QString q4 = u"/vat-declarations/"_s + kQ4;
    // Arguments without content are left out of the body: with no amount and a reference of three
    // spaces, paid_at remains alone. A reference with content is trimmed, so "
    // +++090/2026/00319+++ " loses its outer spaces. The slash in "../dashboard" is sent as %2F,
    // which keeps the token in one path segment instead of leading to another endpoint.
    return {
        { "list sends no filter", [](R& r) { run(r.list()); }, u"GET"_s, u"/vat-declarations"_s, {}, {} },
        { "show", [](R& r) { run(r.show(kQ4)); }, u"GET"_s, q4, {}, {} },
        { "show keeps a token with a slash in one segment", [](R& r) { run(r.show(u"../dashboard"_s)); }, u"GET"_s, u"/vat-declarations/..%2Fdashboard"_s, {},
            {} },
        { "submit", [](R& r) { run(r.submit(kQ4)); }, u"POST"_s, q4 + u"/submit"_s, {}, "{}" },
        { "markPaid with the date alone", [](R& r) { run(r.markPaid(kQ4, std::nullopt, day(2026, 12, 15), u"   "_s)); }, u"POST"_s, q4 + u"/mark-paid"_s, {},
            R"({"paid_at":"2026-12-15"})" },
        { "markPaid with everything", [](R& r) { run(r.markPaid(kQ3, 1250, day(2026, 11, 20), u" +++090/2026/00319+++ "_s, 2)); }, u"POST"_s,
            u"/vat-declarations/"_s + kQ3 + u"/mark-paid"_s, {},
            R"({"amount":1250,"paid_at":"2026-11-20","payment_reference":"+++090/2026/00319+++","payment_type_id":2})" },
        { "unmarkPaid", [](R& r) { run(r.unmarkPaid(kQ4)); }, u"POST"_s, q4 + u"/unmark-paid"_s, {}, "{}" },
        { "updatePayment", [](R& r) { run(r.updatePayment(kQ4, 1250.5, day(2025, 2, 1))); }, u"POST"_s, q4 + u"/update-payment"_s, {},
            R"({"amount":1250.5,"paid_at":"2025-02-01"})" },
        { "addAdvancePayment", [](R& r) { run(r.addAdvancePayment(kQ4, 300, day(2026, 12, 15), u"Acompte décembre"_s, 2)); }, u"POST"_s,
            q4 + u"/advance-payment"_s, {}, R"({"amount":300,"paid_at":"2026-12-15","payment_reference":"Acompte décembre","payment_type_id":2})" },
        { "deleteAdvancePayment", [](R& r) { run(r.deleteAdvancePayment(kQ4, 302)); }, u"POST"_s, q4 + u"/advance-payment/302/delete"_s, {}, "{}" },
    };
}

} // namespace

/** The VAT declarations repository against the stand-in backend: the exact requests, the feed and the detail read back, and
 *  the life of a period (submission, payment, advance payments) with its refusals. */
class TstVatDeclarationsRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

    VatDeclaration periodOf(const VatDeclarationsFeed& feed, const QString& token)
    {
        for (const VatDeclaration& period : feed.periods) {
            if (period.token == token)
                return period;
        }
        // QVERIFY cannot be used here, because on failure it leaves the function with a bare
        // return and this one must return a period. A missing token therefore ends the run.
        qFatal("no such period");
    }

private Q_SLOTS:
    void tokensThatWouldChangeThePathSendNothing()
    {
        // Percent-encoding cannot defuse these three: an empty segment vanishes, and URL handling
        // resolves "." and ".." as steps in the path even when the dots are encoded. They are
        // refused, while "../dashboard" can be sent once its slash is encoded.
        for (const QString& token : { u""_s, u"."_s, u".."_s }) {
            QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, (void)await(repository().show(token)));
            QVERIFY_THROWS_EXCEPTION(InvalidPathSegment, (void)await(repository().submit(token)));
        }
        // The exception alone would not show that it came before the request went out.
        QVERIFY(m_harness.backend().requests().isEmpty());
    }

    void detailShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<double>("advanceTotal");
        // The rows fix the order of lookup. With both keys filled, "declaration" wins (1, not 2);
        // when it is null, "data" is read; when "data" is an array and not an object, the top
        // level itself is the declaration.
        QTest::newRow("under declaration") << QByteArray(R"({"declaration":{"token":"t1","advance_total":1},"data":{"token":"t2","advance_total":2}})") << 1.0;
        QTest::newRow("under data") << QByteArray(R"({"declaration":null,"data":{"token":"t1","advance_total":2}})") << 2.0;
        QTest::newRow("at the top level") << QByteArray(R"({"token":"t1","advance_total":3,"data":[1]})") << 3.0;
    }
    void detailShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(double, advanceTotal);
        m_harness.answerRaw(u"GET"_s, u"/vat-declarations/t1"_s, answer);
        const VatDeclaration detail = await(repository().show(u"t1"_s));
        QCOMPARE(detail.token, u"t1"_s);
        QCOMPARE(detail.advanceTotal, advanceTotal);
        QVERIFY(!detail.id.has_value());
    }

    // ---- against the stand-in's data ----

    void theStudiosYear()
    {
        const VatDeclarationsFeed feed = await(repository().list());
        QVERIFY(!feed.franchise);
        QCOMPARE(feed.periods.size(), 8); // the four quarters of 2025 and of 2026
        QCOMPARE(feed.periods.first().token, kQ4); // the latest quarter first
        QCOMPARE(feed.periods.first().id, std::optional<qint64>(64));
        QCOMPARE(feed.pendingCount, 2);
        // The sum is the third quarter's 1250 plus the 1230 still open on the fourth. Less the
        // credit of 840.50, it gives the solde of 1639.5 below.
        QCOMPARE(feed.totalToPay, 2480.0);
        QCOMPARE(feed.nextDeadline->date(), QDate(2026, 10, 20));
        QCOMPARE(feed.solde, 1639.5); // what is due less the 840,50 € credit of 2025 Q2
        QCOMPARE(feed.regle, 500.0);
        QCOMPARE(feed.iban, std::optional<QString>(u"BE39 6792 0022 9319"_s));
        QCOMPARE(feed.paymentTypes.size(), 6); // the active means of payment

        const VatDeclaration q3 = periodOf(feed, kQ3);
        QCOMPARE(q3.label, u"3e trimestre 2026"_s);
        QCOMPARE(q3.netAmount, 1250.0);
        QVERIFY(q3.isSentToFiduciary());
        QVERIFY(!q3.paid);

        const VatDeclaration detail = await(repository().show(kQ4));
        QVERIFY(!detail.id.has_value());
        QCOMPARE(detail.advancePayments.size(), 1);
        QCOMPARE(detail.remainingAmount, 1230.0);
        // The detail has no id, so the merged record must keep the 64 that came with the list.
        const VatDeclaration merged = feed.periods.first().withDetail(detail);
        QCOMPARE(merged.id, std::optional<qint64>(64));
    }

    void theOtherShopUnderFranchise()
    {
        // The switch changes what the same client sees. The later cases address the studio's
        // periods again, so they rely on the harness being back on the first shop.
        m_harness.switchShop(2);
        const VatDeclarationsFeed feed = await(repository().list());
        QVERIFY(feed.franchise);
        QVERIFY(feed.franchiseMention.has_value());
        QCOMPARE(feed.periods.size(), 4);
        QCOMPARE(feed.pendingCount, 0);
        // The studio's periods are not reachable from the other shop.
        QCOMPARE(m_harness.failure(repository().show(kQ4)).statusCode(), 404);
    }

    void paymentOfAPeriod()
    {
        QVERIFY(await(repository().markPaid(kQ3, 1250, day(2026, 11, 20), u"+++090/2026/00319+++"_s, 2)).success);
        // A feed is a snapshot, so it is read again after each change.
        VatDeclarationsFeed feed = await(repository().list());
        VatDeclaration q3 = periodOf(feed, kQ3);
        QVERIFY(q3.paid);
        QCOMPARE(q3.paidAt->date(), QDate(2026, 11, 20));
        // The call sent payment type 2; the period reads back with the name of that type.
        QCOMPARE(q3.paymentMethod, std::optional<QString>(u"Virement bancaire"_s));
        QCOMPARE(feed.pendingCount, 1);

        QVERIFY(await(repository().updatePayment(kQ3, 1250, day(2026, 11, 21), u"corrigé"_s)).success);
        QCOMPARE(await(repository().show(kQ3)).paymentReference, std::optional<QString>(u"corrigé"_s));

        QVERIFY(await(repository().unmarkPaid(kQ3)).success);
        feed = await(repository().list());
        q3 = periodOf(feed, kQ3);
        // Unmarking has to undo both the flag and the date, and the period counts as pending
        // again: 2, then 1, then 2.
        QVERIFY(!q3.paid);
        QVERIFY(!q3.paidAt.has_value());
        QCOMPARE(feed.pendingCount, 2);
    }

    void submissionAndAdvancePayments()
    {
        const ApiAck submitted = await(repository().submit(kQ4));
        QVERIFY(submitted.success);
        QVERIFY(await(repository().show(kQ4)).submitted);

        QVERIFY(await(repository().addAdvancePayment(kQ4, 300, day(2026, 12, 15), {}, 2)).success);
        VatDeclaration q4 = await(repository().show(kQ4));
        QCOMPARE(q4.advancePayments.size(), 2);
        // The new 300 joins the 500 already advanced, and the remainder falls from 1230 to 930.
        QCOMPARE(q4.advanceTotal, 800.0);
        QCOMPARE(q4.remainingAmount, 930.0);
        // The backend chooses the id, so it is taken from the last entry, where the new payment is
        // expected.
        const qint64 added = q4.advancePayments.last().id;
        QVERIFY(await(repository().deleteAdvancePayment(kQ4, added)).success);
        q4 = await(repository().show(kQ4));
        QCOMPARE(q4.advanceTotal, 500.0);
        // Deleting the same payment again is a 404, not a silent success.
        QCOMPARE(m_harness.failure(repository().deleteAdvancePayment(kQ4, added)).statusCode(), 404);
    }

    void refusals_data()
    {
        // The number picks the call in refusals(), so a new row needs a branch there as well;
        // without one it would fall into the default, which submits an unknown token.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::newRow("submitting twice") << 0 << 422 << u"already_submitted"_s;
        QTest::newRow("paying a paid period") << 1 << 422 << u"already_paid"_s;
        QTest::newRow("unmarking an unpaid period") << 2 << 422 << u"not_paid"_s;
        QTest::newRow("correcting an unpaid period") << 3 << 422 << u"not_paid"_s;
        QTest::newRow("an advance payment of nothing") << 4 << 422 << QString();
        QTest::newRow("a payment without date") << 5 << 422 << QString();
        QTest::newRow("an unknown period") << 6 << 404 << QString();
    }
    void refusals()
    {
        QFETCH(int, which);
        QFETCH(int, status);
        QFETCH(QString, code);
        const QString q1 = u"a41f09c7d2e85b36"_s; // paid
        std::optional<ApiException> error;
        switch (which) {
        case 0:
            // One call is enough for "submitting twice", since this quarter has already been sent
            // in the backend's data.
            error = m_harness.failure(repository().submit(kQ3));
            break;
        case 1:
            error = m_harness.failure(repository().markPaid(q1, 100, day(2026, 12, 15)));
            break;
        case 2:
            error = m_harness.failure(repository().unmarkPaid(kQ4));
            break;
        case 3:
            error = m_harness.failure(repository().updatePayment(kQ4, 100, day(2026, 12, 15)));
            break;
        case 4:
            error = m_harness.failure(repository().addAdvancePayment(kQ4, 0, day(2026, 12, 15)));
            break;
        case 5:
            error = m_harness.failure(repository().markPaid(kQ4, 100, std::nullopt));
            break;
        default:
            error = m_harness.failure(repository().submit(u"inconnu"_s));
            break;
        }
        // Each branch above, the default included, fills error, so it can be dereferenced here.
        QCOMPARE(error->statusCode(), status);
        // A refusal without code is compared as an empty string, which is what the rows with
        // QString() expect.
        QCOMPARE(error->code().value_or(QString()), code);
        QVERIFY(!error->message().isEmpty());
    }
};

} // namespace tst_vat_declarations_repository_cases
using tst_vat_declarations_repository_cases::TstVatDeclarationsRepository;

ORVANTIS_TEST_MAIN(TstVatDeclarationsRepository)

#include "tst_vat_declarations_repository.moc"
