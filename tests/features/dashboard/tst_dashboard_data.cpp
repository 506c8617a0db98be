#include "await.h"
#include "data/repositories/repositories.h"
#include "features/dashboard/dashboard_card_feeds.h"
#include "features/dashboard/dashboard_data_controller.h"
#include "features/dashboard/dashboard_list_figures.h"
#include "features/dashboard/dashboard_stat_figures.h"
#include "fixture_clock.h"
#include "last_toast.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <map>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace dashboard_data_test {

// Faults and recorded requests are looked up by full path, so the tests put this in front of the
// endpoint.
const QString kApi = u"/api/mobile"_s;

/** A data controller on the stand-in, signed in as the first demo user. */
struct DataFixture : PageFixture<DashboardController> {
    // Another name for the base's state, which is already constructed when this reference is
    // bound.
    std::unique_ptr<DashboardController>& controller = state;

    DataFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        // Has to come before the context, so that the first load already runs under a shop key.
        controller->setShopKey(1);
    }
    /** Runs the action and waits until the load it starts and its analytics have ended. */
    bool settle(const std::function<void()>& action)
    {
        // Watched from before the action, because the analytics may end before loadFinished does
        // and the signal would then be missed. The last line therefore looks at what was recorded
        // before it waits. Each of the two waits has its own limit of 8 seconds, and false means
        // that one of them ran out.
        QSignalSpy analytics(controller.get(), &DashboardController::analyticsFinished);
        if (!PageFixture::settle(&DashboardController::loadFinished, action, 8s))
            return false;
        return !analytics.isEmpty() || analytics.wait(8000);
    }
    /** Gives the context, the inputs set: the first load starts. */
    bool start()
    {
        // Setting the context is itself the action: done outside settle(), the load could end
        // before anyone listened.
        return settle([this] { controller->setContext(&context); });
    }
};

} // namespace dashboard_data_test

