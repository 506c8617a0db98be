#include "data/repositories/tax_estimations_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_tax_estimations_repository_cases {

namespace {

using R = TaxEstimationsRepository;

// Sample shared by the request table and slipsChangeTheEstimation. The amounts agree with each
// other: 3150 - 589.90 - 411.74 = 2148.36. The notes are left unset, which is why the expected
// bodies have no notes key.
IncomeSlip salarySlip()
{
    IncomeSlip slip;
    slip.kind = u"salary"_s;
    slip.year = 2024;
    slip.month = 3;
    slip.gross = 3150.0;
    slip.net = 2148.36;
    slip.withholdingTax = 589.9;
    slip.socialContributions = 411.74;
    return slip;
}

// Here 512.60 - 54.85 = 457.75. The social contributions are not set, and the expected bodies show
// them sent as 0 instead of being left out.
IncomeSlip indemnitySlip()
{
    IncomeSlip slip;
    slip.kind = u"indemnity"_s;
    slip.year = 2026;
    slip.month = 11;
    slip.indemnityType = u"maladie"_s;
    slip.gross = 512.6;
    slip.net = 457.75;
    slip.withholdingTax = 54.85;
    slip.notes = u"Mutualité"_s;
    return slip;
}

// Each row gives a name, the call, the HTTP method, the path and, last, the expected body, with {}
// where a GET or DELETE has none. Keys in the bodies are in alphabetical order, the order in which
// QJsonObject keeps them. A new repository call needs a row here to have its request checked.
QList<RequestCase<R>> requestCases()
{
    // Notes are trimmed, and blank ones leave the key out, so "   " sends just the year. A slip is
    // created with its estimation id, month and year, but updated without them, although the
    // sample has a period set. A category behaves differently from the notes: an icon or colour
    // that isn't given is sent as an explicit null. Recompute has nothing to send and posts an
    // empty object.
    return {
        { "list", [](R& r) { run(r.list()); }, u"GET"_s, u"/tax-estimations"_s, {}, {} },
        { "show", [](R& r) { run(r.show(1)); }, u"GET"_s, u"/tax-estimations/1"_s, {}, {} },
        { "create with blank notes", [](R& r) { run(r.create(u"   "_s, 2025)); }, u"POST"_s, u"/tax-estimations"_s, {}, R"({"year":2025})" },
        { "create with notes", [](R& r) { run(r.create(u" Note "_s, 2027)); }, u"POST"_s, u"/tax-estimations"_s, {}, R"({"notes":"Note","year":2027})" },
        { "recompute", [](R& r) { run(r.recompute(1)); }, u"POST"_s, u"/tax-estimations/1/recompute"_s, {}, "{}" },
        { "remove", [](R& r) { run(r.remove(2)); }, u"DELETE"_s, u"/tax-estimations/2"_s, {}, {} },
        { "createSalarySlip", [](R& r) { run(r.createSalarySlip(2, salarySlip())); }, u"POST"_s, u"/tax-estimations/salary-slips"_s, {},
            R"({"gross_salary":3150,"month":3,"net_salary":2148.36,"social_contributions":411.74,"tax_estimation_id":2,"withholding_tax":589.9,"year":2024})" },
        { "updateSalarySlip sends no period", [](R& r) { run(r.updateSalarySlip(1, salarySlip())); }, u"PUT"_s, u"/tax-estimations/salary-slips/1"_s, {},
            R"({"gross_salary":3150,"net_salary":2148.36,"social_contributions":411.74,"withholding_tax":589.9})" },
        { "deleteSalarySlip", [](R& r) { run(r.deleteSalarySlip(1)); }, u"DELETE"_s, u"/tax-estimations/salary-slips/1"_s, {}, {} },
        { "createIndemnitySlip", [](R& r) { run(r.createIndemnitySlip(1, indemnitySlip())); }, u"POST"_s, u"/tax-estimations/indemnity-slips"_s, {},
            R"({"gross_amount":512.6,"indemnity_type":"maladie","month":11,"net_amount":457.75,"notes":"Mutualité","social_contributions":0,"tax_estimation_id":1,"withholding_tax":54.85,"year":2026})" },
        { "updateIndemnitySlip sends no period", [](R& r) { run(r.updateIndemnitySlip(4, indemnitySlip())); }, u"PUT"_s,
            u"/tax-estimations/indemnity-slips/4"_s, {},
            R"({"gross_amount":512.6,"indemnity_type":"maladie","net_amount":457.75,"notes":"Mutualité","social_contributions":0,"withholding_tax":54.85})" },
        { "deleteIndemnitySlip", [](R& r) { run(r.deleteIndemnitySlip(4)); }, u"DELETE"_s, u"/tax-estimations/indemnity-slips/4"_s, {}, {} },
        { "incomeCategories", [](R& r) { run(r.incomeCategories()); }, u"GET"_s, u"/income-categories"_s, {}, {} },
        { "createIncomeCategory without icon", [](R& r) { run(r.createIncomeCategory(u"Rentes"_s, std::nullopt, u"#10B981"_s)); }, u"POST"_s,
            u"/income-categories"_s, {}, R"({"color":"#10B981","icon":null,"name":"Rentes"})" },
        { "updateIncomeCategory", [](R& r) { run(r.updateIncomeCategory(3, u"Extraits de rôle"_s, u"landmark"_s, std::nullopt)); }, u"PUT"_s,
            u"/income-categories/3"_s, {}, R"({"color":null,"icon":"landmark","name":"Extraits de rôle"})" },
        { "deleteIncomeCategory", [](R& r) { run(r.deleteIncomeCategory(3)); }, u"DELETE"_s, u"/income-categories/3"_s, {}, {} },
        { "incomeCategoryFiles", [](R& r) { run(r.incomeCategoryFiles(1)); }, u"GET"_s, u"/income-categories/1/files"_s, {}, {} },
        { "deleteIncomeFile", [](R& r) { run(r.deleteIncomeFile(3, 3)); }, u"DELETE"_s, u"/income-categories/3/files/3"_s, {}, {} },
    };
}

} // namespace

/** The tax estimations repository against the stand-in backend: the requests, the answers read back, the failures. */
class TstTaxEstimationsRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

private Q_SLOTS:
    // ---- estimations ----

