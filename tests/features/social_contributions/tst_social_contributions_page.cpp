// The social contributions page's state against the stand-in: the exact query of each load (keys, sort order,
// blank values left out), the filters and sort back on page 1 and paging keeping them, the pagination over 25, a
// reload past the last page, the failures (401 ends the session, 404 web-only until the next answer, the others
// an error with retry), late answers dropped, the deletion (confirmed, refused in a 200, dismissed) and "?create=1".

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/social_contributions/social_contribution_vocabulary.h"
#include "features/social_contributions/social_contributions_page_state.h"
#include "generated_social_contributions.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_social_contributions_page {

// The list is read from this address, and a deletion goes to the same address followed by the id.
const QString kPath = u"/api/mobile/social-contributions"_s;

QString lastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

/** The page state on the stand-in, signed in as the everyday user on their first shop. */
struct ContributionsPageFixture : PageFixture<SocialContributionsPageState> {
    using PageFixture::PageFixture;
    /** Runs `change` and waits for the load it starts. */
    bool after(const std::function<void()>& change) { return settle(&SocialContributionsPageState::loaded, change); }
    [[nodiscard]] QStringList references() const
    {
        QStringList out;
        for (const SocialContribution& c : state->contributions())
            out.append(c.reference.isEmpty() ? u"#"_s + QString::number(c.id) : c.reference);
        return out;
    }
};

/** The query of a request as "key=value" items in their order. */
QStringList queryOf(const RecordedRequest& request)
{
    // The items stay in the order of the request and are not sorted, so the tests that compare
    // this list fix the order of the keys as well as their values.
    QStringList out;
    for (const auto& [key, value] : request.query)
        out.append(key + u'=' + value);
    return out;
}

// Builds a list answer by hand. The number of rows and the figures in "meta" are independent of
// each other, so a caller has to keep them consistent. Rows get the ids 900, 901 and so on, the
// status "active" and an amount of 100, with neither a year nor instalments.
QJsonObject feedAnswer(int rows, int total, int perPage, int currentPage, int lastPage)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(QJsonObject { { u"id"_s, 900 + i }, { u"reference"_s, u"R%1"_s.arg(i) }, { u"status"_s, u"active"_s }, { u"total_amount"_s, 100 } });
    return QJsonObject { { u"data"_s, data },
        { u"meta"_s, QJsonObject { { u"total"_s, total }, { u"per_page"_s, perPage }, { u"current_page"_s, currentPage }, { u"last_page"_s, lastPage } } } };
}