/** The dashboard's data controller against the stand-in: the burst of loads, 403 and 401 answers, stale answers, shop switch, actions. */
class TestDashboardData : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    // An item in no window, which only gives the toasts a host. It is detached in cleanupTestCase,
    // before it is destroyed.
    QQuickItem m_toastHost;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // Each call gives a new file, prefs1.ini, then prefs2.ini, so no test starts with the choices
    // of another. A test that needs the same file twice has to keep the returned path.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_toastHost); // the failures said in a toast
    }
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_toastHost); }
    void init()
    {
        // Without this a test could be answered from the analytics an earlier one cached, and its
        // request counts would include requests that are not its own.
        m_backend.clearFaults();
        m_backend.clearRequests();
        DashboardController::clearCaches();
    }

    void periodArithmetic_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDate>("previousStart");
        QTest::addColumn<QDate>("previousEnd");
        QTest::addColumn<QString>("groupBy");
        // The previous period has as many days as the chosen one and ends the day before it
        // starts: 1 to 31 May gives 31 March to 30 April, 31 days each.
        const QDate today(2025, 6, 1);
        QTest::newRow("default 30 days") << today.addDays(-29) << today << today.addDays(-59) << today.addDays(-30) << u"day"_s;
        QTest::newRow("single day") << today << today << today.addDays(-1) << today.addDays(-1) << u"day"_s;
        // The names of this row and the next count the distance between the dates, not the days
        // covered. 1 January to 1 March 2025 is 59 days apart and still grouped by day; one day
        // more makes 60 and switches to months. The previous period covers both ends: 60 days from
        // 2 November to 31 December.
        QTest::newRow("59 days") << QDate(2025, 1, 1) << QDate(2025, 3, 1) << QDate(2024, 11, 2) << QDate(2024, 12, 31) << u"day"_s;
        QTest::newRow("60 days") << QDate(2025, 1, 1) << QDate(2025, 3, 2) << QDate(2024, 11, 1) << QDate(2024, 12, 31) << u"month"_s;
        QTest::newRow("M-1 in June") << QDate(2025, 5, 1) << QDate(2025, 5, 31) << QDate(2025, 3, 31) << QDate(2025, 4, 30) << u"day"_s;
    }
    void periodArithmetic()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QDate, previousStart);
        QFETCH(QDate, previousEnd);
        QFETCH(QString, groupBy);
        const ZvDateRange previous = DashboardController::previousRangeOf(start, end);
        QCOMPARE(previous.first, previousStart);
        QCOMPARE(previous.last, previousEnd);
        QCOMPARE(DashboardController::groupByOf(start, end), groupBy);
        // "Tout" has no range: 1 January 2020 to today.
        QCOMPARE(DashboardController::effectiveRange({}, end).first, QDate(2020, 1, 1));
        // A range that is set keeps its own start, so the fallback applies to an empty one only.
        QCOMPARE(DashboardController::effectiveRange({ start, end }, end).first, start);
    }

    void signedAmounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("expense");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<double>("signedAmount");
        // The sign comes from the direction or the expense flag and the size from the amount,
        // whatever sign that has: -20 coming in counts as 20, and 15 going out as -15 although it
        // is not marked as an expense.
        QTest::newRow("negative income counts positive") << -20.0 << false << u"in"_s << 20.0;
        QTest::newRow("expense") << 20.0 << true << QString() << -20.0;
        QTest::newRow("money out") << 15.0 << false << u"out"_s << -15.0;
    }
    void signedAmounts()
    {
        QFETCH(double, amount);
        QFETCH(bool, expense);
        QFETCH(QString, direction);
        QFETCH(double, signedAmount);
        Transaction transaction;
        transaction.amountPaid = amount;
        transaction.isExpense = expense;
        // Left unset when the row names no direction, so that the expense row gets its sign from
        // isExpense alone.
        if (!direction.isEmpty())
            transaction.cashDirection = direction;
        QCOMPARE(dashboardSignedAmount(transaction), signedAmount);
    }

    void loadsEveryBlock()
    {
        dashboard_data_test::DataFixture f(m_backend, prefsPath());
        // Loading is already true before the context is given, so a page has no moment in which it
        // looks loaded but empty.
        QVERIFY(f.controller->loading());
        QVERIFY(f.start());
        DashboardController& c = *f.controller;
        QVERIFY(!c.loading());
        QVERIFY2(!c.hasError(), qPrintable(c.error()));
        QVERIFY(c.summary());
        QVERIFY(c.financials());
        QVERIFY(c.previousFinancials());
        QVERIFY(c.todaySales());
        QVERIFY(c.bankStatus());
        QVERIFY(c.transactionsMeta());
        QVERIFY(c.todoFeed());
        QVERIFY(c.agendaFeed());
        QVERIFY(c.vatFeed());
        QVERIFY(c.creditsFeed());
        QVERIFY(c.paymentPlansFeed());
        QVERIFY(c.fixedChargesFeed());
        QVERIFY(c.forbidden().isEmpty());
        QVERIFY(!c.analyticsLoading());
        // An upper bound only: fewer transactions in the period are fine.
        QVERIFY(c.recentTransactions().size() <= 10);

        // The period's requests: the summary as "custom", the report grouped by day, the previous 30 days by month.
        const QDate today = QDate::currentDate();
        const auto summaries = m_backend.requestsTo(u"GET"_s, dashboard_data_test::kApi + u"/dashboard"_s);
        // Paths are matched whole: the three requests to /dashboard/financials below do not count
        // here.
        QCOMPARE(summaries.size(), 1);
        QCOMPARE(summaries.first().queryValue(u"period"), u"custom"_s);
        QCOMPARE(summaries.first().queryValue(u"start_date").left(10), today.addDays(-29).toString(Qt::ISODate));
        const auto reports = m_backend.requestsTo(u"GET"_s, dashboard_data_test::kApi + u"/dashboard/financials"_s);
        QCOMPARE(reports.size(), 3);
        // The reports may be sent in any order, so each becomes a text such as "day@2025-05-03"
        // and is looked for in the list. Only the first ten characters of the start date are
        // compared, which leaves out a time of day.
        QStringList groups;
        for (const auto& request : reports)
            groups.append(request.queryValue(u"group_by") + u'@' + request.queryValue(u"start_date").left(10));
        QVERIFY2(groups.contains(u"day@"_s + today.addDays(-29).toString(Qt::ISODate)), qPrintable(groups.join(u' ')));
        QVERIFY2(groups.contains(u"month@"_s + today.addDays(-59).toString(Qt::ISODate)), qPrintable(groups.join(u' ')));
        QVERIFY2(groups.contains(u"day@"_s + today.toString(Qt::ISODate)), qPrintable(groups.join(u' ')));

        // The chart covers the 30 days of the period, and the summary's sales agree with the chart's.
        const ChartSeries series = c.chartSeries();
        // Both ends count: from 29 days ago up to today makes 30 points.
        QCOMPARE(series.count(), 30);
        const double chartSales = std::accumulate(series.ca.cbegin(), series.ca.cend(), 0.0);
        // Compared in whole cents, since adding up thirty doubles can leave a tiny difference from
        // the backend's total.
        QCOMPARE(std::round(chartSales * 100), std::round(c.financials()->stats.totalSalesTtc * 100));

        // A second load of the same period takes the analytics from the cache.
        m_backend.clearRequests();
        // The customers request belongs to the analytics, so none of them in the second load means
        // that the cache answered.
        QVERIFY(f.settle([&] { c.load(); }));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, dashboard_data_test::kApi + u"/customers"_s).size(), 0);
    }

    void forbiddenBlocks()
    {
        dashboard_data_test::DataFixture f(m_backend, prefsPath());
        const QString agenda = dashboard_data_test::kApi + u"/agenda/events"_s;
        // Set before the start, so the very first answer for the agenda is the refusal and no
        // earlier feed can hide it.
        m_backend.setFault(u"GET"_s, agenda, Fault::json(403, QJsonObject { { u"message"_s, u"Accès refusé"_s } }));
        QVERIFY(f.start());
        QVERIFY(f.controller->isForbidden(u"agenda"_s));
        QVERIFY(!f.controller->agendaFeed());
        // A 500 leaves the set as it was.
        m_backend.setFault(u"GET"_s, agenda, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        QVERIFY(f.settle([&] { f.controller->load(); }));
        // Still forbidden after a 500: a server error says nothing about the user's rights, so
        // only a successful answer may lift the mark.
        QVERIFY(f.controller->isForbidden(u"agenda"_s));
        // A successful answer removes it.
        m_backend.clearFaults();
        QVERIFY(f.settle([&] { f.controller->load(); }));
        QVERIFY(!f.controller->isForbidden(u"agenda"_s));
        QVERIFY(f.controller->agendaFeed());
    }

    void failedSummary()
    {
        dashboard_data_test::DataFixture f(m_backend, prefsPath());
        const QString path = dashboard_data_test::kApi + u"/dashboard"_s;
        m_backend.setFault(u"GET"_s, path, Fault::json(500, QJsonObject { { u"message"_s, u"Le serveur est indisponible."_s } }));
        // The load counts as finished although its main request failed. The message in the
        // answer's body becomes the error text.
        QVERIFY(f.start());
        QCOMPARE(f.controller->error(), u"Le serveur est indisponible."_s);
        QVERIFY(!f.controller->hasSummary());
        QVERIFY(f.controller->financials()); // the other blocks load anyway
        // A body that cannot be read is an error too, and the next load clears it.
        m_backend.setFault(u"GET"_s, path, Fault::raw(200, "{not json"));
        // The status is 200 here, so the error can only come from reading the body.
        QVERIFY(f.settle([&] { f.controller->load(); }));
        QVERIFY(f.controller->hasError());
        m_backend.clearFaults();
        QVERIFY(f.settle([&] { f.controller->load(); }));
        QVERIFY(!f.controller->hasError());
        QVERIFY(f.controller->hasSummary());
        // A later failure keeps the summary on screen.
        m_backend.setFault(u"GET"_s, path, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        QVERIFY(f.settle([&] { f.controller->load(); }));
        QVERIFY(f.controller->hasError());
        // Error and summary are both set now, unlike after the failed first load, which had no
        // summary to keep.
        QVERIFY(f.controller->hasSummary());
    }

    /** A load for another period whose call fails shows nothing of the earlier period as current. */
    void newPeriodFailureShowsNoEarlierValues_data()
    {
        // One row for each kind of block that depends on the period; the path also selects the
        // checks to run further down.
        QTest::addColumn<QString>("path");
        QTest::addColumn<Fault>("fault");
        const Fault serverError = Fault::json(500, QJsonObject { { u"message"_s, u"Le serveur est indisponible."_s } });
        QTest::newRow("summary") << u"/dashboard"_s << serverError;
        QTest::newRow("financial reports") << u"/dashboard/financials"_s << serverError;
        QTest::newRow("transactions") << u"/transactions"_s << Fault::drop();
    }
    void newPeriodFailureShowsNoEarlierValues()
    {
        QFETCH(QString, path);
        QFETCH(Fault, fault);
        dashboard_data_test::DataFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        DashboardController& c = *f.controller;
        // All of these must be filled by the first load, or finding them empty later would not
        // show that the change of period cleared them.
        QVERIFY(c.hasSummary() && c.financials() && c.previousFinancials() && c.transactionsTotal());
        QVERIFY(!c.recentTransactions().isEmpty());
        // Set only now: the first load had to succeed, and from here on this one call fails.
        m_backend.setFault(u"GET"_s, dashboard_data_test::kApi + path, fault);
        // Counts the toasts from this point on, so earlier ones do not matter.
        const ToastsSince toasts;
        // The month the stand-in's documents were written in: it holds sales and payments, whatever the clock's day.
        const QDate written = FixtureClock::writtenOn();
        // The first of the month; adding a month and taking off a day gives its last day, as 1
        // February becomes 1 March and then 28 February in a common year.
        const QDate month(written.year(), written.month(), 1);
        // With the range already shown, the load below would be a reload, which is allowed to keep
        // its values, and the test would check the wrong rule.
        QVERIFY(month != c.rangeStart() || month.addMonths(1).addDays(-1) != c.rangeEnd()); // not the first load's last 30 days
        QVERIFY(f.settle([&] { c.setRange({ month, month.addMonths(1).addDays(-1) }, ZvDatePreset::Custom); }));
        if (path == u"/dashboard"_s) {
            // No summary of the period: the page's error panel, never the earlier period's figures.
            QVERIFY(!c.hasSummary());
            QCOMPARE(c.error(), u"Le serveur est indisponible."_s);
        } else if (path == u"/dashboard/financials"_s) {
            QVERIFY(c.hasSummary());
            QVERIFY(!c.financials());
            QVERIFY(!c.previousFinancials()); // the profit's comparison is not read ("—"), not the earlier one
            QVERIFY(!c.todaySales());
            // Without the financial report the chart falls back on the summary's own charts. The
            // expected count is built from them for the new range, so points of the earlier period
            // would show as a difference.
            QCOMPARE(c.chartSeries().count(), ChartSeries::build(c.summary()->charts, u"day"_s, c.rangeStart(), c.rangeEnd(), u"fr_BE"_s).count());
        } else {
            QVERIFY(c.recentTransactions().isEmpty());
            QVERIFY(!c.transactionsTotal());
        }
        QCOMPARE(toasts.count(), 0); // said in place
        // A reload of the same period keeps what it shows and says that it failed.
        m_backend.clearFaults();
        // A good load of the new period first: the failing reload after it needs something to
        // keep.
        QVERIFY(f.settle([&] { c.load(); }));
        m_backend.setFault(u"GET"_s, dashboard_data_test::kApi + path, fault);
        const ToastsSince reloaded;
        QVERIFY(f.settle([&] { c.load(); }));
        QVERIFY(c.hasSummary());
        if (path == u"/dashboard"_s) {
            QVERIFY(c.hasError());
            // The old figures stay on screen, so the failure has to be told separately: one toast,
            // with the same text as the controller's error.
            QCOMPARE(reloaded.count(), 1);
            QCOMPARE(reloaded.last().message, c.error());
        } else if (path == u"/dashboard/financials"_s) {
            QVERIFY(c.financials() && c.previousFinancials());
        } else {
            QVERIFY(!c.recentTransactions().isEmpty());
        }
    }

    /** A card's block whose request failed is told apart from an empty one; the next answer clears it. */
    void failedBlocks_data()
    {
        // The failures differ on purpose: an answer cut off in the middle of its JSON despite
        // status 200, a server error and a dropped request must all end as a failed block.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("unpaid invoices, cut-off answer")
            << u"/dashboard/unpaid-invoices"_s << u"unpaid"_s << Fault::raw(200, "{\"success\":true,\"data\":[{\"id\":1");
        QTest::newRow("agenda, 500") << u"/agenda/events"_s << u"agenda"_s << Fault::json(500, QJsonObject {});
        QTest::newRow("to-do, dropped") << u"/todo-tasks"_s << u"todo"_s << Fault::drop();
        QTest::newRow("fixed charges, 500") << u"/fixed-charges"_s << u"fixed-charges"_s << Fault::json(500, QJsonObject {});
    }
    void failedBlocks()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(Fault, fault);
        dashboard_data_test::DataFixture f(m_backend, prefsPath());
        m_backend.setFault(u"GET"_s, dashboard_data_test::kApi + path, fault);
        QVERIFY(f.start());
        // Compares the whole list, so a failure that marks a second block as failed is caught too.
        QCOMPARE(f.controller->failedList(), QStringList { key });
        // Failed and forbidden are separate states: only the 403 of forbiddenBlocks leads to the
        // latter.
        QVERIFY(!f.controller->isForbidden(key));
        m_backend.clearFaults();
        QVERIFY(f.settle([&] { f.controller->load(); }));
        QVERIFY(f.controller->failedList().isEmpty());
    }

    void newerPeriodWins()
    {
        dashboard_data_test::DataFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QDate today = QDate::currentDate();
        // The first change's summary answers late; the second change's answers first.
        Fault slow = Fault::delay(1200);
        // Only the next summary request is held back for 1200 ms. The request of the second change
        // finds the delay used up and is answered at once, which turns the order of the answers
        // round.
        slow.times = 1;
        m_backend.setFault(u"GET"_s, dashboard_data_test::kApi + u"/dashboard"_s, slow);
        QSignalSpy loads(f.controller.get(), &DashboardController::loadFinished);
        f.controller->setRange({ today.addDays(-6), today }, ZvDatePreset::Last7);
        // Read directly after each change, before the event loop runs again: every load has its
        // own number, and loadFinished carries it as its first argument.
        const int first = f.controller->generation();
        f.controller->setRange({ today, today }, ZvDatePreset::Today);
        const int second = f.controller->generation();
        // The overtaken load reports its end as well, so two signals are awaited, not one.
        QTRY_VERIFY_WITH_TIMEOUT(loads.size() >= 2, 8000);
        QCOMPARE(loads.at(0).at(0).toInt(), second); // the fast one ends first…
        QVERIFY(!f.controller->loading());
        QCOMPARE(loads.at(1).at(0).toInt(), first); // …the slow one later, and stores nothing
        QVERIFY(!f.controller->loading());
        // The late answer was for a range starting six days earlier. Had it been stored, the start
        // would not be today and the chart would not have a single point.
        QCOMPARE(f.controller->summary()->stats.start.value_or(QDateTime()).date(), today);
        QCOMPARE(f.controller->rangeStart(), today);
        QCOMPARE(f.controller->chartSeries().count(), 1);
    }

    void unauthorizedExpiresSession()
    {
        dashboard_data_test::DataFixture f(m_backend, prefsPath());
        QVERIFY(f.session.property("signedIn").toBool());
        // One 401 from a secondary block is enough to end the session, even though the other
        // requests succeed.
        m_backend.setFault(u"GET"_s, dashboard_data_test::kApi + u"/bank-sync/status"_s, Fault::unauthorized());
        QVERIFY(f.start());
        // Polled, because the session may change only after the load has ended.
        QTRY_VERIFY(!f.session.property("signedIn").toBool());
    }

    /** The shell builds the page anew for another shop: a change of key starts no load of its own, and the next load
     *  is not answered from the previous shop's caches. */
    void shopKeyChangeOnlyRescopes()
    {
        dashboard_data_test::DataFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.controller->hasSummary());
        m_backend.clearRequests();
        f.controller->setShopKey(2);
        // Checked right after the change, before any reload is asked for: the new key alone must
        // not have started one.
        QVERIFY(!f.controller->loading());
        QVERIFY(f.settle([&] { f.controller->reload(); }));
        QVERIFY(f.controller->hasSummary());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, dashboard_data_test::kApi + u"/dashboard"_s).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, dashboard_data_test::kApi + u"/todo-tasks"_s).size(), 1);
        // With an unchanged key this count would be 0, as the second load in loadsEveryBlock
        // shows. The one request here means that the analytics cached for shop 1 were not used for
        // shop 2.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, dashboard_data_test::kApi + u"/customers"_s).size(), 1);
    }

    void actions()
    {
        dashboard_data_test::DataFixture f(m_backend, prefsPath());
        // Without a loaded feed a completed task only notifies.
        QSignalSpy changes(f.controller.get(), &DashboardController::changed);
        QVERIFY(f.start());
        // A copy, because completing the task changes the feed the controller holds and the
        // earlier figures are needed for comparison.
        const TodoFeed before = *f.controller->todoFeed();
        QVERIFY(!before.tasks.isEmpty());
        const qint64 taskId = before.tasks.first().id;
        QVERIFY(await(f.controller->completeTask(taskId)));
        const TodoFeed& after = *f.controller->todoFeed();
        QVERIFY(std::none_of(after.tasks.cbegin(), after.tasks.cend(), [taskId](const TodoTask& t) { return t.id == taskId; }));
        // The open count goes down by one but not below 0, so a feed that says 0 while it still
        // lists a task stays at 0.
        QCOMPARE(after.pending, std::max<qint64>(0, before.pending - 1));
        QCOMPARE(after.completed, before.completed + 1);

        const AgendaFeed agenda = *f.controller->agendaFeed();
        QVERIFY(!agenda.events.isEmpty());
        const qint64 eventId = agenda.events.first().id;
        QVERIFY(await(f.controller->deleteEvent(eventId)));
        QCOMPARE(f.controller->agendaFeed()->total, std::max<qint64>(0, agenda.total - 1));
        // The same event can be in the full list, in today's and among the upcoming ones; leaving
        // it in one of them would keep it on a card.
        for (const auto* list : { &f.controller->agendaFeed()->events, &f.controller->agendaFeed()->today, &f.controller->agendaFeed()->upcoming })
            QVERIFY(std::none_of(list->cbegin(), list->cend(), [eventId](const AgendaEvent& e) { return e.id == eventId; }));

        // A refused delete keeps the event and answers false.
        const qint64 other = f.controller->agendaFeed()->events.isEmpty() ? 999 : f.controller->agendaFeed()->events.first().id;
        m_backend.setFault(u"DELETE"_s, dashboard_data_test::kApi + u"/agenda/events/"_s + QString::number(other), Fault::json(500, QJsonObject {}));
        const qint64 total = f.controller->agendaFeed()->total;
        QVERIFY(!await(f.controller->deleteEvent(other)));
        // The total is only lowered after the backend has agreed, so a refusal needs nothing to be
        // put back.
        QCOMPARE(f.controller->agendaFeed()->total, total);
    }

    void chartTypeIsKept()
    {
        // Asked for once and used twice: a second call would name another file and the choice
        // could not be found again.
        const QString path = prefsPath();
        {
            // The block destroys the first controller and its context before the second fixture
            // opens the same file.
            dashboard_data_test::DataFixture f(m_backend, path);
            QVERIFY(f.start());
            QCOMPARE(f.controller->chartType(), u"bar"_s);
            f.controller->setChartType(u"area"_s);
            f.controller->setChartTab(1);
            f.controller->setDistributionType(u"products"_s);
        }
        dashboard_data_test::DataFixture again(m_backend, path);
        QVERIFY(again.start());
        QCOMPARE(again.controller->chartType(), u"area"_s);
        // Only the chart type is remembered: the tab chosen as 1 is back at 0, and the
        // distribution is back at categories.
        QCOMPARE(again.controller->chartTab(), 0);
        QCOMPARE(again.controller->distributionType(), u"categories"_s);
    }

    // Each change tells the signals of its own properties only, and the cards' figures follow only the blocks they
    // are made of: a chart choice disturbs no card, a completed task only the feeds, a language change everything.
    void notificationsByBlock_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected"); // empty: every property's signal
        QTest::addColumn<bool>("statsTold");
        QTest::addColumn<bool>("feedsTold");
        QTest::addColumn<bool>("listsTold");
        // The three flags stand for the stat, feed and list figures. A chart choice reaches none
        // of them, and a changed task or event only the feeds.
        QTest::newRow("chart tab") << u"tab"_s << QStringList { u"chartTabChanged"_s } << false << false << false;
        QTest::newRow("chart type") << u"type"_s << QStringList { u"chartTypeChanged"_s } << false << false << false;
        QTest::newRow("distribution") << u"distribution"_s << QStringList { u"distributionTypeChanged"_s } << false << false << false;
        QTest::newRow("task completed") << u"task"_s << QStringList { u"todoFeedChanged"_s } << false << true << false;
        QTest::newRow("event deleted") << u"event"_s << QStringList { u"agendaFeedChanged"_s } << false << true << false;
        QTest::newRow("language") << u"language"_s << QStringList {} << true << true << true;
    }
    void notificationsByBlock()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        dashboard_data_test::DataFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        DashboardController& c = *f.controller;
        // Connected after the load and before the spies are made, so neither the load nor the
        // connecting counts as a notification.
        DashboardStatFigures stats;
        stats.setController(&c);
        DashboardCardFeeds feeds;
        feeds.setController(&c);
        DashboardListFigures lists;
        lists.setController(&c);

        // One spy per notify signal of the controller's own properties.
        std::map<QString, std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject* meta = c.metaObject();
        // Starts at the class's own properties and leaves out inherited ones such as objectName.
        // Properties may share a notify signal, so each signal name gets one spy; inputsChanged is
        // not watched, and a test here would not notice it.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaMethod notifier = meta->property(i).notifySignal();
            const QString name = QString::fromLatin1(notifier.name());
            if (notifier.isValid() && name != "inputsChanged"_L1 && !spies.contains(name))
                spies.emplace(name, std::make_unique<QSignalSpy>(&c, notifier));
        }
        // An empty list in the row stands for all watched signals, so a property added later is
        // covered by the language case without a change here.
        if (expected.isEmpty()) {
            for (const auto& [name, spy] : spies)
                expected.append(name);
        }
        QSignalSpy statsChanged(&stats, &DashboardStatFigures::changed);
        QSignalSpy feedsChanged(&feeds, &DashboardCardFeeds::changed);
        QSignalSpy listsChanged(&lists, &DashboardListFigures::changed);

        if (action == "tab"_L1)
            c.setChartTab(1);
        else if (action == "type"_L1)
            c.setChartType(u"line"_s);
        else if (action == "distribution"_L1)
            c.setDistributionType(u"products"_s);
        else if (action == "task"_L1)
            QVERIFY(await(c.completeTask(c.todoFeed()->tasks.first().id)));
        else if (action == "event"_L1)
            QVERIFY(await(c.deleteEvent(c.agendaFeed()->events.first().id)));
        else
            await(f.context.i18n().setLanguage(u"nl"_s));

        // The map hands out its names in sorted order, so sorting the expected ones is enough to
        // compare the lists.
        QStringList fired;
        for (const auto& [name, spy] : spies) {
            if (!spy->isEmpty())
                fired.append(name);
        }
        expected.sort();
        // Equality catches both directions: a signal that is missing and one that fired without
        // need.
        QCOMPARE(fired, expected);
        QFETCH(bool, statsTold);
        QFETCH(bool, feedsTold);
        QFETCH(bool, listsTold);
        // Only whether the figures were told matters here, not how often.
        QCOMPARE(!statsChanged.isEmpty(), statsTold);
        QCOMPARE(!feedsChanged.isEmpty(), feedsTold);
        QCOMPARE(!listsChanged.isEmpty(), listsTold);
    }
};

ORVANTIS_TEST_MAIN(TestDashboardData)
#include "tst_dashboard_data.moc"
