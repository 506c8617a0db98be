#include "answered_dialogs.h"
#include "app/pages/page_state.h"
#include "await.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace pagestatetest {

/** A page state that opens what PageState keeps protected to the test. */
class PageProbeState : public PageState {
public:
    using PageState::confirm;
    using PageState::currentGeneration;
    using PageState::guard;
    using PageState::newGeneration;
    using PageState::report;
    using PageState::repositories;
    using PageState::session;
    int readyCalls = 0;

protected:
    void contextReady() override { ++readyCalls; }
};

enum class PageFailureKind { none, unauthorized, apiWithMessage, apiWithoutMessage, timeout, other };

std::exception_ptr pageFailureOf(PageFailureKind kind)
{
    switch (kind) {
    case PageFailureKind::none:
        return nullptr;
    case PageFailureKind::unauthorized:
        return std::make_exception_ptr(ApiException(401, u"Non authentifié"_s));
    case PageFailureKind::apiWithMessage:
        return std::make_exception_ptr(ApiException(422, u"Le code est déjà utilisé."_s));
    case PageFailureKind::apiWithoutMessage:
        return std::make_exception_ptr(ApiException(500, QString()));
    case PageFailureKind::timeout:
        return std::make_exception_ptr(ApiTimeoutException(u"late"_s));
    case PageFailureKind::other:
        return std::make_exception_ptr(std::runtime_error("broken answer"));
    }
    return nullptr;
}

QStringList pageToastMessages()
{
    QStringList out;
    for (const auto& entry : ZvToasts::instance()->toasts()->entries())
        out.append(entry.message);
    return out;
}

} // namespace pagestatetest

using namespace pagestatetest;
Q_DECLARE_METATYPE(pagestatetest::PageFailureKind)
Q_DECLARE_METATYPE(std::exception_ptr)

