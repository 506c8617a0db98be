// The HR page's state against the stand-in: the first load and its figures, no employee, each access state, the
// silent reload that fails, the filter, the last load winning over an older late one, the deletion and its failure;
// the page's number and pay texts.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/hr/hr_page_state.h"
#include "features/hr/hr_tools.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kHrPath = u"/api/mobile/hr"_s;

struct HrPageFixture : PageFixture<HrPageState> {
    using PageFixture::PageFixture;
    bool start() { return open(); }
    // Reads the names from the rows model rather than from the answer, so a filter or a dropped
    // load shows in the result. Callers compare whole lists, so the order of the rows counts too.
    [[nodiscard]] QStringList names() const
    {
        QStringList out;
        for (const QVariant& row : state->rows()->values())
            out.append(row.toMap().value(u"fullName"_s).toString());
        return out;
    }
};

QJsonObject hrEmployeeJson(qint64 id, const QString& first, const QString& last, const QString& job)
{
    return { { u"id"_s, id }, { u"first_name"_s, first }, { u"last_name"_s, last }, { u"email"_s, QString(first.toLower() + u"@exemple.be"_s) },
        { u"job_title"_s, job }, { u"contract_type"_s, u"hourly"_s }, { u"hourly_rate"_s, 12.5 } };
}

// Wraps the list in the success envelope. Without extra, the data holds nothing but the employees,
// which is what the test for missing stats and country relies on.
QJsonObject hrIndexAnswer(const QJsonArray& employees, const QJsonObject& extra = {})
{
    QJsonObject data { { u"employees"_s, employees } };
    // insert() replaces an existing key, so an "employees" entry in extra would win over the list
    // passed first.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        data.insert(it.key(), it.value());
    return { { u"success"_s, true }, { u"data"_s, data } };
}

} // namespace