// Each test works on 30 contributions, enough for a full first page of 25 and a second one of 5.
// Many of the expected numbers below rest on that split.
class TestSocialContributionsPage : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }
    // Takes the most recent list request, so it has to be called after a load has reached the
    // server: last() needs at least one entry.
    [[nodiscard]] QStringList lastQuery() const { return queryOf(m_backend->requestsTo(u"GET"_s, kPath).last()); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        addGeneratedSocialContributions(m_backend->data());
        // The dialogs object lives as long as the class. Without the reset, the count of opened
        // dialogs and the prepared answer would carry over from one row to the next.
        m_dialogs.reset();
    }
    void cleanup() { m_backend.reset(); }

    void firstLoadAsksForTheNewestFirst()
    {
        ContributionsPageFixture f(backend(), prefsPath());
        // The state reports loading before open() has started anything, so the page can begin with
        // placeholders instead of an empty list.
        QVERIFY(f.state->loading());
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->webOnly());
        // Filters that aren't set leave no key at all, not even an empty one.
        QCOMPARE(lastQuery(), QStringList({ u"sort=created_at"_s, u"sortOrder=desc"_s, u"page=1"_s, u"per_page=25"_s }));
        QCOMPARE(f.state->contributions().size(), 25);
        QCOMPARE(f.state->total(), 30);
        QVERIFY(f.state->showPagination());
        QCOMPARE(f.state->revision(), 1);
        QCOMPARE(f.state->rowModel()->count(), 25);
        QVERIFY(f.state->stats().activeCount > 0);
        QVERIFY(f.state->stats().overdueCount > 0);
        // Paging keeps the criteria and shows no placeholders.
        QVERIFY(f.after([&] { f.state->setPage(2); }));
        QVERIFY(!f.state->loading());
        // 30 contributions less the 25 on page 1.
        QCOMPARE(f.state->contributions().size(), 5);
        QCOMPARE(lastQuery(), QStringList({ u"sort=created_at"_s, u"sortOrder=desc"_s, u"page=2"_s, u"per_page=25"_s }));
    }

    // The number picks the change in the switch of the test. 0, 21 and 41 need a second step after
    // it: they first set a filter or a sort, then remove or reverse it.
    void criteriaGoBackToPageOne_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("query");
        const QString tail = u"page=1"_s;
        QTest::newRow("type tab") << 2
                                  << QStringList { u"contribution_type=regularization"_s, u"sort=created_at"_s, u"sortOrder=desc"_s, tail, u"per_page=25"_s };
        QTest::newRow("all types removes the key") << 0 << QStringList { u"sort=created_at"_s, u"sortOrder=desc"_s, tail, u"per_page=25"_s };
        QTest::newRow("status") << 10 << QStringList { u"status=paused"_s, u"sort=created_at"_s, u"sortOrder=desc"_s, tail, u"per_page=25"_s };
        QTest::newRow("year") << 20 << QStringList { u"year=2025"_s, u"sort=created_at"_s, u"sortOrder=desc"_s, tail, u"per_page=25"_s };
        QTest::newRow("year 0 removes the key") << 21 << QStringList { u"sort=created_at"_s, u"sortOrder=desc"_s, tail, u"per_page=25"_s };
        // A search made of blanks still has to start a load, since the test waits for one, but it
        // adds no key to the query.
        QTest::newRow("blank search sends none") << 30 << QStringList { u"sort=created_at"_s, u"sortOrder=desc"_s, tail, u"per_page=25"_s };
        QTest::newRow("search trimmed") << 31 << QStringList { u"search=UCM"_s, u"sort=created_at"_s, u"sortOrder=desc"_s, tail, u"per_page=25"_s };
        QTest::newRow("sort by reference") << 40 << QStringList { u"sort=reference"_s, u"sortOrder=asc"_s, tail, u"per_page=25"_s };
        QTest::newRow("then flipped") << 41 << QStringList { u"sort=reference"_s, u"sortOrder=desc"_s, tail, u"per_page=25"_s };
        QTest::newRow("more rows per page") << 50 << QStringList { u"sort=created_at"_s, u"sortOrder=desc"_s, tail, u"per_page=50"_s };
    }
    void criteriaGoBackToPageOne()
    {
        QFETCH(int, change);
        QFETCH(QStringList, query);
        ContributionsPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // Starting from page 2 makes the return visible; on page 1 the check at the end would
        // prove nothing.
        QVERIFY(f.after([&] { f.state->setPage(2); }));
        QVERIFY(f.after([&] {
            switch (change) {
            // Tab 0 is already selected on opening. Tab 1 is chosen first, so that going back to 0
            // further down is a real change.
            case 0:
                f.state->selectTypeTab(1);
                break;
            case 2:
                f.state->selectTypeTab(2);
                break;
            case 10:
                f.state->setStatusFilter(u"paused"_s);
                break;
            case 20:
            case 21:
                f.state->setYearFilter(2025);
                break;
            case 30:
                f.state->setSearch(u"   "_s);
                break;
            case 31:
                f.state->setSearch(u"  UCM "_s);
                break;
            case 40:
            case 41:
                // The second argument is true for ascending: it gives sortOrder=asc here and, once
                // it is false, desc.
                f.state->setSort(u"reference"_s, true);
                break;
            case 50:
                f.state->setPerPage(50);
                break;
            default:
                break;
            }
        }));
        if (change == 0)
            QVERIFY(f.after([&] { f.state->selectTypeTab(0); }));
        if (change == 21)
            QVERIFY(f.after([&] { f.state->setYearFilter(0); }));
        if (change == 41)
            QVERIFY(f.after([&] { f.state->setSort(u"reference"_s, false); }));
        // The last request alone is compared, which for the changes in two steps is the one sent
        // by the second step.
        QCOMPARE(lastQuery(), query);
        QCOMPARE(f.state->page(), 1);
        QVERIFY(!f.state->loading());
    }

    // The tab and the filter are one piece of state seen from two sides: choosing tab 3 sets the
    // filter "voluntary", and typeTab() reads 3 back.
    void typeTabsFollowTheFilter()
    {
        ContributionsPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->typeTab(), 0);
        QVERIFY(f.after([&] { f.state->selectTypeTab(3); }));
        QCOMPARE(f.state->typeFilter(), u"voluntary"_s);
        QCOMPARE(f.state->typeTab(), 3);
        for (const SocialContribution& c : f.state->contributions())
            QCOMPARE(c.contributionType, u"voluntary"_s);
        // There is no tab 9. Such a number removes the filter instead of keeping the old one.
        QVERIFY(f.after([&] { f.state->selectTypeTab(9); }));
        QCOMPARE(f.state->typeFilter(), QString());
    }

    // The total decides, not the number of pages: 40 rows at 100 per page fit on one page, yet the
    // pagination is shown. 25 itself is still without it.
    void paginationOnlyAbove25_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<bool>("shown");
        QTest::newRow("25 of 25") << 25 << 25 << false;
        QTest::newRow("26") << 26 << 25 << true;
        QTest::newRow("40 at 100 per page") << 40 << 100 << true;
        QTest::newRow("10") << 10 << 25 << false;
    }
    void paginationOnlyAbove25()
    {
        QFETCH(int, total);
        QFETCH(int, perPage);
        QFETCH(bool, shown);
        // The last page is the total divided by the page size, rounded up: (26 + 25 - 1) / 25 = 2,
        // and (40 + 100 - 1) / 100 = 1. The rows stop at one page's worth, so 26 in total sends
        // 25.
        backend().setFault(u"GET"_s, kPath, Fault::json(200, feedAnswer(std::min(total, perPage), total, perPage, 1, (total + perPage - 1) / perPage)));
        ContributionsPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->total(), total);
        QCOMPARE(f.state->showPagination(), shown);
    }

    void aReloadPastTheLastPageLoadsTheLastPage()
    {
        ContributionsPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        f.state->setPerPage(25); // the size it has on page 1: nothing to load
        QCOMPARE(f.state->perPage(), 25);
        QVERIFY(f.after([&] { f.state->setPage(2); }));
        QCOMPARE(f.state->contributions().size(), 5);
        // Five deleted elsewhere: page 2 no longer exists.
        for (qint64 id = 101; id <= 105; ++id)
            backend().data().remove(u"social_contributions"_s, id);
        // With 25 contributions left, page 1 is the last one. The state has to notice this and
        // fetch page 1 itself; the test asks for nothing beyond this one reload.
        QVERIFY(f.after([&] { f.state->load(false); }));
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->contributions().size(), 25);
        // No filter is set, so the query is sort, sortOrder, page, per_page, and the page is at
        // position 2.
        QCOMPARE(lastQuery().at(2), u"page=1"_s);
    }

    void emptyMessages()
    {
        // The fault answers each load with an empty list whatever the query says, so the filters
        // alone decide which message is shown.
        backend().setFault(u"GET"_s, kPath, Fault::json(200, feedAnswer(0, 0, 25, 1, 1)));
        ContributionsPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        QCOMPARE(f.state->emptyMessage(), u"Créez votre première cotisation pour suivre vos paiements"_s);
        QVERIFY(f.after([&] { f.state->setYearFilter(2024); }));
        QCOMPARE(f.state->emptyMessage(), u"Aucune cotisation ne correspond à ces filtres."_s);
        // The year is removed before the status is set, so that each filter is seen to change the
        // message by itself.
        QVERIFY(f.after([&] { f.state->setYearFilter(0); }));
        QVERIFY(f.after([&] { f.state->setStatusFilter(u"paused"_s); }));
        QCOMPARE(f.state->emptyMessage(), u"Aucune cotisation ne correspond à ces filtres."_s);
    }

    void statsWithoutAYearShowTheCurrentOne()
    {
        backend().setFault(u"GET"_s, kPath, Fault::json(200, feedAnswer(2, 2, 25, 1, 1)));
        ContributionsPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // No year filter is set, and the statistics fall back on the year of the local clock.
        QCOMPARE(f.state->statsYear(), QDate::currentDate().year());
        // The two rows carry no instalments, so nothing can be overdue, while both count as
        // active.
        QCOMPARE(f.state->stats().overdueCount, 0);
        QCOMPARE(f.state->stats().activeCount, 2);
    }

    void loadFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("500 with a message") << Fault::json(500, QJsonObject { { u"message"_s, u"Serveur en maintenance"_s } }) << u"Serveur en maintenance"_s;
        QTest::newRow("422") << Fault::json(422, QJsonObject { { u"message"_s, u"Filtre invalide"_s } }) << u"Filtre invalide"_s;
        QTest::newRow("refusal in a 200") << Fault::raw(200, R"({"success":false,"message":"Refusé"})") << u"Refusé"_s;
        // The body isn't JSON, so there is no message from the server to show and a text of the
        // app's own takes its place.
        QTest::newRow("unreadable") << Fault::raw(200, "{not json") << u"La réponse du serveur est illisible."_s;
        // No answer arrives in time, so the page's own general text appears.
        QTest::newRow("time-out") << Fault::delay(TestLimits::beyond()) << u"Impossible de charger les cotisations sociales."_s;
    }
    void loadFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        backend().setFault(u"GET"_s, kPath, fault);
        // The brief limits are for the time-out row, which would otherwise wait long for nothing.
        // The other rows keep generous ones, so that a slow machine doesn't turn them into
        // time-outs.
        ContributionsPageFixture f(backend(), prefsPath(), fault.delayMs > 0 ? TestLimits::brief : TestLimits::generous);
        // Opening succeeds although the load fails: the end of a load is signalled in both cases,
        // and the outcome is read from the state.
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->webOnly());
        QCOMPARE(f.state->error(), message);
        QVERIFY(f.session.state() == SessionState::signedIn);
        backend().clearFaults();
        // In the time-out row the client still has the brief limits, under which a normal answer
        // could fail too. They are widened before the retry.
        f.client.setTimeLimits(TestLimits::all(TestLimits::generous));
        QSignalSpy loaded(f.state.get(), &SocialContributionsPageState::loaded);
        // The error is gone and loading is on as soon as retry() returns, before any answer. The
        // checks below stand before the wait for that reason.
        f.state->retry();
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasError());
        QVERIFY(loaded.wait(10000));
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->contributions().size(), 25);
    }

    void unauthorizedEndsTheSession()
    {
        backend().setFault(u"GET"_s, kPath, Fault::unauthorized());
        ContributionsPageFixture f(backend(), prefsPath());
        // The context and the start are given by hand here, and the test then waits for the
        // session to end instead of for a finished load.
        f.state->setContext(&f.context);
        f.state->start();
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        // The end of the session is the whole reaction to a 401: the page itself shows neither an
        // error nor the web-only notice.
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->webOnly());
    }

    void notFoundIsWebOnlyUntilTheNextAnswer()
    {
        ContributionsPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // The page first holds real rows, so that the zeros after the 404 show that they were
        // cleared and not merely never loaded.
        QVERIFY(f.state->total() > 0);
        backend().setFault(u"GET"_s, kPath, Fault::json(404, QJsonObject { { u"message"_s, u"Not found"_s } }));
        QVERIFY(f.after([&] { f.state->reload(); }));
        QVERIFY(f.state->webOnly());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->total(), 0);
        QCOMPARE(f.state->rowModel()->count(), 0);
        QCOMPARE(f.state->stats().activeCount, 0);
        QCOMPARE(f.state->emptyMessage(), u"La liste des cotisations sociales n'est pas encore disponible dans l'application."_s);
        // The write actions only say where they are.
        QSignalSpy created(f.state.get(), &SocialContributionsPageState::createRequested);
        // While the page is web-only, both actions answer with a toast that begins with the
        // action's own name. Neither the signal nor a dialog may follow, which the two counts
        // below check.
        f.state->requestCreate();
        QCOMPARE(lastToast(), u"Nouvelle cotisation : Disponible uniquement sur la version web."_s);
        f.state->requestRecap();
        QCOMPARE(lastToast(), u"Récapitulatif annuel : Disponible uniquement sur la version web."_s);
        QCOMPARE(created.size(), 0);
        QCOMPARE(m_dialogs.opened, 0);
        f.state->openWeb();
        // The opener of the fixture records the address it is given, so the test can read it from
        // there.
        QCOMPARE(f.opener.opened.size(), 1);
        QVERIFY(f.opener.opened.last().toString().endsWith(u"/cotisations-sociales"_s));
        backend().clearFaults();
        QVERIFY(f.after([&] { f.state->reload(); }));
        QVERIFY(!f.state->webOnly());
        QCOMPARE(f.state->total(), 30);
    }

    void onlyTheNewestAnswerShows()
    {
        ContributionsPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        // The first answer is slow; the second change answers at once and must stay.
        backend().setFault(u"GET"_s, kPath, Fault::late(800));
        QSignalSpy loaded(f.state.get(), &SocialContributionsPageState::loaded);
        f.state->setStatusFilter(u"cancelled"_s);
        backend().clearFaults();
        f.state->setStatusFilter(u"paused"_s);
        QVERIFY(loaded.wait(10000));
        // Three requests in all: the opening, "cancelled" and "paused". The count is polled,
        // because the wait above ends with the first finished load, whichever requests have been
        // recorded by then.
        QTRY_COMPARE_WITH_TIMEOUT(backend().requestsTo(u"GET"_s, kPath).size(), 3, 10000);
        for (const SocialContribution& c : f.state->contributions())
            QCOMPARE(c.status, u"paused"_s);
        // The late answer arrives and changes nothing.
        QVERIFY(!loaded.wait(1500));
        // A dropped answer must not be signalled either, so there is still one loaded signal for
        // the two changes.
        QCOMPARE(loaded.size(), 1);
        for (const SocialContribution& c : f.state->contributions())
            QCOMPARE(c.status, u"paused"_s);
    }

    // The answer column is what the confirmation dialog gives back. The invalid QVariant() of the
    // last row stands for a dialog closed without a choice.
    void deletion_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("confirmed") << QVariant(true) << Fault {} << true << u"Cotisation supprimée."_s;
        QTest::newRow("refused in a 200") << QVariant(true) << Fault::raw(200, R"({"success":false,"message":"Échéances payées"})") << false
                                          << u"Échéances payées"_s;
        // The server's own text "x" is not shown; a 404 gets the fixed web-only message, as it
        // does for the list.
        QTest::newRow("404: web only") << QVariant(true) << Fault::json(404, QJsonObject { { u"message"_s, u"x"_s } }) << false
                                       << u"Disponible uniquement sur la version web"_s;
        QTest::newRow("dismissed") << QVariant() << Fault {} << false << QString();
    }
    void deletion()
    {
        QFETCH(QVariant, answer);
        QFETCH(Fault, fault);
        QFETCH(bool, deleted);
        QFETCH(QString, toast);
        ContributionsPageFixture f(backend(), prefsPath());
        QVERIFY(f.open());
        const SocialContribution first = f.state->contributions().first();
        QCOMPARE(first.status, u"active"_s);
        const QString path = kPath + u"/"_s + QString::number(first.id);
        // A default Fault is status 200 with an empty body and means that none is set. The refusal
        // is a 200 as well, so the body has to be looked at too.
        if (fault.status != 200 || !fault.body.isEmpty())
            backend().setFault(u"DELETE"_s, path, fault);
        m_dialogs.answer = answer;
        // Both counts are taken after the opening, so that what the deletion adds can be told
        // apart from toasts of earlier rows and from the first load.
        const int before = ZvToasts::instance()->toasts()->entries().size();
        const qsizetype loads = backend().requestsTo(u"GET"_s, kPath).size();
        QSignalSpy finished(f.state.get(), &SocialContributionsPageState::deleteFinished);
        f.state->requestDelete(first.id);
        // The signal comes in every row, with false when the deletion was refused or dismissed.
        // Whoever waits for it is not left hanging by a closed dialog.
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toBool(), deleted);
        QCOMPARE(m_dialogs.opened, 1);
        QVERIFY(m_dialogs.confirmMessage.contains(u"Cette action est irréversible. Les échéances non payées seront perdues."_s));
        // A dismissed dialog sends no DELETE at all.
        QCOMPARE(backend().requestsTo(u"DELETE"_s, path).size(), answer.isValid() ? 1 : 0);
        if (toast.isEmpty())
            QCOMPARE(ZvToasts::instance()->toasts()->entries().size(), before);
        else
            QCOMPARE(lastToast(), toast);
        if (deleted) {
            // A deletion is followed by exactly one reload. It may start after deleteFinished, so
            // the count is polled, and the total of 29 appears once that answer has arrived.
            QTRY_COMPARE_WITH_TIMEOUT(backend().requestsTo(u"GET"_s, kPath).size(), loads + 1, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(f.state->total() == 29, 10000);
        } else {
            // Without a deletion the list is left as it is: no new request, and still 30 in total.
            QCOMPARE(backend().requestsTo(u"GET"_s, kPath).size(), loads);
            QCOMPARE(f.state->total(), 30);
        }
    }

    void openCreateAsksForTheWizardOnce()
    {
        ContributionsPageFixture f(backend(), prefsPath());
        // Set before the page opens, since the request for the wizard goes with the first start.
        f.state->setOpenCreate(true);
        QSignalSpy created(f.state.get(), &SocialContributionsPageState::createRequested);
        QVERIFY(f.open());
        // The signal may come a little after the load has finished, so its count is polled.
        QTRY_COMPARE_WITH_TIMEOUT(created.size(), 1, 10000);
        // A second start starts nothing again.
        f.state->start();
        QSignalSpy loaded(f.state.get(), &SocialContributionsPageState::loaded);
        // A load set off by the second start would have to finish within these 300 ms to be seen
        // here; the count below also checks that the wizard isn't asked for a second time.
        QVERIFY(!loaded.wait(300));
        QCOMPARE(created.size(), 1);
    }
};

// As the class is defined in this .cpp, its .moc file has to be included after it.
ORVANTIS_TEST_MAIN(TestSocialContributionsPage)
} // namespace tst_social_contributions_page
#include "tst_social_contributions_page.moc"