/** The page foundation: the context's report, navigation and confirmation, and the state's context input and guards. */
class TestPageState : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    std::unique_ptr<TestPageContext> fixture() { return std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs))); }
    static void clearToasts()
    {
        for (const auto& entry : ZvToasts::instance()->toasts()->entries())
            ZvToasts::instance()->dismiss(entry.id);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_dialogs.reset();
        clearToasts();
    }

    void report_data()
    {
        QTest::addColumn<PageFailureKind>("failure");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<bool>("expires");
        QTest::addColumn<QString>("message");

        const QString fallback = u"Impossible de charger les clients."_s;
        const QString generic = u"Une erreur est survenue. Réessayez."_s;
        QTest::newRow("401 ends the session") << PageFailureKind::unauthorized << fallback << false << true << QString();
        QTest::newRow("401 quiet") << PageFailureKind::unauthorized << fallback << true << true << QString();
        QTest::newRow("backend message") << PageFailureKind::apiWithMessage << fallback << false << false << u"Le code est déjà utilisé."_s;
        QTest::newRow("backend message quiet") << PageFailureKind::apiWithMessage << fallback << true << false << u"Le code est déjà utilisé."_s;
        QTest::newRow("backend without message") << PageFailureKind::apiWithoutMessage << fallback << false << false << fallback;
        QTest::newRow("time-out") << PageFailureKind::timeout << fallback << false << false << fallback;
        QTest::newRow("unreadable answer") << PageFailureKind::other << fallback << false << false << fallback;
        QTest::newRow("no failure, no fallback") << PageFailureKind::none << QString() << false << false << generic;
        QTest::newRow("other, no fallback") << PageFailureKind::other << QString() << true << false << generic;
    }
    void report()
    {
        QFETCH(PageFailureKind, failure);
        QFETCH(QString, fallback);
        QFETCH(bool, quiet);
        QFETCH(bool, expires);
        QFETCH(QString, message);

        auto page = fixture();
        QVERIFY((page->session.state() == SessionState::signedIn));
        PageProbeState state;
        state.setContext(&page->context);
        const std::optional<QString> shown = state.report(pageFailureOf(failure), fallback, quiet ? PageContext::Report::Quiet : PageContext::Report::Toast);
        if (expires) {
            QVERIFY(!shown);
            QTRY_COMPARE(page->session.state(), SessionState::signedOut);
            QVERIFY(pageToastMessages().isEmpty());
            return;
        }
        QCOMPARE(shown.value_or(u"<none>"_s), message);
        QVERIFY((page->session.state() == SessionState::signedIn));
        QCOMPARE(pageToastMessages(), quiet ? QStringList() : QStringList { message });
    }

    /** Each kind of failure the client raises: the backend's message is shown, anything else the page's fallback. */
    void reportReadsEachFailure_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("message");
        const QString fallback = u"Sauvegarde impossible."_s;
        const auto api = [](int status, const QString& message) { return std::make_exception_ptr(ApiException(status, message, u"code"_s)); };
        QTest::newRow("422 shows its message") << api(422, u"Le champ nom est requis."_s) << u"Le champ nom est requis."_s;
        QTest::newRow("403 shows its message") << api(403, u"Accès refusé."_s) << u"Accès refusé."_s;
        QTest::newRow("500 with the client's text") << api(500, u"Erreur serveur (500)"_s) << u"Erreur serveur (500)"_s;
        QTest::newRow("network error") << std::make_exception_ptr(ApiNetworkException(QNetworkReply::ConnectionRefusedError, u"refused"_s)) << fallback;
        QTest::newRow("not an exception class") << std::make_exception_ptr(42) << fallback;
    }
    void reportReadsEachFailure()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, message);
        auto page = fixture();
        PageProbeState state;
        state.setContext(&page->context);
        QCOMPARE(state.report(failure, u"Sauvegarde impossible."_s).value_or(u"<none>"_s), message);
        QCOMPARE(pageToastMessages(), QStringList { message });
        QVERIFY((page->session.state() == SessionState::signedIn));
    }

    void reportWithoutContextGivesTheFallback()
    {
        PageProbeState state;
        QCOMPARE(state.report(pageFailureOf(PageFailureKind::unauthorized), u"Échec"_s).value_or(QString()), u"Échec"_s);
        QVERIFY(pageToastMessages().isEmpty());
    }

    void contextIsSetOnce()
    {
        auto page = fixture();
        PageProbeState state;
        QSignalSpy changed(&state, &PageState::contextChanged);
        QVERIFY(!state.session());
        QVERIFY(!state.repositories());
        state.setContext(&page->context);
        state.setContext(&page->context);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state.readyCalls, 1);
        QCOMPARE(state.session(), &page->session);
        QCOMPARE(state.repositories(), &page->repositories);
        state.setContext(nullptr);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(state.readyCalls, 1);
        QVERIFY(!state.session());
    }

    void contextGoneLeavesNoDanglingServices()
    {
        auto page = fixture();
        PageProbeState state;
        state.setContext(&page->context);
        page.reset();
        QVERIFY(!state.context());
        QVERIFY(!state.session());
        state.go(u"/customers"_s); // no context: nothing happens
    }

    void goRecordsTheLocation()
    {
        auto page = fixture();
        PageProbeState state;
        state.go(u"/ignored"_s);
        state.setContext(&page->context);
        QSignalSpy navigated(&page->context, &PageContext::navigated);
        state.go(u"/customers/12"_s);
        QCOMPARE(page->locations, QStringList { u"/customers/12"_s });
        QCOMPARE(navigated.count(), 1);
    }

    void guards()
    {
        auto state = std::make_unique<PageProbeState>();
        const PageState::Guard whole = state->guard();
        const PageState::Guard first = state->newGeneration();
        QVERIFY(whole.alive());
        QVERIFY(first.alive());
        QVERIFY(state->currentGeneration().alive());
        const PageState::Guard second = state->newGeneration();
        QVERIFY(!first.alive()); // a newer load started: the older answer is dropped
        QVERIFY(second.alive());
        QVERIFY(whole.alive());
        state.reset();
        QVERIFY(!second.alive());
        QVERIFY(!whole.alive());
        QVERIFY(!PageState::Guard().alive());
    }

    void confirm_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << QVariant(true) << true;
        QTest::newRow("cancelled") << QVariant(false) << false;
        QTest::newRow("dismissed") << QVariant() << false;
    }
    void confirm()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, confirmed);
        auto page = fixture();
        PageProbeState state;
        QVERIFY(!await(state.confirm(ZvConfirmOptions { .title = u"Supprimer ?"_s })));
        QCOMPARE(m_dialogs.opened, 0);
        state.setContext(&page->context);
        m_dialogs.answer = answer;
        QCOMPARE(await(state.confirm(ZvConfirmOptions { .title = u"Supprimer ?"_s, .message = u"Le client sera supprimé."_s })), confirmed);
        QCOMPARE(m_dialogs.opened, 1);
        QCOMPARE(m_dialogs.confirmMessage, u"Le client sera supprimé."_s);
    }

    void openUrlGoesThroughTheOpener()
    {
        auto page = fixture();
        page->context.openUrl(u"https://example.org/a"_s);
        page->context.openUrl(u"file:///etc/passwd"_s); // never passed on
        QCOMPARE(page->opener.opened, QList<QUrl> { QUrl(u"https://example.org/a"_s) });
    }
};

ORVANTIS_TEST_MAIN(TestPageState)
#include "tst_page_state.moc"
