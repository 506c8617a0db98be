/*
 * Drives HrRepository against a test backend and checks both directions: the request each call
 * puts on the wire, and the typed value or ApiException it makes of the answer. The request table
 * is a template argument of the test class, while the other cases are slots that go through await
 * for a result and failure for a refusal. Many expectations count records of the seeded shop, so
 * they hold only while the data starts out as seeded. Where a particular answer shape matters,
 * answerRaw or setFault puts a fixed answer on a path before the call is made.
 */
#include "data/repositories/hr_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_hr_repository_cases {

namespace {

using R = HrRepository;

// Text that is not valid JSON, or whose root is not an object, comes out as an empty object with
// no error. A typo in a test row therefore shows up as a wrong payload or a missing refusal, not
// as a parse failure.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

/** An employee as the form builds one. */
HrEmployee newEmployee()
{
    // The national number must differ from those already in the shop, since a duplicate is refused
    // at creation (see employeeFailures). The blanks around the first name are deliberate:
    // createChangeDelete reads the name back without them, so removing them here would leave the
    // trimming untested.
    HrEmployee employee;
    employee.firstName = u" Élodie "_s;
    employee.lastName = u"Marchal"_s;
    employee.email = u"elodie.marchal@studio-dubois.be"_s;
    employee.jobTitle = u"Graphiste"_s;
    employee.contractType = u"monthly"_s;
    employee.monthlySalary = 2650.0;
    employee.weeklyHours = 38.0;
    employee.nationalNumber = u"96.07.30-218.74"_s;
    employee.paritaryCommittee = u"200"_s;
    employee.category = u"B"_s;
    employee.experienceYears = 2;
    employee.hiredAt = QDateTime(QDate(2027, 1, 4), QTime(0, 0));
    return employee;
}

// Each row holds a label, one call, then the HTTP method, path, query and body that the call must
// produce. Paths are written without the kApi prefix, unlike the path of a recorded request in
// uploadIdCardSendsOneFileAndTheSide. A POST that has nothing to say still carries the body "{}",
// whereas a GET carries none.
QList<RequestCase<R>> requestCases()
{
    // The expected body comes from toPayload itself. The create and update rows thus prove that
    // this payload is sent unchanged to the right address, but a wrong field inside toPayload
    // would not show up here.
    const QByteArray payload = compact(newEmployee().toPayload());
    return {
        { "index", [](R& r) { run(r.index()); }, u"GET"_s, u"/hr"_s, {}, {} },
        { "createEmployee", [](R& r) { run(r.createEmployee(newEmployee())); }, u"POST"_s, u"/hr/employees"_s, {}, payload },
        { "updateEmployee", [](R& r) { run(r.updateEmployee(2, newEmployee())); }, u"PUT"_s, u"/hr/employees/2"_s, {}, payload },
        { "deleteEmployee", [](R& r) { run(r.deleteEmployee(2)); }, u"DELETE"_s, u"/hr/employees/2"_s, {}, {} },
        { "salaryScale normalised", [](R& r) { run(r.salaryScale(u" b "_s, u" 200 "_s, -3)); }, u"GET"_s, u"/hr/salary-scale"_s,
            { { u"cp"_s, u"200"_s }, { u"category"_s, u"B"_s }, { u"experience"_s, u"0"_s }, { u"scale"_s, u"I"_s } }, {} },
        { "salaryScale seniority", [](R& r) { run(r.salaryScale(u"C"_s, u"200"_s, 4)); }, u"GET"_s, u"/hr/salary-scale"_s,
            { { u"cp"_s, u"200"_s }, { u"category"_s, u"C"_s }, { u"experience"_s, u"4"_s }, { u"scale"_s, u"I"_s } }, {} },
        { "searchCommittees blanks", [](R& r) { run(r.searchCommittees(u"   "_s)); }, u"GET"_s, u"/hr/committees/search"_s, { { u"q"_s, u""_s } }, {} },
        { "searchCommittees text", [](R& r) { run(r.searchCommittees(u" alim "_s)); }, u"GET"_s, u"/hr/committees/search"_s, { { u"q"_s, u"alim"_s } }, {} },
        { "positions empty", [](R& r) { run(r.positions(QString())); }, u"GET"_s, u"/hr/positions"_s, { { u"q"_s, u""_s } }, {} },
        { "searchUsers", [](R& r) { run(r.searchUsers(u" lu "_s)); }, u"GET"_s, u"/hr/users/search"_s, { { u"q"_s, u"lu"_s } }, {} },
        { "detectBank", [](R& r) { run(r.detectBank(u" BE51 0014\t5872\n1362 "_s)); }, u"GET"_s, u"/hr/detect-bank"_s, { { u"iban"_s, u"BE51001458721362"_s } },
            {} },
        { "logs", [](R& r) { run(r.logs(1)); }, u"GET"_s, u"/hr/employees/1/logs"_s, {}, {} },
        { "unlockCard", [](R& r) { run(r.unlockCard(1)); }, u"POST"_s, u"/hr/employees/1/card/unlock"_s, {}, "{}" },
        { "idCardImage back", [](R& r) { run(r.idCardImage(1, HrCardSide::back)); }, u"GET"_s, u"/hr/employees/1/id-card"_s, { { u"side"_s, u"back"_s } }, {} },
        { "detectIdCard", [](R& r) { run(r.detectIdCard(1)); }, u"POST"_s, u"/hr/employees/1/id-card/detect"_s, {}, "{}" },
        { "eidPair", [](R& r) { run(r.eidPair()); }, u"POST"_s, u"/hr/eid/pair"_s, {}, "{}" },
        { "eidResult", [](R& r) { run(r.eidResult(u" 482913 "_s)); }, u"GET"_s, u"/hr/eid/result"_s, { { u"code"_s, u"482913"_s } }, {} },
        { "payslip", [](R& r) { run(r.payslip(1, u"Sophie Lejeune"_s, 3, 2025)); }, u"GET"_s, u"/hr/employees/1/payslip"_s,
            { { u"month"_s, u"3"_s }, { u"year"_s, u"2025"_s } }, {} },
        { "prestations", [](R& r) { run(r.prestations(1, 12, 2026)); }, u"GET"_s, u"/hr/employees/1/prestations"_s,
            { { u"month"_s, u"12"_s }, { u"year"_s, u"2026"_s } }, {} },
        { "savePrestation blank code, no hours", [](R& r) { run(r.savePrestation(1, u"  "_s, QDate(2025, 3, 5), std::nullopt)); }, u"POST"_s,
            u"/hr/employees/1/prestations"_s, {}, R"({"code":null,"day":"2025-03-05","hours":null})" },
        { "savePrestation code trimmed, hours", [](R& r) { run(r.savePrestation(1, u" p "_s, QDate(2026, 12, 15), 7.5)); }, u"POST"_s,
            u"/hr/employees/1/prestations"_s, {}, R"({"code":"p","day":"2026-12-15","hours":7.5})" },
    };
}

} // namespace

