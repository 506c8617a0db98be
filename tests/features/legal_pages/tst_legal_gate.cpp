// The legal terms gate: which locations and users start a check, once per user and run, and when the sheet opens; the
// router's shell hooks that carry the locations to it.
#include "app/pages/page_context.h"
#include "app/router/app_router.h"
#include "app/router/splash_gate.h"
#include "await.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "features/legal_pages/legal_acceptance_gate.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/** The gate against the stand-in, with a sheet that only records that it was asked for. */
class TestLegalGate : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the order here matters: the context refers to the
    // session, repositories and preferences, and those are built on the client and stores above
    // them.
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    std::unique_ptr<ApiClient> m_client;
    FakeCredentialStore m_credentials;
    std::unique_ptr<SecureStore> m_store;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<Repositories> m_repos;
    RecordingUrlOpener m_opener;
    std::unique_ptr<PageContext> m_context; // over the session and repositories above
    QList<bool> m_opened; // the blocking flag of each sheet asked for
    // Numbers the preferences file of each init(): the first opens prefs1.ini, the next
    // prefs2.ini.
    int m_round = 0;

    // Gives the shared gate a full set of services. The default start location carries no demo
    // flag; a test that needs another one calls this again, which replaces the set from init().
    void configure(const QString& start = u"/"_s)
    {
        LegalAcceptanceGate::Services services;
        services.context = m_context.get();
        services.demoEmail = u"demo@orvantis.test"_s;
        services.startLocation = start;
        services.onScreen = [] { return true; };
        // Returns no acceptance, as if the sheet closed without one. The callback captures this
        // test object, so cleanup() must take it back from the gate, which outlives the test.
        services.openSheet = [this](LegalTermsStatus, bool blocking) -> QCoro::Task<std::optional<LegalAcceptance>> {
            m_opened.append(blocking);
            co_return std::nullopt;
        };
        LegalAcceptanceGate::instance()->setServices(services);
    }

    // The token is issued for user 2 whatever the id in `user`, so a row can vary the id the gate
    // reads and still sign in.
    void signIn(const QJsonObject& user) { await(m_session->adoptToken(m_backend.issueToken(2), user)); }

    // Lets a started check run to its end.
    static void settle() { QTRY_VERIFY_WITH_TIMEOUT(!LegalAcceptanceGate::instance()->checking(), 10000); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }

    void init()
    {
        // Dropped first because it holds references to the session, repositories and preferences
        // that are replaced below.
        m_context.reset();
        m_client = std::make_unique<ApiClient>(&m_network, m_backend.apiBaseUrl());
        m_store = std::make_unique<SecureStore>(&m_credentials);
        m_session = std::make_unique<AppSession>(*m_client, *m_store);
        // init() also runs before each data row, so a fresh file keeps an acceptance stored by one
        // test out of the next.
        m_prefs = std::make_unique<Prefs>(m_dir.filePath(u"prefs%1.ini"_s.arg(++m_round)));
        m_repos = std::make_unique<Repositories>(*m_client, *m_prefs);
        m_context = std::make_unique<PageContext>(PageContext::Services { .session = *m_session,
            .repositories = *m_repos,
            .prefs = *m_prefs,
            .urlOpener = m_opener,
            .overlays = *ZvOverlays::instance(),
            .toasts = *ZvToasts::instance(),
            .i18n = *ZvI18n::instance(),
            .navigate = [](const QString&) {} });
        m_opened.clear();
        // The gate is one instance for the whole run and nearly every case signs in as user 2; a
        // mark left from an earlier case would suppress the check expected here.
        LegalAcceptanceGate::instance()->resetForTest();
        configure();
    }
    void cleanup()
    {
        // A check still under way may need the context and the callbacks, so it has to end before
        // they are withdrawn.
        settle();
        LegalAcceptanceGate::instance()->setServices({});
    }

    void whoIsAsked_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("start");
        // A raw JSON value, so that rows can give the id as a number or as text.
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("checked"); // the user is marked as checked
        QTest::addColumn<bool>("sheet");
        const QString lucas = u"lucas.peeters@orvantis.test"_s;
        QTest::newRow("a signed-in user on the dashboard") << u"/dashboard"_s << u"/"_s << QJsonValue(2) << lucas << true << true << true;
        // The text "2" has to count as the number 2, since the test asks for the mark of user 2.
        QTest::newRow("an id given as text") << u"/customers"_s << u"/"_s << QJsonValue(u"2"_s) << lucas << true << true << true;
        QTest::newRow("a location under /demo") << u"/demo/tours"_s << u"/"_s << QJsonValue(2) << lucas << true << false << false;
        // Here the location visited is an ordinary one; the flag sits only in the location the app
        // was started with.
        QTest::newRow("started with demo=1") << u"/dashboard"_s << u"/?demo=1"_s << QJsonValue(2) << lucas << true << false << false;
        // The one row where the two results differ: the user is marked as checked, yet no sheet
        // opens. The address matches the configured demo address except for its case.
        QTest::newRow("the demo account, any case") << u"/dashboard"_s << u"/"_s << QJsonValue(2) << u"Demo@Orvantis.TEST"_s << true << true << false;
        QTest::newRow("no positive id") << u"/dashboard"_s << u"/"_s << QJsonValue(0) << lucas << true << false << false;
        QTest::newRow("an id that is no number") << u"/dashboard"_s << u"/"_s << QJsonValue(u"abc"_s) << lucas << true << false << false;
        QTest::newRow("signed out") << u"/dashboard"_s << u"/"_s << QJsonValue(2) << lucas << false << false << false;
    }
    void whoIsAsked()
    {
        QFETCH(QString, location);
        QFETCH(QString, start);
        QFETCH(QJsonValue, id);
        QFETCH(QString, email);
        QFETCH(bool, signedIn);
        QFETCH(bool, checked);
        QFETCH(bool, sheet);
        configure(start);
        if (signedIn)
            signIn(QJsonObject { { u"id"_s, id }, { u"email"_s, email }, { u"first_name"_s, u"Lucas"_s } });
        LegalAcceptanceGate* gate = LegalAcceptanceGate::instance();
        gate->maybePrompt(location);
        // Read before settle(), so the mark must already be set when maybePrompt() returns, not
        // once the check has ended. That is what stops a second call made in between.
        QCOMPARE(gate->wasChecked(2), checked);
        settle();
        // A sheet must be asked for exactly once and as blocking, which gives a list with a single
        // true; otherwise the list stays empty.
        QCOMPARE(m_opened, sheet ? QList<bool> { true } : QList<bool> {});
    }

    // Rebuilds in a row start one check; a second visit in the same run (signed out and in again) asks nothing.
    void oncePerUserAndRun()
    {
        signIn(QJsonObject { { u"id"_s, 2 }, { u"email"_s, u"lucas.peeters@orvantis.test"_s } });
        LegalAcceptanceGate* gate = LegalAcceptanceGate::instance();
        QSignalSpy checking(gate, &LegalAcceptanceGate::checkingChanged);
        gate->maybePrompt(u"/dashboard"_s);
        gate->maybePrompt(u"/dashboard"_s);
        // A different location makes no difference: the mark belongs to the user, not to the page.
        gate->maybePrompt(u"/customers"_s);
        QVERIFY(gate->checking());
        settle();
        QCOMPARE(checking.size(), 2); // on, then off once
        // Ends the session without resetting the gate, so the same user comes back within the same
        // run.
        await(m_session->expire());
        signIn(QJsonObject { { u"id"_s, 2 }, { u"email"_s, u"lucas.peeters@orvantis.test"_s } });
        gate->maybePrompt(u"/dashboard"_s);
        settle();
        // The recorded sheet returned no acceptance, so it is the gate's mark that prevents a
        // second one, not a stored acceptance.
        QCOMPARE(m_opened.size(), 1);
    }

    // Accepted terms, or a status that cannot be loaded, open nothing.
    void acceptedTermsOpenNothing()
    {
        LegalAcceptance record;
        record.userId = 2;
        record.version = u"2026-11-02T09:30:00.000Z"_s;
        // Stored under the repository's own key for user 2 and before the gate is called, so the
        // check finds the acceptance already in the preferences.
        m_prefs->setString(LegalRepository::_key(2), QString::fromUtf8(QJsonDocument(record.toJson()).toJson()));
        signIn(QJsonObject { { u"id"_s, 2 }, { u"email"_s, u"lucas.peeters@orvantis.test"_s } });
        LegalAcceptanceGate::instance()->maybePrompt(u"/dashboard"_s);
        settle();
        QVERIFY(m_opened.isEmpty());
        QVERIFY(!LegalAcceptanceGate::instance()->showing());
    }

    // The router tells its shell hooks every location it shows inside the shell while signed in, and no other.
    void routerCallsTheShellHooks()
    {
        await(m_session->expire());
        SplashGate splash(nullptr, 0ms);
        // Stands in for the route table: every location matches itself, and all but those starting
        // with /login or /splash count as inside the shell.
        AppRouter router(*m_session, splash, nullptr, {}, [](const QString& location, const QVariant&) {
            const bool shell = !location.startsWith("/login"_L1) && !location.startsWith("/splash"_L1);
            return RouteMatch { location, location, shell, PageSpec {}, {} };
        });
        QStringList seen;
        router.setShellHooks({ [&seen](const QString& location) { seen.append(location); } });
        splash.start();
        QTRY_COMPARE(router.location(), u"/login"_s);
        router.go(u"/customers"_s);
        // The refused /customers must not reach the hook, and neither must /login, which is
        // outside the shell.
        QVERIFY(seen.isEmpty()); // signed out: sent to the sign-in page
        signIn(QJsonObject { { u"id"_s, 2 }, { u"email"_s, u"lucas.peeters@orvantis.test"_s } });
        // No new go() is made here: after the sign-in the router returns by itself to the location
        // it had refused.
        QTRY_COMPARE(router.location(), u"/customers"_s);
        router.go(u"/dashboard"_s);
        // The first entry comes from that return and the second from the direct go(), each
        // reported once and in order.
        QCOMPARE(seen, (QStringList { u"/customers"_s, u"/dashboard"_s }));
    }
};

ORVANTIS_TEST_MAIN(TestLegalGate)
#include "tst_legal_gate.moc"
