// The customer groups list state against the stand-in: the first load with the route's search, searching and
// paging, the failures (a backend without the endpoint, server errors, a lost connection, an expired session), the
// last started load winning, the cache it fills and the deletion with its refusals.

#include "await.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/customer_groups/customer_groups_page_state.h"
#include "features/customer_groups/customer_groups_ui.h"
#include "list_page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace customer_groups_list_cases {

const QString kListPath = u"/api/mobile/customer-groups"_s;

/** The list state on the stand-in, signed in as the first demo user on their first shop. */
struct GroupsListFixture : ListPageFixture<CustomerGroupsPageState> {
    GroupsListFixture(StandInBackend& backend, const QString& prefsPath, const QString& search = {})
        : ListPageFixture(backend, prefsPath)
    {
        state->setShopKey(1);
        state->setInitialSearch(search);
    }
    /** Runs an action and waits for the load it starts. */
    bool loadAfter(const std::function<void()>& action) { return settle(action); }
    /** Completes the state as QML does and waits for its first load. */
    bool open() { return start(); }
};

QString lastToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

QJsonObject listAnswer(const QJsonArray& groups)
{
    return QJsonObject { { u"groups"_s, groups }, { u"total"_s, groups.size() }, { u"last_page"_s, 1 } };
}

} // namespace customer_groups_list_cases

using namespace customer_groups_list_cases;