    void listAndShowReadTheComputedEstimation()
    {
        // Year by year, the newest estimation comes first, so index 0 is the current one and index
        // 3 the oldest.
        const QList<TaxEstimation> estimations = await(repository().list());
        QCOMPARE(estimations.size(), 4);
        QCOMPARE(estimations.at(0).year, 2026);
        QCOMPARE(estimations.at(1).year, 2025);
        QCOMPARE(estimations.at(3).year, 2023);
        // 68,400 revenue less 14,250 expenses, 8,420 contributions and 1,860 depreciation, plus 1,182.40 of allowance.
        const TaxEstimation current = estimations.at(0);
        QCOMPARE(current.totalTaxableIncome, 45052.4);
        QCOMPARE(current.estimatedTax, 13658.08);
        QCOMPARE(current.indemnitySlips.size(), 1);

        const TaxEstimationDetail detail = await(repository().show(1));
        QCOMPARE(detail.estimation.id, 1);
        QCOMPARE(detail.estimation.estimatedTax, 13658.08); // from the summary beside the estimation
        QCOMPARE(detail.taxFreeAmount, 10910.0);
        QCOMPARE(detail.breakdown.size(), 4);
        QCOMPARE(detail.breakdown.at(2).tax, 7313.58);
        // The fourth band is listed although no income reaches it, hence an amount of 0.0, and it
        // has no upper limit.
        QCOMPARE(detail.breakdown.at(3).amount, 0.0);
        QVERIFY(!detail.breakdown.at(3).max.has_value());
        QCOMPARE(detail.shopShares.size(), 2);
        QVERIFY(!detail.shopShares.at(1).included);
    }

