#include "community_test_support.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/community/community_leaderboard_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kCommunityBoardPath = u"/api/mobile/community/leaderboard"_s;

// Adds a plain list of the shown names to the shared page fixture, so that two moments of the
// ranking can be compared with one QCOMPARE.
struct CommunityBoardFixture : CommunityPageFixture<CommunityLeaderboardState> {
    using CommunityPageFixture::CommunityPageFixture;
    // Keeps the order of the rows, so a comparison also notices the same members in another order.
    [[nodiscard]] QStringList names() const
    {
        QStringList out;
        for (const QVariant& row : state->rows())
            out.append(row.toMap().value(u"name"_s).toString());
        return out;
    }
};

} // namespace

/** The leaderboard: its pages, the user's own row, the levels, the newest page winning, failures. */
class TestCommunityLeaderboard : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    // Holds the settings files of this run; QTemporaryDir deletes the directory when the test
    // object goes.
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QObject m_toastHost;

    // Gives a new file name on each call (prefs1.ini, then prefs2.ini), so a fixture never starts
    // with settings that an earlier one wrote. Call it once per fixture: a second call names
    // another file.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }

private Q_SLOTS:
    // One host serves the whole run; cleanupTestCase() has to detach the same object before it is
    // destroyed.
    void initTestCase() { ZvToasts::instance()->attachHost(&m_toastHost); }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        // Qt Test calls init() before each data row too, so every row gets a backend with no
        // faults and an empty request log.
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
    }
    // The fixtures are locals of the test functions, so they are already gone when the backend
    // they were given is destroyed here.
    void cleanup() { m_backend.reset(); }

    void rankTexts_data()
    {
        QTest::addColumn<std::optional<qint64>>("rank");
        QTest::addColumn<QString>("text");
        QTest::newRow("gold") << std::optional<qint64>(1) << u"🥇"_s;
        QTest::newRow("bronze") << std::optional<qint64>(3) << u"🥉"_s;
        QTest::newRow("fourth") << std::optional<qint64>(4) << u"4"_s;
        // An empty optional is a rank the server did not give: it reads "0", not an empty text.
        QTest::newRow("missing") << std::optional<qint64>() << u"0"_s;
    }
    void rankTexts()
    {
        QFETCH(std::optional<qint64>, rank);
        QFETCH(QString, text);
        QCOMPARE(communityRankText(rank), text);
    }

    void pagesOwnRowAndLevels()
    {
        CommunityBoardFixture f(backend(), prefsPath());
        f.start();
        // Checked before the event loop runs again: start() must set loading at once, not when the
        // request is answered.
        QVERIFY(f.state->loading());
        QTRY_VERIFY(!f.state->loading());
        // The levels and the user's own member id may come after the ranking, so each has its own
        // wait. The own id must be known before the rows are counted below.
        QTRY_COMPARE(f.state->levelRows().size(), 5);
        QTRY_VERIFY(f.state->ownMemberId().has_value());
        QCOMPARE(f.state->rows().size(), 5);
        QCOMPARE(f.state->pageCount(), 2);
        // Summed over both pages, so the test does not depend on which page holds the own row. A
        // mark missing on both gives 0, a mark on each gives 2, and both fail.
        qsizetype own = 0;
        for (const QVariant& row : f.state->rows())
            own += row.toMap().value(u"own"_s).toBool() ? 1 : 0;
        f.state->setPage(2);
        QTRY_COMPARE(f.state->page(), 2);
        QTRY_VERIFY(!f.state->loading()); // the page asked for is the state's at once: wait for its answer
        for (const QVariant& row : f.state->rows())
            own += row.toMap().value(u"own"_s).toBool() ? 1 : 0;
        // Camille's row is marked once over the two pages.
        QCOMPARE(own, 1);
    }

    void newestPageWins()
    {
        CommunityBoardFixture f(backend(), prefsPath());
        int answered = 0;
        // Counts answers on the client side. The backend's log only tells that a request arrived,
        // while this test must know when the late answer is over. The manager's finished signal
        // also fires for an aborted reply, so the count does not depend on how an outdated request
        // is dropped.
        QObject::connect(&f.network, &QNetworkAccessManager::finished, &f.network, [&answered](QNetworkReply* reply) {
            if (reply->url().path().endsWith(u"/leaderboard"_s))
                ++answered;
        });
        f.start();
        QTRY_VERIFY(!f.state->loading());
        // Page 2 is asked first and answers last; page 1, asked after it, stays.
        Fault late = Fault::late(600);
        // Limits the fault to requests with page=2; page 1, asked on the same path, is answered
        // without the delay.
        late.queryKey = u"page"_s;
        late.queryValue = u"2"_s;
        backend().setFault(u"GET"_s, kCommunityBoardPath, late);
        f.state->setPage(2);
        // Two requests are the first load and page 2. Waiting here makes sure page 2 has really
        // been asked before page 1 is, otherwise no race would take place.
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kCommunityBoardPath).size(), 2);
        f.state->setPage(1);
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kCommunityBoardPath).size(), 3);
        QTRY_VERIFY(!f.state->loading());
        // Taken while the answer for page 2 is still due, as the reference for the comparison at
        // the end.
        const QStringList firstPage = f.names();
        QCOMPARE(f.state->page(), 1);
        // Once the late answer of page 2 has come too, it has changed nothing.
        QTRY_COMPARE_WITH_TIMEOUT(answered, 3, 5000);
        // The three answers are the first load, page 1 and the late page 2. Checking earlier would
        // pass even if the late answer replaced the rows afterwards.
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.names(), firstPage);
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("server error") << 500 << u"retry"_s;
        QTest::newRow("not a member") << 403 << u"join"_s;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QString, kind);
        // Set before start(), so that the very first load meets the failure.
        backend().setFault(u"GET"_s, kCommunityBoardPath, Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        CommunityBoardFixture f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(communityErrorBlock(*f.state), kind);
        backend().clearFaults();
        // The same state object has to recover: load() must drop the old error and fill the rows
        // again.
        f.state->load();
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
        QCOMPARE(f.state->rows().size(), 5);
    }

    // Levels not read are said so, beside a ranking that loaded: "Réessayer" reads them once.
    void levelsNotRead_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("500") << Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } });
        QTest::newRow("dropped connection") << Fault::drop();
    }
    void levelsNotRead()
    {
        QFETCH(Fault, fault);
        const QString badges = u"/api/mobile/community/badges"_s;
        // Only the badges path fails, which is where the levels are read; the ranking is answered
        // normally.
        backend().setFault(u"GET"_s, badges, fault);
        CommunityBoardFixture f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(f.state->levelsFailed());
        QVERIFY(f.state->levelRows().isEmpty());
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(communityErrorBlock(*f.state).isEmpty()); // the ranking shows
        backend().clearFaults();
        // Forgets the failed first read, so the count at the end covers the retries alone.
        backend().clearRequests();
        f.state->retryLevels();
        f.state->retryLevels(); // pressed again while the first read runs
        QTRY_COMPARE(f.state->levelRows().size(), 5);
        QVERIFY(!f.state->levelsFailed());
        // Two presses, one request: retryLevels() does nothing while a read is running.
        QCOMPARE(backend().requestsTo(u"GET"_s, badges).size(), 1);
    }

    void unauthorized()
    {
        backend().setFault(u"GET"_s, kCommunityBoardPath, Fault::unauthorized());
        CommunityBoardFixture f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // An unauthorized answer ends the session and leaves the page loading, so no error block
        // shows up during the sign-out.
        QVERIFY(f.state->loading());
    }

    void emptyBoard()
    {
        // A successful answer with no members is an empty ranking, not an error.
        backend().setFault(u"GET"_s, kCommunityBoardPath, Fault::raw(200, R"({"members":[]})"));
        CommunityBoardFixture f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(f.state->rows().isEmpty());
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below, after
// the class.
ORVANTIS_TEST_MAIN(TestCommunityLeaderboard)
#include "tst_community_leaderboard.moc"