class TestCustomerGroupsList : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QQuickItem m_host;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

    /** Answers the next confirmation with the given choice. */
    void answerConfirm(bool confirm)
    {
        QTRY_COMPARE(ZvOverlays::instance()->openRequests().size(), 1);
        ZvOverlays::instance()->openRequests().constFirst()->close(confirm);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_host);
        ZvOverlays::instance()->attachHost(&m_host);
    }
    void cleanupTestCase()
    {
        ZvOverlays::instance()->detachHost(&m_host);
        ZvToasts::instance()->detachHost(&m_host);
    }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        CustomerGroupsCache::clear();
    }

    // The route's search is trimmed into the field and the first request; the rows come in the answer's order.
    void firstLoadUsesTheTrimmedRouteSearch()
    {
        GroupsListFixture f(m_backend, prefsPath(), u"  ré "_s);
        QAbstractItemModelTester tester(f.state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.state->loading());
        QVERIFY(f.state->showsSkeleton());
        QVERIFY(f.open());
        QCOMPARE(f.state->search(), u"ré"_s);
        const QList<RecordedRequest> requests = m_backend.requestsTo(u"GET"_s, kListPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().queryValue(u"search"), u"ré"_s);
        QVERIFY(requests.first().rawQuery.indexOf("page"_L1) < 0);
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->revealKey(), 1);
        QVERIFY(f.state->result()->items.size() >= 1);
        for (const CustomerGroup& group : f.state->result()->items)
            QVERIFY(group.name.contains(u"ré"_s, Qt::CaseInsensitive) || group.description.value_or(QString()).contains(u"ré"_s, Qt::CaseInsensitive));
        QVERIFY(!f.state->showsPagination());
    }

    // An unchanged trimmed text does nothing; a new one goes back to page 1 and loads once.
    void searchLoadsOnlyForAChangedText()
    {
        GroupsListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.open());
        QVERIFY(f.loadAfter([&] { f.state->setSearchText(u"as "_s); }));
        QCOMPARE(f.state->search(), u"as"_s);
        // Enter, then the debounced report of the same trimmed text: no second load.
        f.state->setSearchText(u" as"_s);
        QTest::qWait(50);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kListPath).size(), 2);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kListPath).last().queryValue(u"search"), u"as"_s);
    }

    // Every listed group with a token goes into the cache; a group without one is shown but not cached.
    void loadFillsTheCacheWithTokenedGroups()
    {
        m_backend.setFault(u"GET"_s, kListPath,
            Fault::json(200,
                listAnswer({ QJsonObject { { u"id"_s, 1 }, { u"token"_s, u"tok-a"_s }, { u"name"_s, u"VIP"_s } },
                    QJsonObject { { u"id"_s, 2 }, { u"name"_s, u"Sans jeton"_s } } })));
        GroupsListFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->rows().size(), 2);
        QCOMPARE(CustomerGroupsCache::size(), 1);
        QCOMPARE(CustomerGroupsCache::get(u"tok-a"_s)->name, u"VIP"_s);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<QString>("error");
        QTest::newRow("404 without code: no endpoint") << 404 << QJsonObject { { u"message"_s, u"Not Found"_s } } << true << QString();
        QTest::newRow("405 without code: no endpoint") << 405 << QJsonObject {} << true << QString();
        QTest::newRow("404 with a code") << 404 << QJsonObject { { u"message"_s, u"Boutique inconnue."_s }, { u"code"_s, u"shop_missing"_s } } << false
                                         << u"Boutique inconnue."_s;
        QTest::newRow("500 without message") << 500 << QJsonObject {} << false << u"Erreur serveur (500)"_s;
        QTest::newRow("unreadable answer") << -1 << QJsonObject {} << false << u"Impossible de charger les groupes de clients."_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(bool, unavailable);
        QFETCH(QString, error);
        if (status > 0)
            m_backend.setFault(u"GET"_s, kListPath, Fault::json(status, body));
        else
            m_backend.setFault(u"GET"_s, kListPath, Fault::raw(200, "{not json"));
        GroupsListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->unavailable(), unavailable);
        QCOMPARE(f.state->hasError(), !unavailable);
        if (!unavailable) {
            if (status == 500)
                QVERIFY2(f.state->error().startsWith(error), qPrintable(f.state->error()));
            else if (status > 0)
                QCOMPARE(f.state->error(), error);
        }
        QVERIFY(!f.state->hasResult());
        QCOMPARE(f.state->rows().size(), 0);
    }

    // A lost connection is the page's own fallback text; "Réessayer" then loads the rows.
    void networkFailureThenRetry()
    {
        GroupsListFixture f(m_backend, prefsPath());
        f.client.setTimeLimits({ 300ms, 300ms, 300ms });
        m_backend.setFault(u"GET"_s, kListPath, Fault::delay(TestLimits::beyond(300ms)));
        QVERIFY(f.open());
        QCOMPARE(f.state->error(), u"Impossible de charger les groupes de clients."_s);
        m_backend.clearFaults();
        f.client.setTimeLimits(TestLimits::all(TestLimits::generous));
        QVERIFY(f.loadAfter([&] { f.state->load(); }));
        QVERIFY(!f.state->hasError());
        QVERIFY(f.state->rows().size() > 0);
    }

    // A 401 ends the session and leaves the page as it was.
    void expiredSessionEndsTheSession()
    {
        GroupsListFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        const int rows = int(f.state->rows().size());
        m_backend.setFault(u"GET"_s, kListPath, Fault::unauthorized());
        QVERIFY(f.loadAfter([&] { f.state->load(); }));
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->rows().size(), rows);
    }

    // Two loads overlap: the answer of the older one, arriving last, is dropped.
    void lastStartedLoadWins()
    {
        GroupsListFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        m_backend.setFault(u"GET"_s, kListPath, Fault { .delayMs = 600, .passThrough = true, .times = 1 });
        QSignalSpy loaded(f.state.get(), &CustomerGroupsPageState::loaded);
        f.state->setSearchText(u"zzz-aucun"_s);
        QTest::qWait(100);
        f.state->setSearchText(u"asso"_s);
        QVERIFY(loaded.wait(3000));
        QCOMPARE(f.state->result()->items.size(), 1);
        QTest::qWait(900);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(f.state->search(), u"asso"_s);
        QCOMPARE(f.state->result()->items.first().name, u"Associations"_s);
    }

    // A group that still has customers is refused in the client: no request.
    void deletingAGroupWithMembersIsRefused()
    {
        GroupsListFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        int row = -1;
        for (int i = 0; i < f.state->result()->items.size(); ++i)
            if (f.state->result()->items.at(i).customersCount == 1)
                row = i;
        QVERIFY(row >= 0);
        QSignalSpy finished(f.state.get(), &CustomerGroupsPageState::deleteFinished);
        f.state->deleteGroup(row);
        answerConfirm(true);
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(lastToast(), u"Impossible de supprimer ce groupe : des clients y sont affiliés"_s);
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, u"*"_s).size(), 0);
    }

    // Cancelled, nothing is sent; confirmed, the empty group goes, leaves the cache and the page reloads.
    void deletingAnEmptyGroup()
    {
        GroupsListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.open());
        auto emptyRow = [&] {
            for (int i = 0; i < f.state->result()->items.size(); ++i)
                if (f.state->result()->items.at(i).customersCount == 0)
                    return i;
            return -1;
        };
        const int row = emptyRow();
        QVERIFY(row >= 0);
        const CustomerGroup group = f.state->result()->items.at(row);
        QVERIFY(CustomerGroupsCache::get(group.token).has_value());
        QSignalSpy finished(f.state.get(), &CustomerGroupsPageState::deleteFinished);
        f.state->deleteGroup(row);
        answerConfirm(false);
        QVERIFY(finished.wait(2000));
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, kListPath + u'/' + group.token).size(), 0);

        const int before = int(m_backend.requestsTo(u"GET"_s, kListPath).size());
        QSignalSpy loaded(f.state.get(), &CustomerGroupsPageState::loaded);
        f.state->deleteGroup(row);
        answerConfirm(true);
        QVERIFY(loaded.wait(3000));
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, kListPath + u'/' + group.token).size(), 1);
        QCOMPARE(lastToast(), u"Groupe supprimé"_s);
        QVERIFY(!CustomerGroupsCache::get(group.token).has_value());
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(int(m_backend.requestsTo(u"GET"_s, kListPath).size()), before + 1);
        QCOMPARE(emptyRow(), -1);
    }

    // A backend without the endpoint refuses the deletion with the warning toast; the list is not reloaded.
    void failedDeletionReports_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no endpoint") << 405 << u"Action indisponible : les groupes de clients ne sont pas encore publiés pour l'application."_s;
        QTest::newRow("server refusal") << 422 << u"Refusé par le serveur."_s;
    }
    void failedDeletionReports()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        const QString name = u"Essai %1"_s.arg(QString::fromLatin1(QTest::currentDataTag()));
        {
            GroupsListFixture seed(m_backend, prefsPath());
            await(seed.repositories.customerGroups.create(QJsonObject { { u"name"_s, name } }));
        }
        GroupsListFixture f(m_backend, prefsPath(), name);
        QVERIFY(f.open());
        QCOMPARE(f.state->rows().size(), 1);
        const QString token = f.state->result()->items.first().token;
        const QJsonObject body = status == 422 ? QJsonObject { { u"message"_s, toast } } : QJsonObject {};
        m_backend.setFault(u"DELETE"_s, kListPath + u'/' + token, Fault::json(status, body));
        const int before = int(m_backend.requestsTo(u"GET"_s, kListPath).size());
        QSignalSpy finished(f.state.get(), &CustomerGroupsPageState::deleteFinished);
        f.state->deleteGroup(0);
        answerConfirm(true);
        QVERIFY(finished.wait(3000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(lastToast(), toast);
        QCOMPARE(int(m_backend.requestsTo(u"GET"_s, kListPath).size()), before);
    }

    // Deleting the only row of page 3 loads page 2; one of several rows reloads the same page.
    void deletionGoesBackFromAnEmptiedPage()
    {
        // Empty groups up to 21: three pages of ten, the last with one row.
        {
            GroupsListFixture seed(m_backend, prefsPath());
            const qint64 total = await(seed.repositories.customerGroups.list(1)).total;
            for (qint64 i = total; i < 21; ++i)
                await(seed.repositories.customerGroups.create(QJsonObject { { u"name"_s, u"Zone %1"_s.arg(i, 2, 10, QChar(u'0')) } }));
        }
        GroupsListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.open());
        QCOMPARE(f.state->total(), 21);
        QVERIFY(f.state->showsPagination());
        QVERIFY(f.loadAfter([&] { f.state->setPage(3); }));
        QCOMPARE(f.state->rows().size(), 1);
        QSignalSpy loaded(f.state.get(), &CustomerGroupsPageState::loaded);
        f.state->deleteGroup(0);
        answerConfirm(true);
        QVERIFY(loaded.wait(3000));
        QCOMPARE(f.state->page(), 2);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kListPath).last().queryValue(u"page"), u"2"_s);
        QCOMPARE(f.state->rows().size(), 10);
        loaded.clear();
        f.state->deleteGroup(9);
        answerConfirm(true);
        QVERIFY(loaded.wait(3000));
        QCOMPARE(f.state->page(), 2);
    }

    // Edit and create go to the form's paths; the reveal position of a row follows its id.
    void navigationAndRevealPositions()
    {
        GroupsListFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        f.state->create();
        f.state->edit(0);
        QCOMPARE(f.locations, (QStringList { u"/customer-groups/create"_s, u"/customer-groups/"_s + f.state->result()->items.first().token + u"/edit"_s }));
        QCOMPARE(f.state->revealIndex(f.state->result()->items.at(2).id), 2);
    }

    // The unavailable banner's way out opens the web front end's groups page through the page's opener.
    void openWebOpensTheGroupsPage()
    {
        GroupsListFixture f(m_backend, prefsPath());
        f.state->openWeb();
        QCOMPARE(f.opener.opened, QList<QUrl> { QUrl(CustomerGroupsUi::webPage()) });
        QVERIFY(f.opener.opened.first().path().endsWith(u"/customer-groups"_s));
    }
};

ORVANTIS_TEST_MAIN(TestCustomerGroupsList)
#include "tst_customer_groups_list.moc"