/** The HR repository against the stand-in backend: the exact requests, the envelope, the files, the answers read back. */
class TstHrRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

private Q_SLOTS:
    // The length that counts is the one after trimming: " l" has two characters and the last row
    // four, yet each leaves a single letter. The " lu " row of the request table sits just on the
    // other side of the limit, with two letters left, and is sent.
    void searchUsersUnderTwoCharactersSendsNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank then a letter") << u" l"_s;
        QTest::newRow("a letter among blanks") << u"  é \t"_s;
    }
    void searchUsersUnderTwoCharactersSendsNothing()
    {
        QFETCH(QString, text);
        // The call must have finished before the request list is read, otherwise a request sent
        // late would go unnoticed. The caller gets an ordinary empty list, not an exception.
        // Committee and position searches behave differently: they send an empty q.
        QVERIFY(await(repository().searchUsers(text)).isEmpty());
        QVERIFY(backend().requests().isEmpty());
    }

    void uploadIdCardSendsOneFileAndTheSide()
    {
        // The first four bytes are a JPEG signature, and the 64 others are filler. The signature
        // matters because the type is worked out from the content when the image is read back
        // further down.
        const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(64, 'j');
        const HrIdCardUpload upload = await(repository().uploadIdCard(2, jpeg, u"recto maxime.jpg"_s, HrCardSide::front));
        QVERIFY(upload.ok);
        // The recorded request has to be taken now, since the later calls of this test would
        // replace it as the last one.
        const RecordedRequest request = m_harness.lastRequest();
        QCOMPARE(request.method, u"POST"_s);
        QCOMPARE(request.path, kApi + u"/hr/employees/2/id-card"_s);
        // Parts are then picked by name, so their order in the form is left free. Two parts in
        // total, one of them a file and one the side, leave no room for an extra field or a second
        // file.
        QCOMPARE(request.parts.size(), 2);
        QList<RecordedPart> files;
        QString side;
        for (const RecordedPart& part : request.parts) {
            if (part.name == "file"_L1)
                files.append(part);
            else if (part.name == "side"_L1)
                side = QString::fromUtf8(part.content);
        }
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.first().fileName, u"recto maxime.jpg"_s);
        QCOMPARE(files.first().content, jpeg);
        QCOMPARE(side, u"front"_s);

        // What was stored comes back, typed from its bytes.
        const HrFile image = await(repository().idCardImage(2, HrCardSide::front));
        // The name that comes back is built from the employee id, the side and the detected type,
        // so the name given at upload is not kept. The card stored here must not outlive the test:
        // detectIdCard and cardLockAndLogs rely on employee 2 having none.
        QCOMPARE(image.bytes, jpeg);
        QCOMPARE(image.mimeType, u"image/jpeg"_s);
        QCOMPARE(image.fileName, u"id_card_2_front.jpg"_s);
        QVERIFY(await(repository().index()).employees.at(1).hasCard);

        // A file of no accepted type is refused inside a successful answer.
        const ApiException refused = failure(repository().uploadIdCard(2, "plain text", u"notes.txt"_s, HrCardSide::back));
        QCOMPARE(refused.statusCode(), 422);
        QCOMPARE(refused.code(), std::optional<QString>(u"validation"_s));
    }

    // ---- the HR answer envelope ----

    void envelope_data()
    {
        // The rows fix how an answer is unwrapped. A refusal takes its message from the top level,
        // then from inside data, then falls back to a general text; its code is the top-level one,
        // or hr_error when that is absent or null.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status"); // 0: no exception
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("payload"); // what is returned, when nothing is raised
        QTest::newRow("refused with message and code") << QByteArray(R"({"success":false,"message":"Employé lié à un compte.","code":"linked"})") << 422
                                                       << u"Employé lié à un compte."_s << u"linked"_s << QByteArray();
        QTest::newRow("message only inside data") << QByteArray(R"({"success":false,"data":{"message":"Numéro déjà utilisé."}})") << 422
                                                  << u"Numéro déjà utilisé."_s << u"hr_error"_s << QByteArray();
        QTest::newRow("null and empty top-level messages fall through")
            << QByteArray(R"({"success":false,"message":"","code":null,"data":{"message":"Carte verrouillée."}})") << 422 << u"Carte verrouillée."_s
            << u"hr_error"_s << QByteArray();
        QTest::newRow("no message at all") << QByteArray(R"({"success":false,"data":[]})") << 422 << u"Action impossible."_s << u"hr_error"_s << QByteArray();
        // A code may arrive as a number: 42 is turned into the text "42" rather than being
        // replaced by hr_error.
        QTest::newRow("numeric code as text") << QByteArray(R"({"success":false,"message":"Refusé.","code":42})") << 422 << u"Refusé."_s << u"42"_s
                                              << QByteArray();
        // Only the boolean false counts as a refusal. The text "false" and the number 0 both pass,
        // and data is returned as for any successful answer.
        QTest::newRow("success as text false is not refused")
            << QByteArray(R"({"success":"false","data":{"id":9}})") << 0 << QString() << QString() << QByteArray(R"({"id":9})");
        QTest::newRow("success 0 is not refused") << QByteArray(R"({"success":0,"data":{"id":9}})") << 0 << QString() << QString() << QByteArray(R"({"id":9})");
        // When data is absent or is not an object, the caller receives the entire answer, which
        // lets the readers find their fields at the top level. The expected text has id before
        // success, although the answer has them the other way round, because QJsonObject sorts its
        // keys.
        QTest::newRow("no data: the whole answer") << QByteArray(R"({"success":true,"id":9})") << 0 << QString() << QString()
                                                   << QByteArray(R"({"id":9,"success":true})");
        QTest::newRow("data not an object: the whole answer")
            << QByteArray(R"({"data":[1,2]})") << 0 << QString() << QString() << QByteArray(R"({"data":[1,2]})");
    }
    void envelope()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, code);
        QFETCH(QByteArray, payload);
        // One body serves both outcomes. If nothing is raised, the comparison with 0 fails for the
        // rows that expect a refusal; if something is raised, the comparison with its status fails
        // for the rows that expect none. Message and code are therefore left empty in the
        // successful rows, where nothing reads them.
        try {
            const QJsonObject data = HrRepository::data(parse(answer));
            QCOMPARE(status, 0);
            QCOMPARE(compact(data), payload);
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), status);
            QCOMPARE(error.message(), message);
            QCOMPARE(error.code(), std::optional<QString>(code));
        }
    }

    void everyJsonCallChecksTheEnvelope()
    {
        // The answers are set without a status, and indexReadsTheShop shows that such an answer is
        // read as a success. The 422 expected below thus comes from the envelope check and not
        // from HTTP.
        const QByteArray refusal = R"({"success":false,"message":"Module RH désactivé.","code":"hr_disabled"})";
        m_harness.answerRaw(u"GET"_s, u"/hr"_s, refusal);
        m_harness.answerRaw(u"POST"_s, u"/hr/employees"_s, refusal);
        m_harness.answerRaw(u"GET"_s, u"/hr/positions"_s, refusal);
        m_harness.answerRaw(u"POST"_s, u"/hr/employees/1/prestations"_s, refusal);
        // The list is built in full before the loop body runs, so the four calls are made in order
        // and their exceptions collected before the first comparison. They cover a read, a
        // creation, a list lookup and a day's save.
        for (const ApiException& error : { failure(repository().index()), failure(repository().createEmployee(newEmployee())),
                 failure(repository().positions(u"graph"_s)), failure(repository().savePrestation(1, u"P"_s, QDate(2026, 12, 15), 7.6)) }) {
            QCOMPARE(error.statusCode(), 422);
            QCOMPARE(error.message(), u"Module RH désactivé."_s);
            QCOMPARE(error.code(), std::optional<QString>(u"hr_disabled"_s));
        }
    }

    // ---- home and employees ----

    void indexReadsTheShop()
    {
        // These figures describe the seeded shop. Adding or changing a seeded employee means
        // revising the counts, the list positions and the payroll total together.
        const HrIndexData home = await(repository().index());
        QVERIFY(home.isBelgium);
        QCOMPARE(home.employees.size(), 3);
        QCOMPARE(home.employees.at(0).fullName(), u"Sophie Lejeune"_s);
        QCOMPARE(home.employees.at(0).nationalNumber, std::optional<QString>(u"91.04.12-264.54"_s));
        QVERIFY(home.employees.at(0).cardLocked);
        QCOMPARE(home.employees.at(1).contractType, std::optional<QString>(u"hourly"_s));
        QCOMPARE(home.employees.at(2).userId, std::optional<qint64>(2));
        QCOMPARE(home.employees.at(2).user->name, u"Lucas Peeters"_s);
        QCOMPARE(home.stats.employees, 3);
        QCOMPARE(home.stats.linked, 1);
        QCOMPARE(home.stats.payslips, 4);
        // The hourly contract is first brought to a month: 15.20 × 19 = 288.80 a week, × 52 / 12 =
        // 1251.4667, rounded to 1251.47. The total is then 7421.47. The rounding matters, as the
        // unrounded figure differs by far more than QCOMPARE tolerates between doubles.
        QCOMPARE(home.stats.payroll, 2850.0 + 3320.0 + 1251.47); // 15.20 € × 19 h × 52 / 12

        // Without "data" the employees are read from the top level.
        m_harness.answerRaw(u"GET"_s, u"/hr"_s, R"({"employees":[{"id":5,"first_name":"Inès"}],"is_belgium":false})");
        // The answer has no stats either, and reading it still succeeds.
        const HrIndexData bare = await(repository().index());
        QCOMPARE(bare.employees.size(), 1);
        QCOMPARE(bare.employees.first().firstName, u"Inès"_s);
        QVERIFY(!bare.isBelgium);
    }

    void createChangeDelete()
    {
        // The new employee can be deleted at the end because it has no payslips; employee 1 has
        // some, and employeeFailures shows its deletion refused.
        const qint64 id = await(repository().createEmployee(newEmployee()));
        QCOMPARE(id, 5); // after the demo's four employees, one of them in the non-Belgian shop
        HrIndexData home = await(repository().index());
        QCOMPARE(home.employees.size(), 4);
        // The test counts on a new employee being listed last.
        HrEmployee created = home.employees.last();
        QCOMPARE(created.firstName, u"Élodie"_s);
        QCOMPARE(created.hiredAt->date(), QDate(2027, 1, 4));

        // The record just read back is sent again with one field changed, so the log should name
        // that field alone as the change of interest.
        created.jobTitle = u"Graphiste senior"_s;
        QCOMPARE(await(repository().updateEmployee(id, created)), u"Employé mis à jour."_s);
        const HrEmployeeLogs logs = await(repository().logs(id));
        // One entry is for the creation and one for the update, with the latest first.
        QCOMPARE(logs.logs.size(), 2);
        QCOMPARE(logs.logs.first().label, u"Modification"_s);
        QVERIFY(logs.logs.first().changes.contains(u"Poste"_s));

        await(repository().deleteEmployee(id));
        home = await(repository().index());
        QCOMPARE(home.employees.size(), 3);
    }

    void employeeFailures_data()
    {
        // The variant number selects the call in the switch of employeeFailures, so the two must
        // be changed together. Any number other than 0, 1 or 2 ends up in the default branch,
        // which updates an unknown employee.
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");
        QTest::newRow("create without first name") << 0 << 422 << u"Le prénom est obligatoire."_s << u"validation"_s;
        QTest::newRow("create with a national number in use")
            << 1 << 422 << u"Ce numéro de registre national est déjà utilisé par un autre employé."_s << u"validation"_s;
        QTest::newRow("delete an employee with payslips")
            << 2 << 422 << u"Cet employé a des fiches de paie : désactivez-le plutôt que de le supprimer."_s << u"has_payslips"_s;
        QTest::newRow("update an unknown employee") << 3 << 404 << u"Employé introuvable."_s << u"not_found"_s;
    }
    void employeeFailures()
    {
        QFETCH(int, variant);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, code);
        // The employee starts out valid, so each case has one thing wrong with it and the refusal
        // can be tied to that cause.
        HrEmployee employee = newEmployee();
        std::optional<ApiException> error;
        switch (variant) {
        case 0:
            // Blanks alone count as no first name.
            employee.firstName = u"  "_s;
            error = failure(repository().createEmployee(employee));
            break;
        case 1:
            // This is the number indexReadsTheShop finds on the first employee of the shop.
            employee.nationalNumber = u"91.04.12-264.54"_s;
            error = failure(repository().createEmployee(employee));
            break;
        case 2:
            error = failure(repository().deleteEmployee(1));
            break;
        default:
            error = failure(repository().updateEmployee(99, employee));
            break;
        }
        QVERIFY(error);
        QCOMPARE(error->statusCode(), status);
        QCOMPARE(error->message(), message);
        QCOMPARE(error->code(), std::optional<QString>(code));
    }

    void employeeAnswerShapes()
    {
        m_harness.answerRaw(u"POST"_s, u"/hr/employees"_s, R"({"success":true,"message":"Employé ajouté."})");
        // A successful creation whose answer gives no id returns 0 and raises nothing, so a caller
        // must treat 0 as "created, id unknown". An id sent as text, as in the next answer, is
        // converted: "17" gives 17.
        QCOMPARE(await(repository().createEmployee(newEmployee())), 0);
        m_harness.answerRaw(u"POST"_s, u"/hr/employees"_s, R"({"success":true,"data":{"id":"17"}})");
        QCOMPARE(await(repository().createEmployee(newEmployee())), 17);
        // The message is read from the envelope data: inside "data" when there is one.
        m_harness.answerRaw(u"PUT"_s, u"/hr/employees/2"_s, R"({"success":true,"message":"Dehors","data":{"message":"Dedans"}})");
        QCOMPARE(await(repository().updateEmployee(2, newEmployee())), u"Dedans"_s);
        m_harness.answerRaw(u"PUT"_s, u"/hr/employees/2"_s, R"({"success":true,"data":{"id":2}})");
        // With neither an inner nor an outer message the result is empty. QCOMPARE treats a null
        // and an empty QString as equal, so this does not tell which of the two is returned.
        QCOMPARE(await(repository().updateEmployee(2, newEmployee())), QString());
    }

    // ---- lookups ----

    void lookups()
    {
        // Lookups that find nothing are ordinary results: an unknown committee, like an
        // unrecognised bank further down, gives found as false and no exception. Callers have to
        // test found before they use the other fields.
        const HrSalaryScale scale = await(repository().salaryScale(u"b"_s, u"200"_s, 6));
        QVERIFY(scale.found);
        QCOMPARE(scale.seniority, std::optional<qint64>(6));
        QCOMPARE(scale.monthlyAmount, std::optional<double>(2211.96));
        QVERIFY(!await(repository().salaryScale(u"B"_s, u"999"_s, 6)).found);

        QStringList codes;
        for (const HrJointCommittee& committee : await(repository().searchCommittees(u"alimentaire"_s)))
            codes.append(committee.code);
        // The order of the codes is part of the check, not only their presence.
        QCOMPARE(codes, QStringList({ u"118"_s, u"220"_s }));
        // Blank text is sent as an empty q, which the backend answers with six committees instead
        // of none.
        QCOMPARE(await(repository().searchCommittees(u" "_s)).size(), 6);

        const QList<HrPosition> positions = await(repository().positions(u"graph"_s));
        QCOMPARE(positions.size(), 1);
        QCOMPARE(positions.first().category, std::optional<QString>(u"B"_s));

        const QList<HrUserHit> users = await(repository().searchUsers(u"pee"_s));
        QCOMPARE(users.size(), 1);
        QCOMPARE(users.first().id, 2);
        QCOMPARE(users.first().tokenMasked, std::optional<QString>(u"Kd3W••••••••"_s));

        const HrBankDetection bank = await(repository().detectBank(u"BE51 0014 5872 1362"_s));
        QVERIFY(bank.found);
        QCOMPARE(bank.name, std::optional<QString>(u"BNP Paribas Fortis"_s));
        QCOMPARE(bank.bic, std::optional<QString>(u"GEBABEBB"_s));
        QVERIFY(!await(repository().detectBank(u"FR76 3000 6000 0112 3456 7890 189"_s)).found);
    }

    void searchResultShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("count");
        // The list is looked for under results, either directly or one level down in results.data.
        // An entry that is not an object is dropped, so the third row counts one committee out of
        // three entries.
        QTest::newRow("results list") << QByteArray(R"({"success":true,"data":{"results":[{"code":"200"},{"code":"201"}]}})") << 2;
        QTest::newRow("results holding a data list") << QByteArray(R"({"data":{"results":{"data":[{"code":"200"}]}}})") << 1;
        QTest::newRow("non-objects skipped") << QByteArray(R"({"data":{"results":[{"code":"200"},"201",null]}})") << 1;
        QTest::newRow("results at the top level") << QByteArray(R"({"results":[{"code":"200"}]})") << 1;
        // A list under another key is not an error: the search simply comes back empty.
        QTest::newRow("no results") << QByteArray(R"({"data":{"items":[{"code":"200"}]}})") << 0;
    }
    void searchResultShapes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, count);
        // The answer is fixed, so the search text has no effect on the count.
        m_harness.answerRaw(u"GET"_s, u"/hr/committees/search"_s, answer);
        QCOMPARE(await(repository().searchCommittees(u"20"_s)).size(), count);
    }

    // ---- identity cards ----

    void cardLockAndLogs()
    {
        HrEmployeeLogs logs = await(repository().logs(1));
        QVERIFY(logs.locked);
        QCOMPARE(logs.logs.size(), 3);
        QCOMPARE(logs.logs.first().action, u"update"_s); // newest first

        // The returned value is the lock state after the call, not a sign of success: false means
        // the card data is now unlocked.
        QCOMPARE(await(repository().unlockCard(1)), false);
        logs = await(repository().logs(1));
        QVERIFY(!logs.locked);
        // The unlocking is itself logged, which puts it ahead of the update that came first
        // before.
        QCOMPARE(logs.logs.first().label, u"Déverrouillage des données carte"_s);

        const ApiException noCard = failure(repository().unlockCard(2));
        QCOMPARE(noCard.statusCode(), 422);
        QCOMPARE(noCard.code(), std::optional<QString>(u"no_card"_s));

        m_harness.answerRaw(u"POST"_s, u"/hr/employees/1/card/unlock"_s, R"({"success":true,"data":{}})");
        // An answer without locked is read as unlocked, while the text "1" is read as locked.
        QCOMPARE(await(repository().unlockCard(1)), false);
        m_harness.answerRaw(u"POST"_s, u"/hr/employees/1/card/unlock"_s, R"({"success":true,"data":{"locked":"1"}})");
        QCOMPARE(await(repository().unlockCard(1)), true);
    }

    void detectIdCard()
    {
        // Employee 1 has a stored card photo and employee 2 has none. The second call is refused
        // with an exception rather than answered with ok set to false.
        const HrIdCardDetection reading = await(repository().detectIdCard(1));
        QVERIFY(reading.ok);
        QCOMPARE(reading.fields.firstName, std::optional<QString>(u"Sophie"_s));
        QCOMPARE(reading.fields.birthDate->date(), QDate(1991, 4, 12));
        const ApiException missing = failure(repository().detectIdCard(2));
        QCOMPARE(missing.message(), u"Aucune photo de la carte à lire."_s);
    }

    void idCardImageTypes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("mimeType");
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n....") << u"id_card_12_back.png"_s << u"image/png"_s;
        QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF\xDB....") << u"id_card_12_back.jpg"_s << u"image/jpeg"_s;
        // The length is given because the literal contains zero bytes: without it the array would
        // stop after five bytes, before the WEBP mark. RIFF alone is not enough to be taken for an
        // image, as the WAVE row shows.
        QTest::newRow("webp") << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) << u"id_card_12_back.webp"_s << u"image/webp"_s;
        QTest::newRow("pdf") << QByteArray("%PDF-1.7\n") << u"id_card_12_back.pdf"_s << u"application/pdf"_s;
        QTest::newRow("riff that is not webp") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) << u"id_card_12_back.jpg"_s << u"application/octet-stream"_s;
        // Content that is not recognised, or is empty, still gives a file. It gets the general
        // MIME type but keeps the .jpg ending, so the type and the extension do not agree in these
        // rows.
        QTest::newRow("unrecognised") << QByteArray("GIF89a") << u"id_card_12_back.jpg"_s << u"application/octet-stream"_s;
        QTest::newRow("empty") << QByteArray() << u"id_card_12_back.jpg"_s << u"application/octet-stream"_s;
    }
    void idCardImageTypes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileName);
        QFETCH(QString, mimeType);
        // The same general content type is sent for every row, so the expected types can only come
        // from the bytes. Since the answer is fixed, no employee 12 has to exist; the id only
        // reappears in the file name.
        backend().setFault(u"GET"_s, kApi + u"/hr/employees/12/id-card"_s, Fault::raw(200, bytes, "application/octet-stream"));
        const HrFile file = await(repository().idCardImage(12, HrCardSide::back));
        QCOMPARE(file.bytes, bytes);
        QCOMPARE(file.fileName, fileName);
        QCOMPARE(file.mimeType, mimeType);
    }

    void idCardImageFromTheBackend()
    {
        const HrFile front = await(repository().idCardImage(1, HrCardSide::front));
        QCOMPARE(front.fileName, u"id_card_1_front.png"_s);
        QCOMPARE(front.mimeType, u"image/png"_s);
        // A PNG signature is 8 bytes long, so this asks for some content after it.
        QVERIFY(front.bytes.size() > 8);
    }

    void byteDownloadFailures_data()
    {
        QTest::addColumn<bool>("payslip");
        QTest::addColumn<int>("status"); // 0: the stand-in's own answer
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code");
        // A failed download has its own wording. A 404 becomes "Fichier introuvable." with the
        // code not_found, and the other statuses give a general message with no code, keeping the
        // status received.
        QTest::newRow("card side not stored") << false << 0 << 404 << u"Fichier introuvable."_s << u"not_found"_s;
        QTest::newRow("payslip 404") << true << 404 << 404 << u"Fichier introuvable."_s << u"not_found"_s;
        QTest::newRow("card 404 with a body code") << false << 404 << 404 << u"Fichier introuvable."_s << u"not_found"_s;
        QTest::newRow("card 500") << false << 500 << 500 << u"Téléchargement impossible."_s << QString();
        QTest::newRow("payslip 500") << true << 500 << 500 << u"Téléchargement impossible."_s << QString();
        QTest::newRow("payslip 403") << true << 403 << 403 << u"Téléchargement impossible."_s << QString();
    }
    void byteDownloadFailures()
    {
        QFETCH(bool, payslip);
        QFETCH(int, status);
        QFETCH(int, expectedStatus);
        QFETCH(QString, message);
        QFETCH(QString, code);
        // The body carries a message and a code that no row expects, which proves that neither is
        // passed on. With status 0 nothing is replaced, and the backend itself answers for a side
        // it does not hold. The paths must stay in step with the employee ids used in the calls
        // below.
        if (status != 0) {
            const QString path = payslip ? u"/hr/employees/1/payslip"_s : u"/hr/employees/2/id-card"_s;
            m_harness.answerRaw(u"GET"_s, path, R"({"message":"Autre chose.","code":"elsewhere"})", status);
        }
        const ApiException error
            = payslip ? failure(repository().payslip(1, u"Sophie Lejeune"_s, 9, 2026)) : failure(repository().idCardImage(2, HrCardSide::back));
        QCOMPARE(error.statusCode(), expectedStatus);
        QCOMPARE(error.message(), message);
        // A null QString in the row stands for "no code at all", and is turned into nullopt so
        // that it is not confused with an empty code.
        QCOMPARE(error.code(), code.isNull() ? std::nullopt : std::optional<QString>(code));
    }

    // ---- identity-card pairing ----

    void eidPairing()
    {
        const HrEidPair pair = await(repository().eidPair());
        QVERIFY(pair.ok);
        // The code has to be the one just issued, and the number of polls counts: one more
        // eidResult with it before the first check would already find the card read.
        QCOMPARE(pair.code.size(), 6);
        // The first poll waits for the card, the second one has it.
        const HrEidResult waiting = await(repository().eidResult(pair.code));
        QVERIFY(!waiting.ready);
        QVERIFY(!waiting.fields);
        // The blanks around the code are removed before sending, so this poll reaches the same
        // pairing as the first.
        const HrEidResult read = await(repository().eidResult(u" "_s + pair.code + u" "_s));
        QVERIFY(read.ready);
        QCOMPARE(read.fields->lastName, std::optional<QString>(u"Marchal"_s));
        QCOMPARE(read.fields->nationalNumber, std::optional<QString>(u"96.07.30-218.74"_s));
        // An unknown code is refused by the backend: a result that is not ready, nothing raised.
        QVERIFY(!await(repository().eidResult(u"000000"_s)).ready);
    }

    void eidResultShapes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("hasFields");
        QTest::addColumn<int>("raised"); // 0: nothing raised
        // Here a refusal does not raise, unlike in the other calls. Both an explicit false and a
        // status 422 give a result that is not ready and has no fields, even if data claims
        // otherwise. A caller that polls thus cannot tell a refused code from a card still
        // awaited.
        QTest::newRow("refused whatever the data") << 200 << QByteArray(R"({"success":false,"message":"x","data":{"ready":true,"fields":{}}})") << false
                                                   << false << 0;
        QTest::newRow("status 422") << 422 << QByteArray(R"({"message":"Code expiré."})") << false << false << 0;
        QTest::newRow("ready with fields") << 200 << QByteArray(R"({"success":true,"data":{"ready":true,"fields":{"first_name":" Jan "}}})") << true << true
                                           << 0;
        // The envelope rule on the text "false" applies here too. The number 1 is accepted for
        // ready, and a ready result may have no fields, so callers must check them separately.
        QTest::newRow("success as text false is read") << 200 << QByteArray(R"({"success":"false","data":{"ready":1}})") << true << false << 0;
        // Other error statuses do reach the caller as exceptions, so a broken backend is not
        // mistaken for a card still to come.
        QTest::newRow("status 500 passes") << 500 << QByteArray(R"({"message":"Panne."})") << false << false << 500;
        QTest::newRow("status 404 passes") << 404 << QByteArray(R"({"message":"Not found."})") << false << false << 404;
    }
    void eidResultShapes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(bool, ready);
        QFETCH(bool, hasFields);
        QFETCH(int, raised);
        m_harness.answerRaw(u"GET"_s, u"/hr/eid/result"_s, answer, status);
        // When an exception is expected, the ready and hasFields columns are not looked at; raised
        // alone decides the row.
        try {
            const HrEidResult result = await(repository().eidResult(u"123456"_s));
            QCOMPARE(raised, 0);
            QCOMPARE(result.ready, ready);
            QCOMPARE(result.fields.has_value(), hasFields);
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), raised);
        }
    }

    // ---- payslips ----

    void payslipFileName_data()
    {
        QTest::addColumn<qint64>("employeeId");
        QTest::addColumn<QString>("name"); // null: no name
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two words") << qint64(3) << u"Ab Cd"_s << 3 << u"Fiche_paie_Ab_Cd_2025_03.pdf"_s;
        // Each run of characters that cannot be kept becomes one underscore. In "Xé  Yü" the é and
        // the two blanks give one, and the final ü gives another, hence X_Y_ followed by the
        // separator before the year. In the last row "../" likewise shrinks to a single
        // underscore, so no path separator is left in the name.
        QTest::newRow("accents and a double blank") << qint64(3) << u"Xé  Yü"_s << 3 << u"Fiche_paie_X_Y__2025_03.pdf"_s;
        QTest::newRow("surrounding blanks trimmed") << qint64(3) << u"  Lejeune  "_s << 11 << u"Fiche_paie_Lejeune_2025_11.pdf"_s;
        // Without a usable name the employee id takes its place, and a name made of blanks counts
        // as none. The month is padded to two digits, 3 becoming 03.
        QTest::newRow("no name") << qint64(7) << QString() << 3 << u"Fiche_paie_7_2025_03.pdf"_s;
        QTest::newRow("blank name") << qint64(7) << u" \t "_s << 3 << u"Fiche_paie_7_2025_03.pdf"_s;
        QTest::newRow("path characters") << qint64(7) << u"../x/y"_s << 3 << u"Fiche_paie__x_y_2025_03.pdf"_s;
    }
    void payslipFileName()
    {
        QFETCH(qint64, employeeId);
        QFETCH(QString, name);
        QFETCH(int, month);
        QFETCH(QString, expected);
        // A null name becomes an absent one, while a blank name is passed on as it is. The two
        // rows that expect the id therefore take different ways in.
        const std::optional<QString> employeeName = name.isNull() ? std::nullopt : std::optional<QString>(name);
        QCOMPARE(HrRepository::payslipFileName(employeeId, employeeName, month, 2025), expected);
    }

    void payslipFromTheBackend()
    {
        const HrFile file = await(repository().payslip(1, u"Sophie Lejeune"_s, 11, 2026));
        QVERIFY(file.bytes.startsWith("%PDF-"));
        QVERIFY(file.bytes.contains("Sophie Lejeune"));
        QCOMPARE(file.fileName, u"Fiche_paie_Sophie_Lejeune_2026_11.pdf"_s);
        QCOMPARE(file.mimeType, u"application/pdf"_s);

        // Bytes that are no PDF are a failure, with the message of a JSON answer when there is one.
        backend().setFault(u"GET"_s, kApi + u"/hr/employees/1/payslip"_s, Fault::raw(200, "\x89PNG....", "image/png"));
        // A successful status is not enough: the content must be a PDF, otherwise the caller gets
        // an exception instead of an unusable file.
        QCOMPARE(failure(repository().payslip(1, std::nullopt, 11, 2026)).message(), u"Le fichier reçu n'est pas un PDF."_s);
        backend().setFault(u"GET"_s, kApi + u"/hr/employees/1/payslip"_s, Fault::raw(200, R"({"success":false,"message":"Pas de contrat."})"));
        // The message of the body is used here because the status is 200. For an error status it
        // is ignored, as byteDownloadFailures shows.
        QCOMPARE(failure(repository().payslip(1, std::nullopt, 11, 2026)).message(), u"Pas de contrat."_s);
    }

    // ---- prestations ----

    void prestationsMonth()
    {
        HrPrestationsMonth month = await(repository().prestations(1, 12, 2026));
        QCOMPARE(month.month, 12);
        QCOMPARE(month.year, 2026);
        QCOMPARE(month.daysInMonth, 31);
        // Days are keyed by their number in the month, and a day with nothing recorded has no
        // entry. Asking value for such a day gives a default record, which is why absence is
        // checked with contains.
        QCOMPARE(month.days.value(1).status, std::optional<QString>(u"worked"_s));
        QCOMPARE(month.days.value(8).status, std::optional<QString>(u"sick"_s));
        QVERIFY(!month.days.contains(5)); // a Saturday
        // The two figures belong together: 9 days of 7.6 hours make 68.4. The sick day is not
        // among the days worked.
        QCOMPARE(month.summary.workedDays, 9);
        QCOMPARE(month.summary.workedHours, 68.4);

        // A worked day without hours counts the contract's daily hours; a blank code clears the day.
        HrPrestationSaveResult saved = await(repository().savePrestation(1, u"p"_s, QDate(2026, 12, 15), std::nullopt));
        QCOMPARE(saved.status, std::optional<QString>(u"worked"_s));
        // Saving returns the new month's totals at once: 10 days, and 68.4 + 7.6 = 76.0 hours.
        // This needs the 15th to be empty beforehand, otherwise the day count would not rise.
        QCOMPARE(saved.summary.workedDays, 10);
        QCOMPARE(saved.summary.workedHours, 76.0);
        month = await(repository().prestations(1, 12, 2026));
        QCOMPARE(month.days.value(15).hours, std::optional<double>(7.6));
        saved = await(repository().savePrestation(1, u"  "_s, QDate(2026, 12, 15), std::nullopt));
        // Clearing returns no status, takes the totals back to 9 days and removes the day's entry
        // altogether, rather than leaving one with zero hours.
        QVERIFY(!saved.status);
        QCOMPARE(saved.summary.workedDays, 9);
        QVERIFY(!await(repository().prestations(1, 12, 2026)).days.contains(15));

        // Neither 30 hours in one day nor a thirteenth month is cut down to a valid value; both
        // raise an exception.
        const ApiException tooMany = failure(repository().savePrestation(1, u"P"_s, QDate(2026, 12, 15), 30.0));
        QCOMPARE(tooMany.statusCode(), 422);
        QCOMPARE(tooMany.code(), std::optional<QString>(u"validation"_s));
        const ApiException badMonth = failure(repository().prestations(1, 13, 2026));
        QCOMPARE(badMonth.message(), u"Mois invalide."_s);
    }

    void otherShopSeesNoEmployee()
    {
        // Lucas Peeters works in shop 1: he sees its employees.
        m_harness.client().setToken(backend().issueToken(2));
        // User 2 is the account linked to the third employee in indexReadsTheShop, and sees the
        // same three employees.
        QCOMPARE(await(repository().index()).employees.size(), 3);
        // In shop 2 there is no employee, and those of shop 1 are unknown there.
        m_harness.switchShop(2);
        m_harness.client().setToken(backend().issueToken(1));
        // An empty shop is a normal answer to index, while asking for one employee of another shop
        // gives 404, the same as for an id that does not exist.
        QVERIFY(await(repository().index()).employees.isEmpty());
        const ApiException notFound = failure(repository().logs(1));
        QCOMPARE(notFound.statusCode(), 404);
        QCOMPARE(notFound.code(), std::optional<QString>(u"not_found"_s));
        // This 404 maps to the general error state of HrAccess.
        QCOMPARE(HrAccess::of(notFound), HrAccessState::error);
    }
};

} // namespace tst_hr_repository_cases
using tst_hr_repository_cases::TstHrRepository;

// The using declaration above brings the class out of its namespace so that the macro can name it.
// The .moc include has to follow the class: Q_OBJECT is used in a .cpp file, and without moc's
// output the class would not link.
ORVANTIS_TEST_MAIN_CORE(TstHrRepository)
#include "tst_hr_repository.moc"
