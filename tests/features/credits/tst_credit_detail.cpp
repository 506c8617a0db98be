// The credit detail's state against the stand-in: the load and its failures, payments (prefill, body, refusals
// that change nothing, two in a row), uploads at the size limit and one byte over, and web-only actions.

#include "await.h"
#include "core/app_session.h"
#include "features/credits/credit_detail_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_credit_detail {

/** The detail of the everyday shop's first credit on the stand-in. */
struct CreditDetailFixture : PageFixture<CreditDetailState> {
    // Only the id is set on the credit handed over, so the name and instalments read by the tests
    // come from the loaded answer. Construction is enough to set the requests off, which is why
    // tests install their load faults before building the fixture.
    CreditDetailFixture(StandInBackend& backend, const QString& prefsPath, qint64 id = 1)
        : PageFixture(backend, prefsPath)
    {
        Credit credit;
        credit.id = id;
        state->setCreditValue(QVariant::fromValue(credit));
        state->setContext(&context);
    }
    // True means that the load has ended, not that it succeeded: loadFailures() gets true here and
    // then reads the error.
    bool start() { return waitUntilLoaded(); }
};

// Makes a file of exactly the given size by resizing it, without writing any content. The path
// comes back empty when the file cannot be opened.
QString creditDetailWrite(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.resize(size);
    return path;
}

