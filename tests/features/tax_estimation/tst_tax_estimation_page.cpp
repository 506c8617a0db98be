// The tax estimations page's state against the stand-in: the first load and the details of the first twenty, empty
// lists with and without filters, failures, 401s, filters, sort keys, paging at 25 and 26 rows and the page kept
// in range, this year's key figures, a detail arriving after a newer load, deletions and the folders' loads.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/tax_estimation/tax_estimation_page_state.h"
#include "list_page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_tax_estimation_page {

// Detail and delete requests go to this path with "/<id>" appended, so requests for the bare path
// are the list loads alone.
const QString kList = u"/api/mobile/tax-estimations"_s;
const QString kFolders = u"/api/mobile/income-categories"_s;

struct TaxPageFixture : ListPageFixture<TaxEstimationPageState> {
    using ListPageFixture::ListPageFixture;
    // Runs load(false) through the fixture's settle() and hands back its result, so a test can put
    // a QVERIFY around a second load just as it does around start().
    bool reload()
    {
        return settle([this] { state->load(false); });
    }
};

/** Replaces the user's estimations with `count` numbered from 1 (years 2026 downwards, every fourth archived). */
void seed(StandInBackend& backend, int count, bool oneYear = false)
{
    DemoData& data = backend.data();
    for (const QJsonValue& v : data.list(u"tax_estimations"_s))
        data.remove(u"tax_estimations"_s, v.toObject().value(u"id"_s).toInteger());
    // The year is counted back from a fixed 2026 and repeats every seven ids: id 1 gives 2025, id
    // 6 gives 2020, id 7 gives 2026 and id 8 is 2025 again. With oneYear every row gets 2026.
    for (int i = 1; i <= count; ++i) {
        QJsonObject row { { u"id"_s, i }, { u"user_id"_s, 1 }, { u"year"_s, oneYear ? 2026 : 2026 - (i % 7) },
            { u"status"_s, i % 4 == 0 ? u"archived"_s : u"active"_s }, { u"business_revenue"_s, 1000.0 * i }, { u"advance_payments"_s, QJsonArray {} } };
        // Ids 3, 6, 9 and so on have no reference, which gives the search and sort tests rows
        // where the field is missing. The others are padded to three digits, as in EST-001.
        if (i % 3 != 0)
            row.insert(u"reference"_s, u"EST-%1"_s.arg(i, 3, 10, QLatin1Char('0')));
        // Id 5 alone has notes, so a match on this text can come from no other row.
        if (i == 5)
            row.insert(u"notes"_s, u"Studio Dubois"_s);
        data.insert(u"tax_estimations"_s, row);
    }
}

class TestTaxEstimationPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs;
    int m_prefs = 0;

    // The counter moves on at each call, so every fixture gets a preferences file of its own, even
    // when one test builds two. Nothing stored by an earlier page can then alter the starting
    // sort, filters or page.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    // If either check fails here, QtTest runs none of the tests.
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Runs before every test and every data row. Request counts therefore start from zero each
    // time, and a fault set by one row cannot reach the next. The stored data is not restored
    // here.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
    }

    void firstLoadThenDetailsOfTheFirstTwenty()
    {
        // One year: the backend lists them in their stored order, 1 to 30.
        seed(m_backend, 30, true);
        TaxPageFixture f(m_backend, prefsPath());
        // The state reports loading from construction on, before anything has been requested.
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->total(), 30);
        // Highest id first with the initial sort.
        QCOMPARE(f.filteredIds().first(), 30);
        // Ids 1 and 20 are the two ends of the range whose details are fetched. Once both have
        // arrived, the next check confirms that each was asked for once.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->hasDetail(1) && f.state->hasDetail(20), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kList + u"/1"_s).size() + m_backend.requestsTo(u"GET"_s, kList + u"/20"_s).size(), 2, 10000);
        QVERIFY(f.state->hasDetail(1));
        // The backend's order decides: ids 21 to 30 are never fetched.
        for (int id = 21; id <= 30; ++id)
            QVERIFY2(m_backend.requestsTo(u"GET"_s, kList + u"/"_s + QString::number(id)).isEmpty(), qPrintable(QString::number(id)));
        // The folders load separately from the list and have their own loading flag, so a finished
        // list says nothing about them.
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->foldersLoading(), 10000);
        QCOMPARE(f.state->folders().size(), 3);
    }

    // The choice of message depends on whether any estimation exists, not on whether a search is
    // set: with none stored, the invitation to create one wins even over "zzz". "Aucun résultat"
    // needs rows that the search has hidden.
    void empty_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("message");
        QTest::newRow("none at all") << 0 << QString() << u"Créez votre première estimation pour suivre votre impôt annuel."_s;
        QTest::newRow("none at all, filtered") << 0 << u"zzz"_s << u"Créez votre première estimation pour suivre votre impôt annuel."_s;
        QTest::newRow("search matching nothing") << 3 << u"zzz"_s << u"Aucun résultat"_s;
    }
    void empty()
    {
        QFETCH(int, count);
        QFETCH(QString, search);
        QFETCH(QString, message);
        seed(m_backend, count);
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        if (!search.isEmpty())
            f.state->setSearch(search);
        // total() counts the rows left after filtering: three are stored in the last case, yet it
        // gives 0. The search applies to the loaded rows at once, so no wait is needed.
        QCOMPARE(f.state->total(), 0);
        QCOMPARE(f.state->emptyMessage(), message);
    }

    // A load can fail in three ways: an HTTP error carrying a message, a 200 whose body is not
    // JSON, and a 200 whose body says success is false. The server's own message is shown when
    // there is one, and a fixed text when the body cannot be read.
    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("500 with a message") << 500 << QByteArray(R"({"message":"Serveur en maintenance"})") << u"Serveur en maintenance"_s;
        QTest::newRow("malformed") << 200 << QByteArray("{not json") << u"La réponse du serveur est illisible."_s;
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Refusé"})") << u"Refusé"_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_backend.setFault(u"GET"_s, kList, Fault::raw(status, body));
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state->hasError());
        QCOMPARE(f.state->error(), message);
        // Unlike a 401, these failures must leave the user signed in.
        QVERIFY(f.session.state() == SessionState::signedIn);
        m_backend.clearFaults();
        // The spy has to exist before retry(), or a quick answer could be missed.
        QSignalSpy loaded(f.state.get(), &ScheduleListState::loaded);
        f.state->retry();
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(10000));
        QVERIFY(!f.state->hasError());
    }

    void unauthorizedEndsTheSession_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("list") << kList;
        QTest::newRow("folders") << kFolders;
    }
    // A 401 on either load ends the session, and neither error flag may be raised for it. The test
    // waits for the session to change rather than for a load to finish, because the sign-out is
    // the outcome that matters.
    void unauthorizedEndsTheSession()
    {
        QFETCH(QString, path);
        m_backend.setFault(u"GET"_s, path, Fault::unauthorized());
        TaxPageFixture f(m_backend, prefsPath());
        f.state->componentComplete();
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        QVERIFY(!f.state->hasError());
        QVERIFY(!f.state->hasFoldersError());
    }

    void foldersFailure()
    {
        m_backend.setFault(u"GET"_s, kFolders, Fault::json(500, QJsonObject { { u"message"_s, u"Dossiers indisponibles"_s } }));
        TaxPageFixture f(m_backend, prefsPath());
        QSignalSpy folders(f.state.get(), &TaxEstimationPageState::foldersLoaded);
        f.state->componentComplete();
        // foldersLoaded is emitted after a failed load too, so the same spy serves for the failure
        // and for the retry.
        QVERIFY(folders.wait(10000));
        QCOMPARE(f.state->foldersError(), u"Dossiers indisponibles"_s);
        m_backend.clearFaults();
        f.state->retryFolders();
        QVERIFY(f.state->foldersLoading());
        QVERIFY(folders.wait(10000));
        QVERIFY(!f.state->hasFoldersError());
        QCOMPARE(f.state->folders().size(), 3);
    }

    void foldersLastLoadWins()
    {
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QTRY_VERIFY_WITH_TIMEOUT(!f.state->foldersLoading(), 10000);
        // The first reload answers late with the folders of its moment; the second, sent after a deletion, answers
        // at once. The late answer must not bring the deleted folder back.
        Fault late = Fault::late(400);
        // Only one answer is delayed; the second reload gets a normal one and overtakes it.
        late.times = 1;
        m_backend.setFault(u"GET"_s, kFolders, late);
        QSignalSpy folders(f.state.get(), &TaxEstimationPageState::foldersLoaded);
        f.state->loadFolders();
        // Two requests are the fixture's own first load and the reload just sent. The folder may
        // be removed only once that reload has reached the backend, otherwise its answer would not
        // hold the old three folders.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kFolders).size(), 2, 10000);
        // Folder 3 is not put back afterwards. The tests that expect three folders are declared
        // above this one and so run before it.
        m_backend.data().remove(u"tax_income_categories"_s, 3);
        f.state->loadFolders();
        // The overtaken load emits foldersLoaded as well. Waiting for both signals makes sure the
        // late answer has come in before the folders are counted.
        QTRY_COMPARE_WITH_TIMEOUT(folders.size(), 2, 10000);
        QCOMPARE(f.state->folders().size(), 2);
    }

    // An empty status and year 0 mean no filter. With eight seeded rows, 2025 belongs to ids 1 and
    // 8; adding "active" drops 8, which is archived, and leaves 1. "2023" finds id 3 by its year,
    // since that row has no reference, and "est-00" skips ids 3 and 6 for the same lack.
    void filters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("year");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("spaces only match all") << u"   "_s << QString() << 0 << QList<qint64> { 8, 7, 6, 5, 4, 3, 2, 1 };
        QTest::newRow("by year without reference") << u"2023"_s << QString() << 0 << QList<qint64> { 3 };
        QTest::newRow("by notes, any case") << u" studio "_s << QString() << 0 << QList<qint64> { 5 };
        QTest::newRow("by reference") << u"est-00"_s << QString() << 0 << QList<qint64> { 8, 7, 5, 4, 2, 1 };
        QTest::newRow("status") << QString() << u"archived"_s << 0 << QList<qint64> { 8, 4 };
        QTest::newRow("year filter") << QString() << QString() << 2025 << QList<qint64> { 8, 1 };
        QTest::newRow("all three") << u"est"_s << u"active"_s << 2025 << QList<qint64> { 1 };
    }
    void filters()
    {
        QFETCH(QString, search);
        QFETCH(QString, status);
        QFETCH(int, year);
        QFETCH(QList<qint64>, ids);
        seed(m_backend, 8);
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Eight rows fit on one page, so the state must be on page 1 once the filters are set.
        f.state->setPage(2);
        f.state->setSearch(search);
        f.state->setStatusFilter(status);
        f.state->setYearFilter(year);
        QCOMPARE(f.filteredIds(), ids);
        QCOMPARE(f.state->page(), 1);
    }

    // Four seeded rows have the years 2025 down to 2022, so ascending years give ids 4 to 1. Id 3
    // has no reference and sorts ahead of EST-001. The seed sets no created_at, and the expected
    // order is then that of the ids.
    void sortKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("created_at descending") << u"created_at"_s << false << QList<qint64> { 4, 3, 2, 1 };
        QTest::newRow("year ascending") << u"year"_s << true << QList<qint64> { 4, 3, 2, 1 };
        QTest::newRow("status ascending, by key") << u"status"_s << true << QList<qint64> { 4 };
        QTest::newRow("reference, missing first") << u"reference"_s << true << QList<qint64> { 3, 1, 2, 4 };
        QTest::newRow("unknown key is the id") << u"whatever"_s << true << QList<qint64> { 1, 2, 3, 4 };
    }
    void sortKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, ascending);
        QFETCH(QList<qint64>, ids);
        seed(m_backend, 4);
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->setSort(key, ascending);
        const QList<qint64> got = f.filteredIds();
        // Ids 1 to 3 are all active and their order among themselves is not promised, so only the
        // archived row's place at the end is checked. The ids column is not compared for this key.
        if (key == "status"_L1)
            QCOMPARE(got.last(), 4); // "active" before "archived"; no second key among the active ones
        else
            QCOMPARE(got, ids);
    }

    // A page holds 25 rows: the 25th still fits and hides the pagination, while the 26th opens a
    // second page with one row.
    void paging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("pagination");
        QTest::newRow("25 rows") << 25 << false;
        QTest::newRow("26 rows") << 26 << true;
    }
    void paging()
    {
        QFETCH(int, count);
        QFETCH(bool, pagination);
        seed(m_backend, count);
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->showPagination(), pagination);
        QCOMPARE(f.state->pageRows().size(), 25);
        if (pagination) {
            f.state->setPage(2);
            QCOMPARE(f.state->pageRows().size(), 1);
        }
    }

    void pageKeptInRangeAfterADeletion()
    {
        seed(m_backend, 26);
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->setPage(2);
        QCOMPARE(f.state->pageRows().size(), 1);
        // Removed behind the state's back, so page 2 stays on show until the reload. The 25 rows
        // left then fill a single page, and the state must move back to page 1.
        m_backend.data().remove(u"tax_estimations"_s, 26);
        QVERIFY(f.reload());
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->pageRows().size(), 25);
        QVERIFY(!f.state->showPagination());
    }

    void kpis()
    {
        // The figures concern the current year, so these rows take their year from the clock
        // instead of from seed(), whose years are fixed.
        const QDate today = QDate::currentDate();
        DemoData& data = m_backend.data();
        for (const QJsonValue& v : data.list(u"tax_estimations"_s))
            data.remove(u"tax_estimations"_s, v.toObject().value(u"id"_s).toInteger());
        TaxPageFixture empty(m_backend, prefsPath());
        QVERIFY(empty.start());
        QCOMPARE(empty.state->kpis().value(u"estimatedTax"_s).toDouble(), 0.0);
        QCOMPARE(empty.state->kpis().value(u"paidCount"_s).toInt(), 0);
        // Two active estimations of this year: the first in the backend's order gives the figures.
        const QString lastQuarter = QDate(today.year(), 1, 1).addDays(-1).toString(Qt::ISODate);
        data.insert(u"tax_estimations"_s,
            QJsonObject { { u"id"_s, 10 }, { u"user_id"_s, 1 }, { u"year"_s, today.year() }, { u"status"_s, u"active"_s }, { u"business_revenue"_s, 60000.0 },
                { u"advance_payments"_s,
                    QJsonArray {
                        QJsonObject { { u"quarter"_s, 1 }, { u"due_date"_s, lastQuarter }, { u"amount"_s, 900.0 }, { u"status"_s, u"pending"_s } } } } });
        // A different revenue from id 10, so that the figures of the two rows can be told apart.
        data.insert(u"tax_estimations"_s,
            QJsonObject {
                { u"id"_s, 11 }, { u"user_id"_s, 1 }, { u"year"_s, today.year() }, { u"status"_s, u"active"_s }, { u"business_revenue"_s, 20000.0 } });
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The page lists the highest id first, giving 11 then 10, so the backend's first row is
        // the last one here.
        const QList<TaxEstimation> listed = f.state->filtered();
        const TaxEstimation first = f.state->row(listed.last()); // id 10, listed first by the backend
        QVariantMap k = f.state->kpis();
        QCOMPARE(k.value(u"estimatedTax"_s).toDouble(), first.estimatedTax);
        QCOMPARE(k.value(u"overdueCount"_s).toInt(), 1);
        // The filters do not move the figures.
        f.state->setSearch(u"nothing"_s);
        QCOMPARE(f.state->kpis().value(u"estimatedTax"_s).toDouble(), first.estimatedTax);
    }

    void detailAfterANewerLoadIsDropped()
    {
        seed(m_backend, 2);
        // Delays only the first request for detail 2, the one sent by the first load.
        Fault late = Fault::late(500);
        late.times = 1;
        m_backend.setFault(u"GET"_s, kList + u"/2"_s, late);
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The fault may be replaced only after the first request has reached the backend;
        // otherwise that request could receive the 500 meant for the second load.
        QTRY_VERIFY_WITH_TIMEOUT(!m_backend.requestsTo(u"GET"_s, kList + u"/2"_s).isEmpty(), 10000);
        // The second load's request for detail 2 fails, so a detail 2 in the state could only come
        // from the first load's delayed answer.
        m_backend.setFault(u"GET"_s, kList + u"/2"_s, Fault::json(500, QJsonObject {}));
        QVERIFY(f.reload());
        QSignalSpy arrived(f.state.get(), &ScheduleListState::detailArrived);
        QTRY_VERIFY_WITH_TIMEOUT(f.state->hasDetail(1), 10000);
        // The late answer of the first load came and went without landing.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kList + u"/2"_s).size(), 2, 10000);
        QCoreApplication::processEvents(); // the answer's continuation runs
        QVERIFY(!f.state->hasDetail(2));
    }

    void deleteDropsTheCachedDetail_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("deleted") << QByteArray() << true << u"Estimation fiscale supprimée."_s;
        QTest::newRow("refused in a 200") << QByteArray(R"({"success":false,"message":"Estimation verrouillée"})") << false << u"Estimation verrouillée"_s;
    }
    void deleteDropsTheCachedDetail()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, deleted);
        QFETCH(QString, toast);
        seed(m_backend, 3);
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The detail must be cached before the deletion, or its absence afterwards would prove
        // nothing.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->hasDetail(2), 10000);
        if (!answer.isEmpty())
            m_backend.setFault(u"DELETE"_s, kList + u"/2"_s, Fault::raw(200, answer));
        // The confirmation is answered with yes; the DELETE request is expected to follow it.
        m_dialogs.answer = true;
        // The rows are listed 3, 2, 1, so index 1 is id 2, with the year 2024. It is read now
        // because the row may be gone by the time the message is compared.
        const qint64 year = f.state->row(f.state->filtered().at(1)).year;
        QSignalSpy loaded(f.state.get(), &ScheduleListState::loaded);
        f.state->requestDelete(2);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"DELETE"_s, kList + u"/2"_s).size(), 1, 10000);
        // The confirmation names the estimation by its year, even though id 2 has a reference,
        // EST-002.
        QCOMPARE(m_dialogs.confirmMessage, u"Estimation fiscale "_s + QString::number(year));
        QTRY_COMPARE_WITH_TIMEOUT(lastToastMessage(), toast, 10000);
        if (deleted) {
            // The toast can appear before the row has left the list, hence the wait.
            QTRY_VERIFY_WITH_TIMEOUT(!f.filteredIds().contains(2), 10000);
            QVERIFY(!f.state->hasDetail(2));
        } else {
            // A refusal must leave both the row and its cached detail in place.
            QVERIFY(f.state->hasDetail(2));
            QVERIFY(f.filteredIds().contains(2));
        }
    }

    void ingestedReloads()
    {
        seed(m_backend, 2);
        TaxPageFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QTRY_VERIFY_WITH_TIMEOUT(f.state->hasDetail(1) && f.state->hasDetail(2), 10000);
        // From here on, the counts cover only what the two ingestions send.
        m_backend.clearRequests();
        IncomeDocIngestResult unknown;
        // A result left at its defaults reloads the folders alone: the cached details stay and the
        // list is not requested.
        f.state->onIngested(unknown);
        QVERIFY(f.state->hasDetail(1));
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kFolders).size(), 1, 10000);
        QVERIFY(m_backend.requestsTo(u"GET"_s, kList).isEmpty());
        IncomeDocIngestResult read;
        read.detected = true;
        // These ids name the two estimations whose cached details must be dropped.
        read.estimationIds = { 1, 2 };
        QSignalSpy loaded(f.state.get(), &ScheduleListState::loaded);
        f.state->onIngested(read);
        // The details are gone as soon as onIngested() returns, before any answer arrives. The
        // list is reloaded in the background: loading() stays false, and only the loaded signal
        // shows that it happened.
        QVERIFY(!f.state->hasDetail(1) && !f.state->hasDetail(2));
        QVERIFY(!f.state->loading());
        QVERIFY(loaded.wait(10000));
    }
};

// The test class is defined in this .cpp file, so its moc code is included below, after the full
// definition.
ORVANTIS_TEST_MAIN(TestTaxEstimationPage)
} // namespace tst_tax_estimation_page
#include "tst_tax_estimation_page.moc"
