/*
 * Checks what the four financing repositories send and how they read the answers. A table pairs
 * each call with the expected verb, path, query and body, and is handed to the base class as a
 * template argument. The other tests await calls against the test backend, whose data changes as
 * records are created, paid and removed, so the steps inside such a test depend on their order.
 * Where the shape of an answer matters, answerRaw() sets a fixed answer for one verb and path
 * before the call. Failed calls are collected with failure(), which gives the ApiException to
 * inspect.
 */
#include "data/repositories/credits_repository.h"
#include "data/repositories/depreciations_repository.h"
#include "data/repositories/fixed_charges_repository.h"
#include "data/repositories/payment_plans_repository.h"

#include "fixture_clock.h"
#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_financing_repositories_cases {

namespace {

/** The four financing repositories on one client. */
struct Financing {
    // All four repositories get the same client, so requests from any of them can be inspected
    // through the one harness.
    explicit Financing(ApiClient& client)
        : credits(client)
        , plans(client)
        , charges(client)
        , depreciations(client)
    {
    }
    CreditsRepository credits;
    PaymentPlansRepository plans;
    FixedChargesRepository charges;
    DepreciationsRepository depreciations;
};

// One row per call: title, call, verb, path, query pairs and body. Pairs are listed in the order
// in which they are sent. Empty filters leave no pair, and a credit feed with a direction goes to
// /credits-ext, without one to /credits. Bodies are compared as compact JSON, where QJsonObject
// puts the keys in alphabetical order, whatever the order used in the call.
QList<RequestCase<Financing>> requestCases()
{
    using F = Financing;
    // Shared by the two payment rows. The null payment type is there to show that it is removed
    // before sending.
    const QJsonObject payment { { u"amount_paid"_s, 530.6 }, { u"paid_date"_s, u"2026-12-15"_s }, { u"payment_type_id"_s, QJsonValue() } };
    // The body expected for payment: the null key is gone and the two others are unchanged.
    const QByteArray paymentCleaned = R"({"amount_paid":530.6,"paid_date":"2026-12-15"})";
    return {
        // credits
        { "credits feed without anything", [](F& f) { run(f.credits.feed(QString())); }, u"GET"_s, u"/credits"_s, {}, {} },
        { "credits feed status, empty type", [](F& f) { run(f.credits.feed(u"active"_s, std::nullopt, u""_s)); }, u"GET"_s, u"/credits"_s,
            { { u"status"_s, u"active"_s } }, {} },
        { "credits feed direction and type", [](F& f) { run(f.credits.feed(QString(), u"granted"_s, u"leasing"_s)); }, u"GET"_s, u"/credits-ext"_s,
            { { u"type"_s, u"leasing"_s }, { u"direction"_s, u"granted"_s } }, {} },
        { "credits feed every filter in order", [](F& f) { run(f.credits.feed(u"active"_s, u"borrowed"_s, u"leasing"_s)); }, u"GET"_s, u"/credits-ext"_s,
            { { u"type"_s, u"leasing"_s }, { u"status"_s, u"active"_s }, { u"direction"_s, u"borrowed"_s } }, {} },
        { "credits create with a null direction",
            [](F& f) {
                // The presence of the "direction" key selects /credits-ext, even though its value
                // is null. The null itself is then removed from the body, so the path has to be
                // chosen before the cleaning; the other way round, this call would go to /credits.
                run(f.credits.create(QJsonObject { { u"direction"_s, QJsonValue() }, { u"lender_name"_s, u"ING"_s }, { u"borrowed_amount"_s, 5000 } }));
            },
            u"POST"_s, u"/credits-ext"_s, {}, R"({"borrowed_amount":5000,"lender_name":"ING"})" },
        { "credits create without direction",
            [](F& f) {
                // Without the key the plain path is used. Another null, here the description, has
                // no influence on the path and is only removed.
                run(f.credits.create(QJsonObject { { u"lender_name"_s, u"ING"_s }, { u"borrowed_amount"_s, 5000 }, { u"description"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/credits"_s, {}, R"({"borrowed_amount":5000,"lender_name":"ING"})" },
        { "credits show", [](F& f) { run(f.credits.show(7)); }, u"GET"_s, u"/credits/7"_s, {}, {} },
        { "credits files", [](F& f) { run(f.credits.files(7)); }, u"GET"_s, u"/credits/7/files"_s, {}, {} },
        { "credits markInstallmentPaid", [payment](F& f) { run(f.credits.markInstallmentPaid(102, payment)); }, u"POST"_s,
            u"/credits/installments/102/mark-paid"_s, {}, paymentCleaned },
        // payment plans
        { "plans feed without anything", [](F& f) { run(f.plans.feed(QString())); }, u"GET"_s, u"/payment-plans"_s, {}, {} },
        { "plans feed empty type", [](F& f) { run(f.plans.feed(QString(), u""_s)); }, u"GET"_s, u"/payment-plans"_s, {}, {} },
        { "plans feed status and type", [](F& f) { run(f.plans.feed(u"active"_s, u"supplier"_s)); }, u"GET"_s, u"/payment-plans"_s,
            { { u"type"_s, u"supplier"_s }, { u"status"_s, u"active"_s } }, {} },
        { "plans feed not trimmed", [](F& f) { run(f.plans.feed(u" active "_s)); }, u"GET"_s, u"/payment-plans"_s, { { u"status"_s, u" active "_s } }, {} },
        { "plans show", [](F& f) { run(f.plans.show(12)); }, u"GET"_s, u"/payment-plans/12"_s, {}, {} },
        { "plans create cleaned",
            [](F& f) {
                // Plans are cleaned like credits: the null customer is not sent.
                run(f.plans.create(QJsonObject { { u"name"_s, u"Plan TVA"_s }, { u"customer_id"_s, QJsonValue() }, { u"total_amount"_s, 1200 } }));
            },
            u"POST"_s, u"/payment-plans"_s, {}, R"({"name":"Plan TVA","total_amount":1200})" },
        { "plans markInstallmentPaid", [payment](F& f) { run(f.plans.markInstallmentPaid(12, payment)); }, u"POST"_s,
            u"/payment-plans/installments/12/mark-paid"_s, {}, paymentCleaned },
        // fixed charges
        { "charges feed defaults", [](F& f) { run(f.charges.feed(25, QString())); }, u"GET"_s, u"/fixed-charges"_s,
            { { u"sort"_s, u"created_at"_s }, { u"sortOrder"_s, u"desc"_s }, { u"page"_s, u"1"_s }, { u"per_page"_s, u"25"_s } }, {} },
        { "charges feed blank search, ascending",
            [](F& f) { run(f.charges.feed(10, u"  "_s, { .search = u"   "_s, .category = u""_s, .frequency = u" \t"_s, .ascending = true })); }, u"GET"_s,
            u"/fixed-charges"_s, { { u"sort"_s, u"created_at"_s }, { u"sortOrder"_s, u"asc"_s }, { u"page"_s, u"1"_s }, { u"per_page"_s, u"10"_s } }, {} },
        { "charges feed every filter in order, trimmed",
            [](F& f) {
                // Text filters of charges, the status included, are trimmed, while the plans feed
                // above sends " active " with its spaces. The order is "desc" because ascending is
                // not set. Sort, order, page and page size are sent even when no filter is given.
                // Designated initialisers must follow the order in which the filter's fields are
                // declared.
                run(f.charges.feed(15, u" active "_s,
                    { .search = u" télécom "_s, .category = u" telecom"_s, .supplierId = 202, .frequency = u"monthly "_s, .sort = u"amount"_s, .page = 3 }));
            },
            u"GET"_s, u"/fixed-charges"_s,
            { { u"search"_s, u"télécom"_s }, { u"status"_s, u"active"_s }, { u"category"_s, u"telecom"_s }, { u"supplier_id"_s, u"202"_s },
                { u"frequency"_s, u"monthly"_s }, { u"sort"_s, u"amount"_s }, { u"sortOrder"_s, u"desc"_s }, { u"page"_s, u"3"_s },
                { u"per_page"_s, u"15"_s } },
            {} },
        { "charges create keeps nulls",
            [](F& f) {
                // Unlike credits and plans, charges send nulls as they are, so the backend sees
                // the difference between an empty supplier and one that was not mentioned.
                run(f.charges.create(QJsonObject { { u"name"_s, u"Loyer"_s }, { u"amount"_s, 950 }, { u"supplier_id"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/fixed-charges"_s, {}, R"({"amount":950,"name":"Loyer","supplier_id":null})" },
        { "charges update keeps nulls",
            [](F& f) {
                // A null end date must reach the backend; if it were removed, the body would be
                // empty and the update would say nothing.
                run(f.charges.update(3, QJsonObject { { u"end_date"_s, QJsonValue() } }));
            },
            u"PUT"_s, u"/fixed-charges/3"_s, {}, R"({"end_date":null})" },
        { "charges remove", [](F& f) { run(f.charges.remove(3)); }, u"DELETE"_s, u"/fixed-charges/3"_s, {}, {} },
        { "charges detect", [](F& f) { run(f.charges.detect()); }, u"GET"_s, u"/fixed-charges/detect"_s, {}, {} },
        // depreciations
        { "depreciations list nothing", [](F& f) { run(f.depreciations.list()); }, u"GET"_s, u"/depreciations"_s, {}, {} },
        { "depreciations list search only, trimmed", [](F& f) { run(f.depreciations.list(std::nullopt, u"  portable "_s, u""_s)); }, u"GET"_s,
            u"/depreciations"_s, { { u"search"_s, u"portable"_s } }, {} },
        { "depreciations list every filter in order", [](F& f) { run(f.depreciations.list(u"it_equipment"_s, u"Mac"_s, u"active"_s)); }, u"GET"_s,
            u"/depreciations"_s, { { u"status"_s, u"active"_s }, { u"category"_s, u"it_equipment"_s }, { u"search"_s, u"Mac"_s } }, {} },
        { "depreciations show", [](F& f) { run(f.depreciations.show(2)); }, u"GET"_s, u"/depreciations/2"_s, {}, {} },
        { "depreciations create unchanged",
            [](F& f) {
                // The body of a new depreciation is passed on as given, null included.
                run(f.depreciations.create(QJsonObject { { u"name"_s, u"Écran"_s }, { u"notes"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/depreciations"_s, {}, R"({"name":"Écran","notes":null})" },
        { "depreciations remove", [](F& f) { run(f.depreciations.remove(2)); }, u"DELETE"_s, u"/depreciations/2"_s, {}, {} },
        { "depreciations detect", [](F& f) { run(f.depreciations.detect()); }, u"GET"_s, u"/depreciations/detect"_s, {}, {} },
    };
}

} // namespace

/** The credits, payment plans, fixed charges and depreciations repositories against the stand-in backend. */
class TstFinancingRepositories : public RequestTableTestCase<Financing, requestCases> {
    Q_OBJECT

    Financing& financing() { return m_harness.repository(); }

private Q_SLOTS:
    // ---- credits ----

    void creditsFeedReadsTheBackend()
    {
        // An empty status with no direction and no type asks for everything the current shop has.
        const CreditsFeed all = await(financing().credits.feed(QString()));
        QCOMPARE(all.credits.size(), 2); // the credit of the other shop stays out
        QCOMPARE(all.credits.first().name, u"BNP Paribas Fortis"_s);
        QCOMPARE(all.credits.first().remaining, 7650.2);
        QCOMPARE(all.credits.first().overdueCount, 1);
        QCOMPARE(all.credits.at(1).creditType, std::optional<QString>(u"leasing"_s));
        QCOMPARE(all.stats.active, 2);
        QCOMPARE(all.stats.totalRemaining, 26321.7);
        QCOMPARE(all.stats.monthlyTotal, 1020.6);
        QCOMPARE(all.stats.overdueCount, 1);
        // The expected day goes through FixtureClock::sinceWritten() and is not compared as the
        // bare literal, so it follows the same shift as the backend's dates.
        QCOMPARE(all.stats.nextDueDate->date(), FixtureClock::sinceWritten(QDate(2026, 12, 5)));

        // With a direction the call goes to the extended path, and all three filters apply
        // together, leaving one credit.
        const CreditsFeed leasing = await(financing().credits.feed(u"active"_s, u"borrowed"_s, u"leasing"_s));
        QCOMPARE(leasing.credits.size(), 1);
        QCOMPARE(leasing.credits.first().id, 2);
        // The direction is looked up in raw, the answer as it was sent.
        QCOMPARE(leasing.credits.first().raw.value(u"direction"_s).toString(), u"borrowed"_s);
    }

    // The rows may come under "credits" or "data", with "credits" first when both are there. The
    // ids are compared as a list, so their order counts too.
    void creditsFeedAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("rows under data, no stats") << QByteArray(R"({"data":[{"id":4,"lender_name":"ING"},{"id":5}]})") << QList<qint64> { 4, 5 };
        // "stats" is an array here, not an object, and is treated as if it had not been sent.
        QTest::newRow("credits win over data") << QByteArray(R"({"credits":[{"id":6}],"data":[{"id":4}],"stats":[1,2]})") << QList<qint64> { 6 };
        // An answer with no known list gives an empty feed, not an error.
        QTest::newRow("nothing readable") << QByteArray(R"({"message":"ok","stats":null})") << QList<qint64> {};
    }
    void creditsFeedAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, ids);
        // Must come before the call: from here on the given text answers this verb and path in
        // place of the backend's own data.
        m_harness.answerRaw(u"GET"_s, u"/credits"_s, answer);
        const CreditsFeed feed = await(financing().credits.feed(QString()));
        QList<qint64> read;
        for (const Credit& credit : feed.credits)
            read.append(credit.id);
        QCOMPARE(read, ids);
        // Without a "stats" object: the counters of an empty object.
        QCOMPARE(feed.stats.active, 0);
        // The rows do not fill the counters: the first answer lists two credits, and the total is
        // still 0.
        QCOMPARE(feed.stats.totalRemaining, 0.0);
        QCOMPARE(feed.stats.overdueCount, 0);
        QVERIFY(!feed.stats.nextDueDate.has_value());
    }

    // A single credit may be wrapped in "credit" or "data" or be the answer itself; all three must
    // give the same record.
    void creditShowAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("under credit") << QByteArray(R"({"success":true,"credit":{"id":7,"lender_name":"Belfius","installments":[]}})");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":7,"lender_name":"Belfius","installments":[]}})");
        QTest::newRow("bare") << QByteArray(R"({"id":7,"lender_name":"Belfius","installments":[]})");
    }
    void creditShowAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"GET"_s, u"/credits/7"_s, answer);
        const Credit credit = await(financing().credits.show(7));
        QCOMPARE(credit.id, 7);
        QCOMPARE(credit.name, u"Belfius"_s);
        // The "installments" list in these answers is empty, and the credit still counts as having
        // detail. What matters is that the list was sent, not that it has entries.
        QVERIFY(credit.hasDetail());
    }

    void creditCreateShowUploadPay()
    {
        // The direction sends this to the extended path. The null description is removed on the
        // way, as in the request table.
        const ApiAck created = await(financing().credits.create(QJsonObject { { u"direction"_s, u"granted"_s }, { u"lender_name"_s, u"Julie Lambert"_s },
            { u"credit_type"_s, u"autre"_s }, { u"borrowed_amount"_s, 1500 }, { u"frequency"_s, u"monthly"_s }, { u"description"_s, QJsonValue() } }));
        QVERIFY(created.success);
        // lastRequest() is read before the next call, which would take its place.
        QCOMPARE(m_harness.lastRequest().path, kApi + u"/credits-ext"_s);
        // The id in the answer is optional. A missing one becomes 0 and is caught by the check
        // below, before it can be used for a comparison.
        const qint64 id = created.id().value_or(0);
        QVERIFY(id > 0);
        // The new credit is the only one listed as granted, so the direction was stored and is
        // used as a filter.
        const CreditsFeed granted = await(financing().credits.feed(QString(), u"granted"_s));
        QCOMPARE(granted.credits.size(), 1);
        QCOMPARE(granted.credits.first().id, id);

        // The file goes as the one part "file" with its name.
        const QByteArray bytes = "%PDF-1.7 contrat";
        QVERIFY(await(financing().credits.uploadFile(1, bytes, u"avenant 2026.pdf"_s)).success);
        // Kept as a copy, because the call to files() further down is recorded as a request of its
        // own.
        const RecordedRequest upload = m_harness.lastRequest();
        QCOMPARE(upload.path, kApi + u"/credits/1/files"_s);
        QCOMPARE(upload.parts.size(), 1);
        QCOMPARE(upload.parts.first().name, u"file"_s);
        QCOMPARE(upload.parts.first().fileName, u"avenant 2026.pdf"_s);
        QCOMPARE(upload.parts.first().content, bytes);
        const QList<AttachedFile> files = await(financing().credits.files(1));
        // One file was attached before; the upload is added behind it, which is why last() is the
        // new one.
        QCOMPARE(files.size(), 2);
        QCOMPARE(files.last().fileName, u"avenant 2026.pdf"_s);
        QVERIFY(files.last().isPdf());

        // Paying the overdue instalment lowers the remaining capital by its capital share.
        QVERIFY(await(financing().credits.markInstallmentPaid(102, QJsonObject { { u"paid_date"_s, u"2026-12-15"_s }, { u"amount_paid"_s, QJsonValue() } }))
                    .success);
        const Credit credit = await(financing().credits.show(1));
        // Before the payment 7650.2 was left. Only the capital share of 479.7 comes off, which
        // leaves 7170.5; the interest in the instalment does not reduce the debt.
        QCOMPARE(credit.remaining, 7170.5);
        // The paid instalment was the only overdue one, so the count falls from 1 to 0.
        QCOMPARE(credit.overdueCount, 0);
        QCOMPARE(credit.installments.size(), 3);
        QVERIFY(credit.installments.at(1).paid);
        // The detail lists the uploaded file as well, next to the separate files() call.
        QCOMPARE(credit.files.size(), 2);
    }

    void creditFailures()
    {
        // A credit of another shop is answered exactly like one that does not exist, with 404, and
        // not with a refusal.
        const ApiException otherShop = failure(financing().credits.show(3));
        QCOMPARE(otherShop.statusCode(), 404);
        QCOMPARE(otherShop.message(), u"Crédit introuvable."_s);

        // No amount is sent, and the backend's own message must reach the caller unchanged.
        const ApiException invalid = failure(financing().credits.create(QJsonObject { { u"lender_name"_s, u"ING"_s } }));
        QCOMPARE(invalid.statusCode(), 422);
        QCOMPARE(invalid.message(), u"Le montant emprunté doit être supérieur à 0."_s);

        // A second payment of the same instalment is refused. The code lets callers recognise this
        // case without comparing message text.
        const ApiException paidTwice = failure(financing().credits.markInstallmentPaid(101, {}));
        QCOMPARE(paidTwice.statusCode(), 422);
        QCOMPARE(paidTwice.code(), std::optional<QString>(u"installment_already_paid"_s));

        // The content is there but the file name is empty, and the upload fails with 422.
        const ApiException noFile = failure(financing().credits.uploadFile(1, QByteArray("x"), QString()));
        QCOMPARE(noFile.statusCode(), 422);
    }

    // ---- payment plans ----

    void plansFeedReadsTheBackend()
    {
        // Both plans are listed, but the counters cover active ones only: the 3000 still open is
        // the remaining sum of the single active supplier plan read further down.
        const PaymentPlansFeed all = await(financing().plans.feed(QString()));
        QCOMPARE(all.plans.size(), 2);
        QCOMPARE(all.stats.active, 1);
        QCOMPARE(all.stats.totalRemaining, 3000.0);
        QCOMPARE(all.stats.nextDueDate->date(), FixtureClock::sinceWritten(QDate(2026, 12, 20)));

        const PaymentPlansFeed suppliers = await(financing().plans.feed(u"active"_s, u"supplier"_s));
        QCOMPARE(suppliers.plans.size(), 1);
        QVERIFY(suppliers.plans.first().isSupplier());
        QCOMPARE(suppliers.plans.first().remaining, 3000.0);
    }

    void plansFeedWithoutStats()
    {
        // The row has 300 left to pay, and the total must nevertheless stay 0. Fixed charges
        // behave differently: their counters are computed from the rows when none are sent.
        m_harness.answerRaw(u"GET"_s, u"/payment-plans"_s, R"({"data":[{"id":3,"total_amount":900,"remaining":300}]})");
        const PaymentPlansFeed feed = await(financing().plans.feed(u"active"_s));
        QCOMPARE(feed.plans.size(), 1);
        QCOMPARE(feed.plans.first().id, 3);
        // The counters are never made up from the rows.
        QCOMPARE(feed.stats.active, 0);
        QCOMPARE(feed.stats.totalRemaining, 0.0);
        QCOMPARE(feed.stats.overdueCount, 0);
        QVERIFY(!feed.stats.nextDueDate.has_value());
    }

    // The order of wrappers is "plan", then "payment_plan", then "data", and finally the answer
    // itself. The first row carries a second id under "data" to show that "plan" comes first.
    void planShowAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("under plan") << QByteArray(R"({"plan":{"id":12,"name":"Plan TVA"},"data":{"id":99}})");
        QTest::newRow("under payment_plan") << QByteArray(R"({"payment_plan":{"id":12,"name":"Plan TVA"}})");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":12,"name":"Plan TVA"}})");
        // "data" is an array here and cannot be a plan, so it is passed over and the outer object
        // is read.
        QTest::newRow("bare") << QByteArray(R"({"id":12,"name":"Plan TVA","data":[1,2]})");
    }
    void planShowAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"GET"_s, u"/payment-plans/12"_s, answer);
        const PaymentPlan plan = await(financing().plans.show(12));
        QCOMPARE(plan.id, 12);
        // The name of a plan is optional, so it is compared with a filled optional. The name of a
        // credit is a plain string.
        QCOMPARE(plan.name, std::optional<QString>(u"Plan TVA"_s));
    }

    void planCreateShowPay()
    {
        // The plan is created with a count and a start date only; the backend works out the
        // instalments, which are then read with a second call.
        const ApiAck created = await(
            financing().plans.create(QJsonObject { { u"name"_s, u"Échelonnement Julie Lambert"_s }, { u"type"_s, u"customer"_s }, { u"customer_id"_s, 104 },
                { u"total_amount"_s, 1000 }, { u"installments_count"_s, 3 }, { u"start_date"_s, u"2027-01-10"_s }, { u"description"_s, QJsonValue() } }));
        QVERIFY(created.success);
        const PaymentPlan plan = await(financing().plans.show(created.id().value_or(0)));
        QCOMPARE(plan.installments.size(), 3);
        // 1000 / 3 is rounded to 333.33. Two of those make 666.66, so the last instalment has to
        // be 333.34 for the sum to be exactly 1000.
        QCOMPARE(plan.installments.at(0).amount, 333.33);
        QCOMPARE(plan.installments.at(2).amount, 333.34); // the rounding goes to the last one
        // The start on 10 January plus two months. This date was sent by the test itself, so it is
        // compared as it stands, without the fixture clock.
        QCOMPARE(plan.installments.at(2).dueDate->date(), QDate(2027, 3, 10));

        // The call takes the id of the instalment, not the id of the plan.
        QVERIFY(await(financing().plans.markInstallmentPaid(plan.installments.first().id, QJsonObject { { u"amount_paid"_s, 333.33 } })).success);
        const PaymentPlan after = await(financing().plans.show(plan.id));
        QCOMPARE(after.totalPaid, 333.33);
        // 1000 - 333.33 = 666.67: the payment shows on both sides of the plan.
        QCOMPARE(after.remaining, 666.67);

        const ApiException missing = failure(financing().plans.show(999));
        QCOMPARE(missing.statusCode(), 404);
    }

    // ---- fixed charges ----

    void chargesFeedReadsTheBackend()
    {
        // Two rows per page, sorted by name. With 40 charges in total that makes 40 / 2 = 20
        // pages.
        const FixedChargesFeed first = await(financing().charges.feed(2, QString(), { .sort = u"name"_s, .ascending = true }));
        QCOMPARE(first.charges.size(), 2);
        QCOMPARE(first.charges.first().name, u"Abonnement cloud de sauvegarde"_s);
        QCOMPARE(first.charges.at(1).name, u"Abonnement mobile (ancien)"_s);
        QCOMPARE(first.currentPage, 1);
        QCOMPARE(first.perPage, 2);
        QCOMPARE(first.total, 40);
        QCOMPARE(first.lastPage, 20);
        // The backend's counters cover the charges in force, not only the page.
        QCOMPARE(first.stats.activeCount, 31);
        QCOMPARE(first.stats.monthlyTotal, 4269.61);
        QCOMPARE(first.stats.yearlyTotal, 51235.32);
        QCOMPARE(first.stats.suppliersCount, 12);

        // Status and supplier filters are combined. The rows bring their supplier block along,
        // from which the display name is taken.
        const FixedChargesFeed telecom = await(financing().charges.feed(25, u"active"_s, { .supplierId = 202 }));
        QCOMPARE(telecom.charges.size(), 2);
        QCOMPARE(telecom.charges.first().supplier->displayName(), u"Ardenne Télécom"_s);
    }

    void chargesFeedWithoutMetaOrStats()
    {
        m_harness.answerRaw(u"GET"_s, u"/fixed-charges"_s,
            R"({"fixed_charges":[)"
            R"({"id":1,"name":"Loyer","amount":950,"frequency":"monthly","status":"active","start_date":"2024-01-01","supplier_id":201},)"
            R"({"id":2,"name":"Ancien loyer","amount":800,"frequency":"monthly","status":"active","start_date":"2020-01-01","end_date":"2023-12-31","supplier_id":202},)"
            R"({"id":3,"name":"Assurance","amount":420.05,"frequency":"yearly","status":"active","start_date":"2025-02-15","supplier_id":201},)"
            R"({"id":4,"name":"Futur","amount":99,"frequency":"monthly","status":"active","start_date":"2099-01-01"},)"
            R"({"id":5,"name":"En pause","amount":50,"frequency":"monthly","status":"paused","start_date":"2024-01-01"}]})");
        // The answer has no paging block, so the page and page size of the request are used, the
        // total is the number of rows received, and the last page is 1. That is why the current
        // page may be 2 of 1 here.
        const FixedChargesFeed feed = await(financing().charges.feed(25, QString(), { .page = 2 }));
        QCOMPARE(feed.charges.size(), 5);
        QCOMPARE(feed.currentPage, 2);
        QCOMPARE(feed.perPage, 25);
        QCOMPARE(feed.total, 5);
        QCOMPARE(feed.lastPage, 1);
        // Only the charges in force on the day count: not an ended, a future or a paused one.
        QCOMPARE(feed.stats.activeCount, 2);
        QCOMPARE(feed.stats.monthlyTotal, 985.0); // 950 + 35.004…
        // The year is added up from the amounts themselves: 950 * 12 + 420.05 = 11820.05.
        // Multiplying the rounded month, 985 * 12, would lose the five cents.
        QCOMPARE(feed.stats.yearlyTotal, 11820.05);
        // Both charges in force share supplier 201 and count once. Supplier 202 belongs to the
        // ended charge and is left out.
        QCOMPARE(feed.stats.suppliersCount, 1);
    }

    void chargesFeedCountsEveryPageWithoutStats()
    {
        // The same page answers every request: page 2 of 3 read, pages 1 and 3 fetched for the counters.
        m_harness.answerRaw(u"GET"_s, u"/fixed-charges"_s,
            "{\"data\":[{\"id\":1,\"name\":\"Loyer\",\"amount\":950,\"frequency\":\"monthly\",\"status\":\"active\",\"start_date\":\"2024-01-01\","
            "\"supplier_id\":201}],\"meta\":{\"current_page\":2,\"per_page\":1,\"total\":3,\"last_page\":3}}");
        // Drops the requests recorded so far, so that the loop below sees only those of this one
        // feed call.
        backend().clearRequests();
        const FixedChargesFeed feed = await(financing().charges.feed(1, u"active"_s, { .page = 2 }));
        // The pages fetched for the counters do not add rows: the feed still holds only the page
        // that was asked for.
        QCOMPARE(feed.charges.size(), 1);
        QCOMPARE(feed.currentPage, 2);
        // The same row arrives three times and is counted three times, 3 * 950 = 2850. Rows are
        // added up page by page and not matched by id.
        QCOMPARE(feed.stats.activeCount, 3);
        QCOMPARE(feed.stats.monthlyTotal, 2850.0);
        QStringList pages;
        for (const RecordedRequest& request : backend().requests()) {
            // The extra requests must repeat the filter of the first one; without it, the counters
            // would cover other charges than the list.
            QCOMPARE(request.queryValue(u"status"), u"active"_s);
            pages.append(request.queryValue(u"page"));
        }
        // The requested page goes first because its answer tells how many pages there are. The
        // remaining ones follow in ascending order, and page 2 is not fetched again.
        QCOMPARE(pages, QStringList({ u"2"_s, u"1"_s, u"3"_s }));
    }

    void chargesFeedStatsWinOverRows()
    {
        // Rows and counters disagree on purpose: one charge of 10 beside a sent count of 7. The
        // current page is sent as text and must still be read as a number.
        m_harness.answerRaw(u"GET"_s, u"/fixed-charges"_s,
            R"({"data":[{"id":1,"amount":10,"status":"active"}],"meta":{"current_page":"3","per_page":5,"total":11,"last_page":3},)"
            R"("stats":{"active_count":7,"monthly_total":1500.5,"yearly_total":18006,"suppliers_count":4}})");
        const FixedChargesFeed feed = await(financing().charges.feed(25, QString()));
        QCOMPARE(feed.stats.activeCount, 7);
        QCOMPARE(feed.stats.monthlyTotal, 1500.5);
        QCOMPARE(feed.stats.suppliersCount, 4);
        QCOMPARE(feed.currentPage, 3);
        // The page size in the answer replaces the 25 that was requested.
        QCOMPARE(feed.perPage, 5);
        QCOMPARE(feed.total, 11);
        QCOMPARE(feed.lastPage, 3);
    }

    void chargeCreateUpdateDelete()
    {
        // Keeps the null end date in the body, as the request table shows for charges.
        const ApiAck created
            = await(financing().charges.create(QJsonObject { { u"name"_s, u"Hébergement du site"_s }, { u"supplier_id"_s, 204 }, { u"amount"_s, 24.2 },
                { u"frequency"_s, u"monthly"_s }, { u"start_date"_s, u"2026-07-03"_s }, { u"end_date"_s, QJsonValue() }, { u"category"_s, u"software"_s } }));
        QVERIFY(created.success);
        const qint64 id = created.id().value_or(0);
        // Only two fields are sent. The supplier checked below was given at creation and must
        // survive the partial update.
        QVERIFY(await(financing().charges.update(id, QJsonObject { { u"amount"_s, 26.0 }, { u"status"_s, u"paused"_s } })).success);
        // Finding the charge under "paused" shows that the new status was stored as well as the
        // amount.
        const FixedChargesFeed paused = await(financing().charges.feed(25, u"paused"_s, { .search = u"Hébergement du site"_s }));
        QCOMPARE(paused.charges.size(), 1);
        QCOMPARE(paused.charges.first().amount, 26.0);
        QCOMPARE(paused.charges.first().supplierId, std::optional<qint64>(204));

        const ApiAck removed = await(financing().charges.remove(id));
        QVERIFY(removed.success);
        // The same search as before the removal, which found one charge, now finds none.
        QCOMPARE(await(financing().charges.feed(25, u"paused"_s, { .search = u"Hébergement du site"_s })).charges.size(), 0);

        // Several rules are broken at once. The message holds the first error and the number of
        // further ones; a name made of a single space counts as empty.
        const ApiException invalid = failure(financing().charges.create(QJsonObject { { u"name"_s, u" "_s }, { u"amount"_s, 12 }, { u"supplier_id"_s, 211 } }));
        QCOMPARE(invalid.statusCode(), 422);
        QCOMPARE(invalid.message(), u"Le nom est requis. (et 1 erreur en plus)"_s);
        const ApiException gone = failure(financing().charges.remove(5)); // a charge of the other shop
        QCOMPARE(gone.statusCode(), 404);
    }

    void chargesDetect()
    {
        // The first suggestion has its supplier already matched to a known id and was found in
        // bank data.
        const QList<FixedChargeSuggestion> suggestions = await(financing().charges.detect());
        QCOMPARE(suggestions.size(), 9);
        QCOMPARE(suggestions.first().supplierId, std::optional<qint64>(204));
        QCOMPARE(suggestions.first().confidence, 92);
        QVERIFY(suggestions.first().fromBank());

        // The list may also come under "data". The entry "x" is not an object and is skipped, so
        // one suggestion is left.
        m_harness.answerRaw(u"GET"_s, u"/fixed-charges/detect"_s, R"({"data":[{"name":"Abonnement"},"x"]})");
        QCOMPARE(await(financing().charges.detect()).size(), 1);
    }

    // ---- depreciations ----

    void depreciationsListShowDetect()
    {
        // Without filters the list holds every asset of the fixture, and the statistics come with
        // it in the same answer.
        const DepreciationsFeed all = await(financing().depreciations.list());
        QCOMPARE(all.depreciations.size(), 30);
        QCOMPARE(all.stats.totalAssets, 337761.5);
        QCOMPARE(all.stats.annualDepreciation, 27859.61);
        QVERIFY(!all.categories.isEmpty());

        // The spaces around the search text are removed before sending; the lower-case word still
        // finds its asset.
        const DepreciationsFeed laptop = await(financing().depreciations.list(std::nullopt, u" macbook "_s));
        QCOMPARE(laptop.depreciations.size(), 1);
        QCOMPARE(laptop.depreciations.first().id, 1);

        // The schedule has one row per year and ends with nothing left to write off.
        const DepreciationDetail printer = await(financing().depreciations.show(2));
        QCOMPARE(printer.depreciation.name, u"Imprimante laser couleur"_s);
        QCOMPARE(printer.schedules.size(), 5);
        QCOMPARE(printer.schedules.first().year, 2026);
        QCOMPARE(printer.schedules.last().remainingValue, 0.0);

        const DepreciationSuggestions suggestions = await(financing().depreciations.detect());
        QCOMPARE(suggestions.suggestions.size(), 8);
        QCOMPARE(suggestions.suggestions.first().documentNumber, u"HY/2026/1187"_s);
    }

    // Creating returns the new depreciation itself, not a plain acknowledgement, so the record has
    // to be found in the answer. "depreciation" comes before "data", which holds another id in the
    // first row, and a bare object is accepted too.
    void depreciationCreateAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("under depreciation") << QByteArray(R"({"success":true,"depreciation":{"id":9,"name":"Écran"},"data":{"id":1}})");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":9,"name":"Écran"}})");
        QTest::newRow("bare") << QByteArray(R"({"id":9,"name":"Écran"})");
    }
    void depreciationCreateAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        m_harness.answerRaw(u"POST"_s, u"/depreciations"_s, answer);
        const Depreciation created = await(financing().depreciations.create(QJsonObject { { u"name"_s, u"Écran"_s } }));
        QCOMPARE(created.id, 9);
        QCOMPARE(created.name, u"Écran"_s);
    }

    void depreciationCreateAndDelete()
    {
        // A fixed clock makes the acquisition and start dates of the draft the same on every run.
        DepreciationDraft draft(QDateTime(QDate(2026, 12, 1), QTime(10, 0)));
        draft.name = u"Écran 32 pouces"_s;
        draft.acquisitionCost = 750.0;
        draft.usefulLifeYears = 3;
        const Depreciation created = await(financing().depreciations.create(draft.toJson()));
        QVERIFY(created.id > 0);
        // The draft keeps its residual value of 0, so the full cost is spread evenly: 750 / 3 =
        // 250 a year.
        QCOMPARE(created.annualAmount, 250.0);
        // The 30 assets of the fixture plus the new one.
        QCOMPARE(await(financing().depreciations.list()).depreciations.size(), 31);

        QVERIFY(await(financing().depreciations.remove(created.id)).success);
        // After the removal the id is unknown to the backend, so asking for it gives 404.
        const ApiException gone = failure(financing().depreciations.show(created.id));
        QCOMPARE(gone.statusCode(), 404);

        // A name alone is not enough for the backend. The draft above passes because it also
        // brings a cost, a category, dates and a useful life.
        const ApiException invalid = failure(financing().depreciations.create(QJsonObject { { u"name"_s, u"Rien"_s } }));
        QCOMPARE(invalid.statusCode(), 422);
    }
};

} // namespace tst_financing_repositories_cases
using tst_financing_repositories_cases::TstFinancingRepositories;

// As the class is defined in a .cpp file, its moc output is included on the last line, where the
// class is complete. The using line above makes its name visible to the macro.
ORVANTIS_TEST_MAIN_CORE(TstFinancingRepositories)
#include "tst_financing_repositories.moc"