    void listAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<qint64>>("years");
        QTest::newRow("under estimations") << QByteArray(R"({"estimations":[{"id":1,"year":2026},{"id":2,"year":2025}]})") << QList<qint64> { 2026, 2025 };
        // The 7 is not an object, so it is skipped without failing the rest of the list.
        QTest::newRow("under data, bad item skipped") << QByteArray(R"({"data":[{"id":1,"year":2026},7]})") << QList<qint64> { 2026 };
        // data comes first in the text but estimations is preferred, so 2024 is read and 2020
        // ignored.
        QTest::newRow("estimations before data") << QByteArray(R"({"data":[{"year":2020}],"estimations":[{"year":2024}]})") << QList<qint64> { 2024 };
        // An answer with neither key gives an empty list, not an error.
        QTest::newRow("nothing") << QByteArray(R"({"success":true})") << QList<qint64> {};
    }
    void listAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<qint64>, years);
        // answerRaw sets the exact bytes of the answer, so the result depends on how the
        // repository reads them and not on the backend's data.
        m_harness.answerRaw(u"GET"_s, u"/tax-estimations"_s, answer);
        QList<qint64> got;
        for (const TaxEstimation& estimation : await(repository().list()))
            got.append(estimation.year);
        // Comparing whole lists checks the order of the items as well as their number.
        QCOMPARE(got, years);
    }

    void createReadsTheNewEstimation_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The id of 1 under data is a decoy: the object under estimation must be taken first. The
        // next rows fall back to data and then to the answer itself.
        QTest::newRow("under estimation") << QByteArray(R"({"success":true,"estimation":{"id":9,"year":2027},"data":{"id":1}})");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":9,"year":2027}})");
        QTest::newRow("bare") << QByteArray(R"({"id":9,"year":2027})");
    }
    void createReadsTheNewEstimation()
    {
        QFETCH(QByteArray, answer);
        // Status 201 has to be treated as a success just like 200.
        m_harness.answerRaw(u"POST"_s, u"/tax-estimations"_s, answer, 201);
        const TaxEstimation created = await(repository().create(QString(), 2027));
        QCOMPARE(created.id, 9);
        QCOMPARE(created.year, 2027);
    }

    void createThenDeleteOnTheBackend()
    {
        const TaxEstimation created = await(repository().create(u" Première année pleine "_s, 2027));
        QVERIFY(created.id > 2);
        // The spaces around the note are removed before it is sent, so the backend stores and
        // returns the trimmed text.
        QCOMPARE(created.notes, std::optional<QString>(u"Première année pleine"_s));
        // The four estimations present at the start plus the new one.
        QCOMPARE(await(repository().list()).size(), 5);

        // A second estimation for the same year is refused, with the backend's message.
        try {
            (void)await(repository().create(QString(), 2027));
            // Reached only if the call doesn't throw. Without it, a wrongly accepted request would
            // let the test go on with no failure. The other try blocks in these tests use QFAIL in
            // the same way.
            QFAIL("a second estimation for 2027 was accepted");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            QCOMPARE(error.message(), u"Une estimation existe déjà pour 2027."_s);
        }

        const ApiAck removed = await(repository().remove(created.id));
        QVERIFY(removed.success);
        QCOMPARE(await(repository().list()).size(), 4);
    }

    void failuresPassUnchanged()
    {
        try {
            (void)await(repository().show(99));
            QFAIL("an unknown estimation was read");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 404);
            QCOMPARE(error.message(), u"Estimation introuvable."_s);
        }
        // Sets a refusal for this one route, with a message and a code in the body, to check that
        // the repository passes on the code and the status as received.
        m_harness.answerWith(
            u"POST"_s, u"/tax-estimations/1/recompute"_s, QJsonObject { { u"message"_s, u"Calcul indisponible."_s }, { u"code"_s, u"busy"_s } }, 503);
        try {
            (void)await(repository().recompute(1));
            QFAIL("a refused recomputation succeeded");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 503);
            QCOMPARE(error.code(), std::optional<QString>(u"busy"_s));
        }
    }

    // ---- slips ----

    void slipsChangeTheEstimation()
    {
        // The sample is dated 2024; estimation 1 is for 2026, so the period is moved into that
        // year.
        IncomeSlip slip = salarySlip();
        slip.year = 2026;
        slip.month = 4;
        const ApiAck created = await(repository().createSalarySlip(1, slip));
        QVERIFY(created.success);
        const std::optional<qint64> slipId = created.id();
        // The id is dereferenced further down, so its absence must stop the test here.
        QVERIFY(slipId.has_value());

        TaxEstimationDetail detail = await(repository().show(1));
        QCOMPARE(detail.estimation.salarySlips.size(), 1);
        QCOMPARE(detail.estimation.salarySlips.at(0).month, std::optional<qint64>(4));
        // The backend has computed the estimation again from its slips: with a single salary slip,
        // the annual gross equals that slip's 3150.
        QCOMPARE(detail.estimation.employmentGrossAnnual, 3150.0);

        // An update keeps the period the slip was created with.
        slip.month = 9;
        // Both the month and the gross differ from the stored slip, but only the gross may change:
        // it becomes 3300 while the month stays 4.
        slip.gross = 3300.0;
        QVERIFY(await(repository().updateSalarySlip(*slipId, slip)).success);
        detail = await(repository().show(1));
        QCOMPARE(detail.estimation.salarySlips.at(0).month, std::optional<qint64>(4));
        QCOMPARE(detail.estimation.salarySlips.at(0).gross, 3300.0);

        QVERIFY(await(repository().deleteSalarySlip(*slipId)).success);
        // Slip 4 is in the starting data and is the one indemnity slip of estimation 1, so the
        // list checked below ends up empty.
        QVERIFY(await(repository().deleteIndemnitySlip(4)).success);
        detail = await(repository().show(1));
        QVERIFY(detail.estimation.salarySlips.isEmpty());
        QVERIFY(detail.estimation.indemnitySlips.isEmpty());
    }

    // ---- income documents ----

    void analyzeSlipSendsTheFile()
    {
        const IncomeOcrResult result = await(repository().analyzeSlip(QByteArray("%PDF-1.7 attestation"), u"attestation_mutualite.pdf"_s));
        QCOMPARE(result.documentType, u"indemnity_statement"_s);
        QCOMPARE(result.periods.size(), 1);
        QCOMPARE(result.periods.at(0).net, 1055.88);

        // Copied before any other call, as a later request would take its place.
        const RecordedRequest request = m_harness.lastRequest();
        QCOMPARE(request.path, kApi + u"/tax-estimations/ocr/analyze"_s);
        QCOMPARE(request.parts.size(), 1);
        QCOMPARE(request.parts.at(0).name, u"file"_s);
        QCOMPARE(request.parts.at(0).fileName, u"attestation_mutualite.pdf"_s);
        // The bytes must arrive unchanged, in a single part named file that carries the original
        // file name.
        QCOMPARE(request.parts.at(0).content, QByteArray("%PDF-1.7 attestation"));
    }

    void analyzeSlipReadsOnlyTheResultObject_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("documentType");
        QTest::newRow("result object") << QByteArray(R"({"result":{"document_type":"salary_slip"}})") << u"salary_slip"_s;
        // The type at the top level is ignored: without a result object, the outcome is the same
        // as for an empty one.
        QTest::newRow("no result") << QByteArray(R"({"document_type":"salary_slip"})") << u"unknown"_s;
        QTest::newRow("result not an object") << QByteArray(R"({"result":"salary_slip"})") << u"unknown"_s;
    }
    void analyzeSlipReadsOnlyTheResultObject()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, documentType);
        m_harness.answerRaw(u"POST"_s, u"/tax-estimations/ocr/analyze"_s, answer);
        const IncomeOcrResult result = await(repository().analyzeSlip(QByteArray("x"), u"fiche.pdf"_s));
        QCOMPARE(result.documentType, documentType);
        // For an unknown document the periods must be empty. For a known type the second half is
        // true, so the line then accepts any periods.
        QVERIFY(result.periods.isEmpty() || documentType != u"unknown"_s);
    }

    void ingestIncomeDocumentRecordsTheSlip()
    {
        const IncomeDocIngestResult result = await(repository().ingestIncomeDocument(QByteArray("%PDF"), u"mutualite_novembre.pdf"_s));
        QVERIFY(result.detected);
        QCOMPARE(result.estimationIds, QList<qint64> { 1 });
        QCOMPARE(result.years, QList<qint64> { 2026 });
        QCOMPARE(result.slips.size(), 1);
        // Must come before show(1) on the next line, which sends a request of its own.
        QCOMPARE(m_harness.lastRequest().parts.at(0).name, u"file"_s);
        // One slip from the starting data plus the one just recorded. slipsChangeTheEstimation
        // deletes that first slip, so this count holds only if its changes don't carry over.
        QCOMPARE(await(repository().show(1)).estimation.indemnitySlips.size(), 2);
    }

    // ---- income folders ----

    void incomeFolders()
    {
        const QList<IncomeCategory> folders = await(repository().incomeCategories());
        QCOMPARE(folders.size(), 3); // the user's own, not Lucas Peeters'
        QCOMPARE(folders.at(0).systemKey, std::optional<QString>(u"salary"_s));
        QCOMPARE(folders.at(0).filesCount, 1);

        const ApiAck created = await(repository().createIncomeCategory(u"Revenus locatifs"_s, std::nullopt, std::nullopt));
        QVERIFY(created.success);
        // A missing id becomes 0 and fails the next check, instead of sending the later calls to
        // folder 0.
        const qint64 folderId = created.id().value_or(0);
        QVERIFY(folderId > 0);

        QVERIFY(await(repository().uploadIncomeFile(folderId, QByteArray("bail"), u"Bail Jambes.pdf"_s)).success);
        // Taken right after the upload, before the folder is read again and the last request
        // changes.
        const RecordedRequest upload = m_harness.lastRequest();
        QCOMPARE(upload.path, kApi + u"/income-categories/%1/files"_s.arg(folderId));
        QCOMPARE(upload.parts.at(0).name, u"file"_s);
        QCOMPARE(upload.parts.at(0).fileName, u"Bail Jambes.pdf"_s);

        IncomeFolderContent content = await(repository().incomeCategoryFiles(folderId));
        QCOMPARE(content.category.name, u"Revenus locatifs"_s);
        QCOMPARE(content.files.size(), 1);
        QCOMPARE(content.files.at(0).ext(), u"pdf"_s);

        // The file id comes from the listing just read. File and folder are both removed, so the
        // count returns to the three folders of the start.
        QVERIFY(await(repository().deleteIncomeFile(folderId, content.files.at(0).id)).success);
        QVERIFY(await(repository().incomeCategoryFiles(folderId)).files.isEmpty());
        QVERIFY(await(repository().deleteIncomeCategory(folderId)).success);
        QCOMPARE(await(repository().incomeCategories()).size(), 3);

        // The salary folder carries its incomes by year, from the slips of the estimations.
        content = await(repository().incomeCategoryFiles(1));
        QCOMPARE(content.kind, std::optional<QString>(u"salary"_s));
        QCOMPARE(content.years.size(), 2);
        // The year is looked up instead of being taken by index, so the test doesn't depend on the
        // order of the years.
        const auto year2025 = std::find_if(content.years.cbegin(), content.years.cend(), [](const IncomeFolderYear& y) { return y.year == 2025; });
        // Guards the dereference on the next line: without a match, the iterator would be the end
        // of the list.
        QVERIFY(year2025 != content.years.cend());
        QCOMPARE(year2025->count, 3);
    }

    void incomeFolderRefusals()
    {
        // A system folder is neither renamed nor deleted; the refusal reaches the caller as it came.
        try {
            (void)await(repository().deleteIncomeCategory(1));
            QFAIL("a system folder was deleted");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 403);
            // The code lets a caller tell this refusal from other 403 answers without reading the
            // message.
            QCOMPARE(error.code(), std::optional<QString>(u"system_folder"_s));
        }
        // A name made of spaces counts as no name. The refusal comes back as a 422 with its
        // message, and no folder is created under a default name.
        try {
            (void)await(repository().createIncomeCategory(u"  "_s, std::nullopt, std::nullopt));
            QFAIL("a folder without name was created");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            QCOMPARE(error.message(), u"Le nom du dossier est obligatoire."_s);
        }
    }
};

} // namespace tst_tax_estimations_repository_cases
using tst_tax_estimations_repository_cases::TstTaxEstimationsRepository;

ORVANTIS_TEST_MAIN_CORE(TstTaxEstimationsRepository)
#include "tst_tax_estimations_repository.moc"