// The backend and the toast singleton are shared by the whole run, while each test builds its own
// fixture, so a payment or upload flag never carries over from one state to the next.
class TestCreditDetail : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QObject m_toastHost;

    // The counter goes up on each call, giving prefs1.ini, prefs2.ini and so on, so no fixture
    // reads preferences saved by an earlier one.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    [[nodiscard]] static QString lastToast() { return lastToastMessage(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    // The singleton outlives this object, so the host must be detached before the member is
    // destroyed.
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    // Runs before every test and every data row, so a fault set by one row cannot reach the next
    // and request counts start from zero.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    void loadsTheRecordAndFiles()
    {
        CreditDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->credit().installments.size(), 3);
        // The end of the load does not promise that the files request has been recorded yet, so
        // the count is polled.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, u"/api/mobile/credits/1/files"_s).size(), 1, 10000);
        QVERIFY(!f.state->changed());
        // The paid instalment, then none: the transactions list holds only payments.
        QCOMPARE(f.state->transactions().size(), 1);
    }

    // Covers three ways to fail: an HTTP error whose message is shown as it is, a 200 whose body
    // is not JSON, and a valid JSON refusal without a message, which falls back to a fixed text.
    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("404 with a message") << 404 << QByteArray(R"({"message":"Introuvable"})") << u"Introuvable"_s;
        QTest::newRow("malformed") << 200 << QByteArray("<html>") << u"La réponse du serveur est illisible."_s;
        QTest::newRow("refusal") << 200 << QByteArray(R"({"success":false})") << u"Crédit introuvable"_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_backend.setFault(u"GET"_s, u"/api/mobile/credits/1"_s, Fault::raw(status, body));
        CreditDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->error(), message);
        // These failures must leave the user signed in, unlike the unauthorized answer tested
        // next.
        QVERIFY(f.session.state() == SessionState::signedIn);
    }

    void unauthorizedExpires_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("detail") << u"/api/mobile/credits/1"_s;
        QTest::newRow("files") << u"/api/mobile/credits/1/files"_s;
    }
    void unauthorizedExpires()
    {
        QFETCH(QString, path);
        m_backend.setFault(u"GET"_s, path, Fault::unauthorized());
        // Waits on the session rather than on start(), since the outcome checked here is the
        // sign-out and not the end of a load.
        CreditDetailFixture f(m_backend, prefsPath());
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
    }

    // The prefill is what remains to be paid: 530.6 - 200 = 330.6. When more was paid than due,
    // 100 - 150 would be negative, so the full amount of 100 is expected instead. QCOMPARE allows
    // doubles a tiny relative difference, so rounding in the subtraction does not matter.
    void prefill()
    {
        Installment partly;
        partly.amount = 530.6;
        partly.amountPaid = 200;
        QCOMPARE(CreditDetailState::prefillOf(partly), 330.6);
        Installment over;
        over.amount = 100;
        over.amountPaid = 150;
        QCOMPARE(CreditDetailState::prefillOf(over), 100.0);
    }

    void paymentSendsTheBodyThenReloads()
    {
        CreditDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Drops the requests of the first load, so that the single GET counted at the end can only
        // be the reload that follows the payment.
        m_backend.clearRequests();
        QVERIFY(await(f.state->sendPayment(102, 530.6, QDate(2026, 12, 10))));
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, u"/api/mobile/credits/installments/102/mark-paid"_s);
        QCOMPARE(posts.size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(posts.first().body).object();
        QCOMPARE(sent.value(u"amount"_s).toDouble(), 530.6);
        QCOMPARE(sent.value(u"date"_s).toString(), u"2026-12-10"_s);
        QVERIFY(f.state->changed());
        QCOMPARE(lastToast(), u"Échéance marquée comme payée"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, u"/api/mobile/credits/1"_s).size(), 1, 10000);
    }

    // Two payments in a row each reload the credit: a reload answered late never replaces a newer one.
    void anOvertakenReloadNeverLands()
    {
        CreditDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The fault is delayed by 500 ms and serves one request only: the older reload gets the
        // outdated credit late, and the newer one gets the normal answer at once.
        Fault stale = Fault::json(
            200, QJsonObject { { u"credit"_s, QJsonObject { { u"id"_s, 1 }, { u"name"_s, u"Périmé"_s }, { u"installments"_s, QJsonArray {} } } } });
        stale.delayMs = 500;
        stale.times = 1;
        m_backend.setFault(u"GET"_s, u"/api/mobile/credits/1"_s, stale);
        QCoro::Task<> older = f.state->loadTask();
        // The two requests are the fixture's own load and the older reload. Waiting for the second
        // makes sure the older reload has taken the fault before the newer one starts; otherwise
        // the two could swap roles.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, u"/api/mobile/credits/1"_s).size(), 2, 10000);
        await(f.state->loadTask());
        // The older reload must finish before the checks, or its late answer would not yet have
        // had a chance to overwrite anything. The outdated credit has no instalments, so the count
        // of 3 also shows which answer was kept.
        await(std::move(older));
        QVERIFY(f.state->credit().name != u"Périmé"_s);
        QCOMPARE(f.state->credit().installments.size(), 3);
    }

    void refusedPaymentChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("with a message") << QByteArray(R"({"success":false,"message":"Déjà payée"})") << u"Déjà payée"_s;
        QTest::newRow("without") << QByteArray(R"({"success":false})") << u"Erreur"_s;
    }
    // The refusal arrives with status 200, so success depends on the body and not on the HTTP
    // status. A refused payment must return false, show the server's message or a default one,
    // leave the changed flag down and trigger no reload.
    void refusedPaymentChangesNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        m_backend.setFault(u"POST"_s, u"/api/mobile/credits/installments/102/mark-paid"_s, Fault::raw(200, body));
        CreditDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        m_backend.clearRequests();
        QVERIFY(!await(f.state->sendPayment(102, 10, QDate(2026, 12, 10))));
        QCOMPARE(lastToast(), toast);
        QVERIFY(!f.state->changed());
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/credits/1"_s).isEmpty());
    }

    // The limit is inclusive: 50 x 1024 x 1024 = 52428800 bytes are sent, and 52428801 are turned
    // down.
    void uploadSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sent");
        QTest::newRow("exactly 50 MiB") << qint64(52428800) << true;
        QTest::newRow("one byte more") << qint64(52428801) << false;
    }
    void uploadSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, sent);
        CreditDetailFixture f(m_backend, prefsPath());
        // 50 MiB may take longer than the tests' usual limit on a loaded machine: the upload keeps the
        // application's own limit.
        f.client.setTimeLimits({ TestLimits::generous, TestLimits::generous, ApiClient::TimeLimits().upload });
        QVERIFY(f.start());
        const QString path = creditDetailWrite(m_dir, u"contrat.pdf"_s, size);
        QVERIFY(!path.isEmpty());
        m_backend.clearRequests();
        await(f.state->uploadPath(path));
        // The file is deleted before the checks, because a failing check returns at once and would
        // leave 50 MiB in the temporary directory until the run ends.
        QFile::remove(path);
        // The busy flag must be lowered on both paths, including the one where the file is
        // rejected before any request.
        QVERIFY(!f.state->isActing(u"upload"_s));
        QCOMPARE(lastToast(), sent ? u"Document importé avec succès"_s : u"PDF, JPG, PNG - Max 50 Mo"_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/credits/1/files"_s).size(), sent ? 1 : 0);
        QCOMPARE(f.state->changed(), sent);
    }

    void refusedUpload()
    {
        m_backend.setFault(u"POST"_s, u"/api/mobile/credits/1/files"_s, Fault::raw(200, R"({"success":false})"));
        CreditDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // At 1024 bytes the file is far below the size limit, so the failure can only come from
        // the server's answer.
        const QString path = creditDetailWrite(m_dir, u"photo.png"_s, 1024);
        await(f.state->uploadPath(path));
        QCOMPARE(lastToast(), u"Échec de l'import"_s);
        QVERIFY(!f.state->changed());
    }

    void webOnlyNeverCallsTheBackend()
    {
        CreditDetailFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The files request has to arrive before the list is cleared. If it came later, it would
        // be counted against webOnly() and break the check that nothing was sent.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, u"/api/mobile/credits/1/files"_s).size(), 1, 10000);
        m_backend.clearRequests();
        f.state->webOnly(u"Relevé PDF"_s);
        QVERIFY(lastToast().startsWith(u"Relevé PDF : "_s));
        QVERIFY(m_backend.requests().isEmpty());
        QVERIFY(!f.state->changed());
    }
};

ORVANTIS_TEST_MAIN(TestCreditDetail)
} // namespace tst_credit_detail
#include "tst_credit_detail.moc"