// Slots ending in _data feed the slot of the same name, which then runs once per row with its own
// fixture.
class TestHrPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    // The counter goes up on each call, so the first fixture gets prefs1.ini, the next prefs2.ini,
    // and no test reads settings left by an earlier one. Call it once per fixture.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    // Qt Test runs none of the tests when a check here fails, so a backend that did not start
    // gives one clear failure instead of a timeout in each test.
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Runs before each test and each data row. The request log must start empty because tests
    // compare absolute counts, and a fault left over from the previous row would answer the next
    // first load.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
    }

    void firstLoadShowsFiguresAndLines()
    {
        HrPageFixture f(m_backend, prefsPath());
        // Attached before the first load so that it watches the rows arrive; in this mode a broken
        // model signal or index fails the test instead of only being logged.
        QAbstractItemModelTester tester(f.state->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The page counts as loading from its construction, before any request is sent, so it does
        // not flash an empty state first.
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->access(), int(HrPageState::Granted));
        QVERIFY(f.state->hasData());
        QVERIFY(f.state->isBelgium());
        QCOMPARE(f.state->revision(), 1);
        QVERIFY(f.state->rows()->count() >= 2);
        QCOMPARE(f.state->employeesValue(), QString::number(f.state->rows()->count()));
        const QVariantMap first = f.state->rows()->get(0).toMap();
        QCOMPARE(first.value(u"fullName"_s).toString(), u"Sophie Lejeune"_s);
        // Only the start of the line is checked: job title, then the pay text. The actual text is
        // printed on failure.
        QVERIFY2(first.value(u"details"_s).toString().startsWith(u"Graphiste · 2 850,00 €/mois"_s), qPrintable(first.value(u"details"_s).toString()));
    }

    // An answer that carries only an empty list is still a success. The figures fall back to "0",
    // not to blank text, and a missing country does not count as Belgium.
    void answerWithoutEmployeesStatsOrCountry()
    {
        m_backend.setFault(u"GET"_s, kHrPath, Fault::json(200, hrIndexAnswer({})));
        HrPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state->noEmployees());
        QVERIFY(!f.state->isBelgium());
        QCOMPARE(f.state->employeesValue(), u"0"_s);
        QCOMPARE(f.state->linkedValue(), u"0"_s);
        QCOMPARE(f.state->payrollValue(), u"0"_s);
        QCOMPARE(f.state->rows()->count(), 0);
    }

    // The status alone does not decide the state. A 403 depends on the code "no_shop", and a 404
    // with the code "not_found" is an ordinary failure while a 404 without a code means the route
    // does not exist, hence NotInstalled. A 200 can fail as well, by "success": false or by a body
    // that is not JSON; only the latter row shows a text that is not in the body.
    void accessStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("error");
        QTest::newRow("403 no_shop") << 403 << QByteArray(R"({"message":"Pas de shop","code":"no_shop"})") << int(HrPageState::NoShop) << u"Pas de shop"_s;
        QTest::newRow("403 other") << 403 << QByteArray(R"({"message":"Interdit"})") << int(HrPageState::Failed) << u"Interdit"_s;
        QTest::newRow("404 not_found") << 404 << QByteArray(R"({"message":"Introuvable","code":"not_found"})") << int(HrPageState::Failed) << u"Introuvable"_s;
        QTest::newRow("404 without code") << 404 << QByteArray(R"({"message":"No route"})") << int(HrPageState::NotInstalled) << u"No route"_s;
        QTest::newRow("405") << 405 << QByteArray(R"({"message":"Method"})") << int(HrPageState::NotInstalled) << u"Method"_s;
        QTest::newRow("200 refused") << 200 << QByteArray(R"({"success":false,"message":"Refusé"})") << int(HrPageState::Failed) << u"Refusé"_s;
        QTest::newRow("unreadable") << 200 << QByteArray("{nope") << int(HrPageState::Failed) << u"La réponse du serveur est illisible."_s;
    }
    void accessStates()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, access);
        QFETCH(QString, error);
        // Set before the fixture opens, since the very first load must meet it.
        m_backend.setFault(u"GET"_s, kHrPath, Fault::raw(status, body));
        HrPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->access(), access);
        QCOMPARE(f.state->error(), error);
        QVERIFY(!f.state->hasData());
        // None of these failures touches the session; only the 401, tested apart, signs the user
        // out.
        QVERIFY((f.session.state() == SessionState::signedIn));
        // "Réessayer" loads again, not silently: the page is loading until the answer.
        m_backend.clearFaults();
        // The spy exists before load() is called, so the signal cannot be missed.
        QSignalSpy loaded(f.state.get(), &HrPageState::loaded);
        f.state->load(false);
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->access(), int(HrPageState::Granted));
        QVERIFY(f.state->error().isEmpty());
    }

    void unauthorizedEndsTheSession()
    {
        m_backend.setFault(u"GET"_s, kHrPath, Fault::unauthorized());
        HrPageFixture f(m_backend, prefsPath());
        // start() still succeeds on a 401: the load has ended, only with another access state.
        QVERIFY(f.start());
        QCOMPARE(f.state->access(), int(HrPageState::Unauthenticated));
        // The session may end after the page has its answer, so its state is polled rather than
        // read once.
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    void failedSilentReloadKeepsTheData()
    {
        HrPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Taken before the fault is set, to prove that the failed reload leaves the same rows in
        // the same order.
        const QStringList before = f.names();
        m_backend.setFault(u"GET"_s, kHrPath, Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        QSignalSpy loaded(f.state.get(), &HrPageState::loaded);
        f.state->load(true);
        QVERIFY(!f.state->loading());
        // loaded is emitted for a failed load too, which is what makes this wait possible. The
        // fault stays in place and also answers the second, visible load below.
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->access(), int(HrPageState::Granted));
        QVERIFY(f.state->error().isEmpty());
        QCOMPARE(f.names(), before);
        // Not silent, the same failure is shown.
        f.state->load(false);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->access(), int(HrPageState::Failed));
        QCOMPARE(f.state->error(), u"boom"_s);
    }

    // The expected names follow the order of the answer. "vendeu" finds both Vendeur and Vendeuse,
    // and "anne dupont" can match only if first and last name are searched as one text, since
    // neither field holds both words. Blanks around the filter are ignored, so a filter of blanks
    // keeps everybody.
    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        const QStringList all { u"Anne Dupont"_s, u"Marc Lambert"_s, u"Zoé"_s };
        QTest::newRow("empty") << QString() << all;
        QTest::newRow("blanks") << u"   "_s << all;
        QTest::newRow("last name, any case") << u" DUPONT "_s << QStringList { u"Anne Dupont"_s };
        QTest::newRow("e-mail") << u"marc@"_s << QStringList { u"Marc Lambert"_s };
        QTest::newRow("job title") << u"vendeu"_s << QStringList { u"Marc Lambert"_s, u"Zoé"_s };
        QTest::newRow("across fields") << u"anne dupont"_s << QStringList { u"Anne Dupont"_s };
        QTest::newRow("nobody") << u"xyz"_s << QStringList {};
    }
    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        QJsonObject zoe = hrEmployeeJson(3, u"Zoé"_s, QString(), u"Vendeuse"_s);
        // The key is removed, not left empty, to check that a missing last name gives "Zoé" with
        // no trailing blank.
        zoe.remove(u"last_name"_s);
        m_backend.setFault(u"GET"_s, kHrPath,
            Fault::json(200,
                hrIndexAnswer({ hrEmployeeJson(1, u"Anne"_s, u"Dupont"_s, u"Comptable"_s), hrEmployeeJson(2, u"Marc"_s, u"Lambert"_s, u"Vendeur"_s), zoe })));
        HrPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The filter works on the rows already loaded, so the names are compared at once, with no
        // wait for the backend.
        f.state->setFilter(filter);
        QCOMPARE(f.names(), names);
        // A filter that matches nobody is not the "no employee" message.
        QVERIFY(!f.state->noEmployees());
    }

    void latestLoadWins()
    {
        HrPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // An older load answers after a newer one: its list (with an employee since deleted) is dropped.
        Fault slow = Fault::json(200, hrIndexAnswer({ hrEmployeeJson(1, u"Ancien"_s, u"Employé"_s, u"X"_s), hrEmployeeJson(2, u"Encore"_s, u"Là"_s, u"Y"_s) }));
        // The delay leaves the newer load time to start and finish while the older one is pending.
        // It must stay well under the 10-second limits of the waits below.
        slow.delayMs = 1500;
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kHrPath, slow);
        auto older = f.state->loadTask(true);
        // The first request is the one from start(), the second is the older load. Waiting for it
        // to arrive makes sure the slow fault is tied to that request before the next setFault()
        // replaces it.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kHrPath).size(), 2, 10000);
        m_backend.setFault(u"GET"_s, kHrPath, Fault::json(200, hrIndexAnswer({ hrEmployeeJson(2, u"Encore"_s, u"Là"_s, u"Y"_s) })));
        auto newer = f.state->loadTask(true);
        QTRY_VERIFY_WITH_TIMEOUT(newer.isReady(), 10000);
        QCOMPARE(f.names(), QStringList { u"Encore Là"_s });
        // Proves that the answers really crossed. Without this check the test could pass with the
        // older load finished first.
        QVERIFY(!older.isReady());
        // The older answer arrives later and changes nothing.
        QTRY_VERIFY_WITH_TIMEOUT(older.isReady(), 10000);
        QCOMPARE(f.names(), QStringList { u"Encore Là"_s });
    }

    // answer is what the confirmation dialog returns, sent tells whether a DELETE must leave, gone
    // whether the row must disappear, and an empty toast means that no new toast may appear.
    void deletion_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("toast");
        QTest::newRow("confirmed") << QVariant(true) << QByteArray() << true << true << QString();
        QTest::newRow("cancelled") << QVariant(false) << QByteArray() << false << false << QString();
        QTest::newRow("refused in a 200") << QVariant(true) << QByteArray(R"({"success":false,"message":"A des fiches de paie"})") << true << false
                                          << u"A des fiches de paie"_s;
        QTest::newRow("server error") << QVariant(true) << QByteArray(R"({"message":"Panne"})") << true << false << u"Panne"_s;
    }
    void deletion()
    {
        QFETCH(QVariant, answer);
        QFETCH(QByteArray, refusal);
        QFETCH(bool, sent);
        QFETCH(bool, gone);
        QFETCH(QString, toast);
        const QString path = u"/api/mobile/hr/employees/2"_s;
        m_backend.setFault(u"GET"_s, kHrPath,
            Fault::json(200, hrIndexAnswer({ hrEmployeeJson(1, u"Anne"_s, u"Dupont"_s, u"A"_s), hrEmployeeJson(2, u"Marc"_s, u"Lambert"_s, u"B"_s) })));
        // The refusal body picks its own status: the one with a "success" key is served as a 200,
        // the other, {"message":"Panne"}, as a 500.
        if (!refusal.isEmpty())
            m_backend.setFault(u"DELETE"_s, path, Fault::raw(refusal.contains("success") ? 200 : 500, refusal));
        else
            m_backend.setFault(u"DELETE"_s, path, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        HrPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Changed only after the first load, which must still list Marc. From here on the list no
        // longer has him, so a reload after the deletion agrees with it.
        if (gone)
            m_backend.setFault(u"GET"_s, kHrPath, Fault::json(200, hrIndexAnswer({ hrEmployeeJson(1, u"Anne"_s, u"Dupont"_s, u"A"_s) })));
        m_dialogs.answer = answer;
        // The toasts are a singleton and keep entries from earlier rows, so the test compares with
        // this count and not with zero.
        const qsizetype toastsBefore = ZvToasts::instance()->toasts()->entries().size();
        // The row's busy state is short-lived: it is recorded as it changes, not sampled.
        bool wasDeleting = false;
        // Once true, the flag stays true, even when a later change clears the busy state.
        const auto watch = [&wasDeleting, &f] { wasDeleting = wasDeleting || f.state->isDeleting(2); };
        const QMetaObject::Connection watching = connect(f.state->rows(), &QAbstractItemModel::dataChanged, this, watch);
        auto task = f.state->removeTask(2);
        // Counts from zero because init() reset the dialogs. The dialog is opened exactly once per
        // removal, whatever the answer.
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs.opened, 1, 10000);
        QCOMPARE(m_dialogs.confirmMessage, u"Supprimer cet employé ?"_s);
        if (sent)
            QTRY_VERIFY_WITH_TIMEOUT(wasDeleting, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->isDeleting(2), 10000);
        // The lambda holds references to locals while its context object, the test class, outlives
        // them, so the connection is cut before they go.
        disconnect(watching);
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, path).size(), sent ? 1 : 0);
        if (sent)
            QTRY_VERIFY_WITH_TIMEOUT(task.isReady(), 10000);
        QCOMPARE(f.names().contains(u"Marc Lambert"_s), !gone);
        const auto& entries = ZvToasts::instance()->toasts()->entries();
        if (toast.isEmpty()) {
            QCOMPARE(entries.size(), toastsBefore);
        } else {
            QVERIFY(entries.size() > toastsBefore);
            QCOMPARE(entries.last().message, toast);
        }
        // The row is looked up by employee id, since positions shift when Marc's row goes. The
        // neighbour must not be left marked busy.
        const QVariantMap row = f.state->rows()->get(f.state->rows()->indexOfKey(1)).toMap();
        QCOMPARE(row.value(u"busy"_s).toBool(), false);
    }

    // Two rows fix the order of the steps. 999.996 with 2 decimals rounds to 1000.00 first and is
    // grouped afterwards, giving "1 000,00"; grouping before rounding would miss the separator.
    // -0.004 rounds to 0,00 but keeps its minus, because the sign is taken from the value before
    // rounding.
    void frNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("millions") << 1234567.0 << 0 << u"1 234 567"_s;
        QTest::newRow("two decimals") << 1234.5 << 2 << u"1 234,50"_s;
        QTest::newRow("negative") << -1500.0 << 0 << u"-1 500"_s;
        QTest::newRow("sign of the unrounded value") << -0.004 << 2 << u"-0,00"_s;
        QTest::newRow("three digits") << 999.0 << 0 << u"999"_s;
        QTest::newRow("zero") << 0.0 << 0 << u"0"_s;
        QTest::newRow("rounds up a group") << 999.996 << 2 << u"1 000,00"_s;
    }
    void frNumber()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(hrFrNumber(value, decimals), text);
    }

    // An invalid QVariant means that the field stays unset. The contract decides which amount is
    // read: monthly without a salary shows 0,00 and ignores the rate of 20, and hourly at 0 shows
    // "-" although a salary of 3000 is there.
    void pay_data()
    {
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QVariant>("salary");
        QTest::addColumn<QVariant>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("monthly without salary") << u"monthly"_s << QVariant() << QVariant(20.0) << u"0,00 €/mois"_s;
        QTest::newRow("monthly") << u"monthly"_s << QVariant(2850.0) << QVariant() << u"2 850,00 €/mois"_s;
        QTest::newRow("hourly") << u"hourly"_s << QVariant() << QVariant(12.5) << u"12,50 €/h"_s;
        QTest::newRow("hourly at 0") << u"hourly"_s << QVariant(3000.0) << QVariant(0.0) << u"-"_s;
        QTest::newRow("no contract, no rate") << QString() << QVariant() << QVariant() << u"-"_s;
    }
    void pay()
    {
        QFETCH(QString, contract);
        QFETCH(QVariant, salary);
        QFETCH(QVariant, rate);
        QFETCH(QString, text);
        HrEmployee employee;
        if (!contract.isEmpty())
            employee.contractType = contract;
        // isValid() tells an absent amount from a zero one: QVariant(0.0) is valid, so the "hourly
        // at 0" row really sets a rate of zero.
        if (salary.isValid())
            employee.monthlySalary = salary.toDouble();
        if (rate.isValid())
            employee.hourlyRate = rate.toDouble();
        QCOMPARE(HrPageState::payText(employee), text);
    }
};

// The class declares Q_OBJECT inside a .cpp file, so the moc include after this line has to stay,
// or its meta-object is missing at link time.
ORVANTIS_TEST_MAIN(TestHrPage)
#include "tst_hr_page.moc"
