/*
 * Feeds hand-made tasks, events, VAT periods, credits and payment plans to the dashboard's card
 * logic and compares the lists, sums, texts and colours that come out. Most input is either built
 * by the small helpers in DashboardCardsTest or parsed from JSON through the types' own fromJson,
 * so the reading of loose JSON values is tested along with the arithmetic. Dates are set against
 * one fixed day, 10 March 2026, which is passed in wherever the result depends on today. Two slots
 * go through a DashboardCardFeeds object instead, to check its task completion and its day
 * selection.
 */
#include "features/dashboard/dashboard_card_feeds.h"
#include "features/dashboard/dashboard_card_financing.h"
#include "features/dashboard/today_tasks_data.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace DashboardCardsTest {

// Local midnight of the day that the expected lists take as today. Moving it changes which tasks
// are overdue, which events are listed and which credit is late.
const QDateTime today(QDate(2026, 3, 10), QTime(0, 0));

// Text that doesn't parse, or isn't a JSON object, gives an empty object and no error, so a typo
// in a literal shows up as missing values in the comparison.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Without a due date or sort order the fields stay unset, which the tests need: unset is a case of
// its own, not the same input as today or 0.
TodoTask task(qint64 id, const std::optional<QDate>& due, std::optional<qint64> sortOrder = std::nullopt, bool done = false)
{
    TodoTask t;
    t.id = id;
    t.title = u"T"_s + QString::number(id);
    if (due)
        t.dueDate = QDateTime(*due, QTime(0, 0));
    t.sortOrder = sortOrder;
    if (done)
        t.completedAt = today;
    return t;
}

// Times are handed over in UTC while at() builds local ones, so the stored date can differ from
// the day named in the call: at UTC+1, at(11, 0) is stored as 23:00 on 10 March.
AgendaEvent makeEvent(qint64 id, const std::optional<QDateTime>& start, const std::optional<QDateTime>& end = std::nullopt)
{
    AgendaEvent e;
    e.id = id;
    e.title = u"E"_s + QString::number(id);
    if (start)
        e.startAt = start->toUTC();
    if (end)
        e.endAt = end->toUTC();
    return e;
}

// Keeps the order of the list, so comparing the ids checks sorting as well as selection.
QList<qint64> taskIds(const TodayTasksData& data)
{
    QList<qint64> ids;
    for (const auto& t : data.tasks)
        ids.append(t.id);
    return ids;
}

QList<qint64> eventIds(const QList<AgendaEvent>& events)
{
    QList<qint64> ids;
    for (const auto& e : events)
        ids.append(e.id);
    return ids;
}

// A local time in March 2026; day is the day of the month, so 1 to 31 gives a valid date.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

} // namespace DashboardCardsTest

namespace dct = DashboardCardsTest;

/** What the dashboard's cards compute from the controller's feeds: today's lists, VAT rows, monthly expenses, agenda lists. */
class TestDashboardCards : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hexColor_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<bool>("valid");
        // Qt Test checks each streamed value against its column's type, hence the u suffix on the
        // numbers and the spelled-out std::optional<QString> in the rows.
        QTest::addColumn<uint>("argb");
        // Three digits are doubled one by one and made opaque: a, b, c become AA, BB, CC behind an
        // alpha of FF.
        QTest::newRow("short") << std::optional<QString>(u"#abc"_s) << true << 0xFFAABBCCu;
        QTest::newRow("six, no hash") << std::optional<QString>(u"10B981"_s) << true << 0xFF10B981u;
        // With eight digits the first pair is the alpha, so 80FF0000 is half-transparent red.
        QTest::newRow("eight, alpha first") << std::optional<QString>(u"80FF0000"_s) << true << 0x80FF0000u;
        QTest::newRow("padded") << std::optional<QString>(u"  #6366F1 "_s) << true << 0xFF6366F1u;
        QTest::newRow("five digits") << std::optional<QString>(u"#12345"_s) << false << 0u;
        QTest::newRow("not hex") << std::optional<QString>(u"zzzzzz"_s) << false << 0u;
        QTest::newRow("hash alone") << std::optional<QString>(u"#"_s) << false << 0u;
        QTest::newRow("none") << std::optional<QString>() << false << 0u;
    }
    void hexColor()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(bool, valid);
        QFETCH(uint, argb);
        const auto colour = dashboardHexColor(text);
        QCOMPARE(colour.has_value(), valid);
        // Read only when a colour is there, as an empty optional has no value to compare. rgba()
        // keeps the alpha that the eight-digit row needs.
        if (valid)
            QCOMPARE(colour->rgba(), argb);
    }

    void todayTasks()
    {
        TodoFeed feed;
        feed.tasks = {
            dct::task(1, QDate(2026, 3, 11)), // tomorrow: not listed
            dct::task(2, dct::today.date(), 3), dct::task(3, std::nullopt), dct::task(4, QDate(2026, 3, 9)), // overdue
            dct::task(5, dct::today.date()), // no sort order counts as 0
            dct::task(6, QDate(2026, 3, 1), std::nullopt, true), // completed
        };
        const auto data = TodayTasksData::of(feed, std::nullopt, std::nullopt, dct::today);
        // Task 4 leads because it is overdue. Tasks 3 and 5 follow with an order of 0, task 2 with
        // its 3. Task 3 shows that a missing due date counts as listed today, and task 6 that a
        // completed task is dropped even when its date has passed.
        QCOMPARE(dct::taskIds(data), (QList<qint64> { 4, 3, 5, 2 }));
    }

    void todayListsAreCutToFive()
    {
        TodoFeed feed;
        for (int i = 1; i <= 7; ++i)
            feed.tasks.append(dct::task(i, dct::today.date(), i));
        const auto data = TodayTasksData::of(feed, std::nullopt, std::nullopt, dct::today);
        QCOMPARE(data.tasks.size(), 5);
        // The lowest sort orders survive the cut, so task 5 closes the list and tasks 6 and 7 are
        // gone.
        QCOMPARE(data.tasks.last().id, 5);
        QVERIFY(TodayTasksData::of(std::nullopt, std::nullopt, std::nullopt, dct::today).isEmpty());
    }

    void todayEvents()
    {
        AgendaFeed feed;
        feed.events = {
            dct::makeEvent(1, dct::at(10, 15)),
            dct::makeEvent(2, dct::at(9, 22), dct::at(10, 1)), // overnight into today
            dct::makeEvent(3, dct::at(11, 0)), // tomorrow midnight
            dct::makeEvent(4, std::nullopt),
            dct::makeEvent(5, dct::at(9, 10), dct::at(9, 11)), // yesterday
            dct::makeEvent(6, dct::at(10, 8), dct::at(10, 9)),
        };
        const auto data = TodayTasksData::of(std::nullopt, feed, std::nullopt, dct::today);
        // An event belongs to today when its time span touches the day, and the order is by start:
        // 22:00 the evening before, then 08:00, then 15:00. Midnight of the 11th is already
        // outside, and an event without a start is left out.
        QCOMPARE(dct::eventIds(data.events), (QList<qint64> { 2, 6, 1 }));
    }

    // An empty kind means that the declaration gives no row at all; message and badge are then not
    // compared.
    void vatItem_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("badge");
        // Sixteen days ahead is too early for a row, while the row with 4 days left gets one.
        QTest::newRow("16 days left") << QByteArray("{\"token\":\"t\",\"days_until_deadline\":16,\"net_amount\":10}") << QString() << QString() << QString();
        QTest::newRow("no days") << QByteArray("{\"token\":\"t\",\"net_amount\":10}") << QString() << QString() << QString();
        QTest::newRow("paid") << QByteArray("{\"token\":\"t\",\"days_until_deadline\":2,\"paid\":true,\"net_amount\":10}") << QString() << QString()
                              << QString();
        // Submitted and with nothing to pay, the period needs no more action. The same zero amount
        // unsubmitted still gives a row, because the submission itself is due.
        QTest::newRow("submitted, nothing due") << QByteArray("{\"token\":\"t\",\"days_until_deadline\":2,\"submitted\":true,\"net_amount\":0}") << QString()
                                                << QString() << QString();
        QTest::newRow("unsubmitted, zero") << QByteArray("{\"token\":\"t\",\"days_until_deadline\":4,\"net_amount\":0,\"deadline_date\":\"2026-03-14\"}")
                                           << u"upcoming"_s << u"Soumission de 0,00 € à effectuer pour le 14/03/2026"_s << u"Dans 4 jours"_s;
        // Both minus signs vanish from the text: -3 days reads as 3 days late, and -1250.5 is
        // shown as a plain amount.
        QTest::newRow("three days late") << QByteArray("{\"token\":\"t\",\"days_until_deadline\":-3,\"net_amount\":-1250.5,\"deadline_date\":\"2026-03-07\"}")
                                         << u"overdue"_s << u"Soumission en retard de 3 jours · 1 250,50 € dû depuis le 07/03/2026"_s
                                         << u"Soumission en retard"_s;
        // Once submitted, what remains is the payment, so the message and badge speak of paying
        // instead of submitting.
        QTest::newRow("last day, submitted") << QByteArray("{\"token\":\"t\",\"days_until_deadline\":0,\"submitted\":true,\"net_amount\":80}") << u"today"_s
                                             << u"Dernier jour · Paiement de 80,00 € aujourd'hui"_s << u"À payer aujourd'hui"_s;
    }
    void vatItem()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, badge);
        const auto item = TodayTasksData::vatItem(VatDeclaration::fromJson(QJsonDocument::fromJson(declaration).object()));
        QCOMPARE(item.has_value(), !kind.isEmpty());
        // Ends the rows that expect nothing before item is dereferenced.
        if (!item)
            return;
        QCOMPARE(item->kind, kind);
        QCOMPARE(item->message, message);
        QCOMPARE(item->badge, badge);
    }

    void vatItemsSortedAndFranchise()
    {
        VatDeclarationsFeed feed;
        // Added out of order, so the checks on the first and last row prove the sort: 5, -2, 0
        // becomes -2, 0, 5.
        for (int days : { 5, -2, 0 }) {
            VatDeclaration d;
            d.token = QString::number(days);
            d.daysUntilDeadline = days;
            // An amount to pay on an unsubmitted period makes sure that each of the three gives a
            // row.
            d.netAmount = 10;
            feed.periods.append(d);
        }
        const auto data = TodayTasksData::of(std::nullopt, std::nullopt, feed, dct::today);
        QCOMPARE(data.vatItems.size(), 3);
        QCOMPARE(data.vatItems.at(0).days, -2);
        QCOMPARE(data.vatItems.at(2).days, 5);
        // The same three periods now give none, so this flag alone hides the VAT rows.
        feed.franchise = true;
        QVERIFY(TodayTasksData::of(std::nullopt, std::nullopt, feed, dct::today).vatItems.isEmpty());
    }

    void unremitted_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("docs");
        QTest::addColumn<QString>("path");
        // The slug, when present, goes into the path; the rows without one fall back to the token.
        QTest::newRow("number") << QByteArray("{\"token\":\"tk\",\"slug\":\"2026-q1\",\"unremitted_count\":2}") << 2 << 0 << u"/vat/2026-q1"_s;
        QTest::newRow("text") << QByteArray("{\"token\":\"tk\",\"unremitted_count\":\"2\"}") << 2 << 0 << u"/vat/tk"_s;
        // Only whole numbers count, written as a number or as plain digits. 2.0 as text and 3.5 as
        // a number both give 0 instead of being rounded.
        QTest::newRow("text with decimals") << QByteArray("{\"token\":\"tk\",\"unremitted_count\":\"2.0\"}") << 0 << 0 << u"/vat/tk"_s;
        QTest::newRow("fraction") << QByteArray("{\"token\":\"tk\",\"unremitted_count\":3.5}") << 0 << 0 << u"/vat/tk"_s;
        // The count and the document list are read separately: the count stays 3 while the list
        // keeps two documents, the 7 and the "x" being no objects.
        QTest::newRow("docs, non-maps skipped") << QByteArray("{\"token\":\"tk\",\"unremitted_count\":3,\"unremitted_docs\":[{\"number\":\"F-1\",\"type\":"
                                                              "\"Facture\",\"date\":\"\"},7,\"x\",{\"number\":\"F-2\"}]}")
                                                << 3 << 2 << u"/vat/tk"_s;
        QTest::newRow("docs not a list") << QByteArray("{\"token\":\"tk\",\"unremitted_docs\":{\"number\":\"F-1\"}}") << 0 << 0 << u"/vat/tk"_s;
    }
    void unremitted()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(int, count);
        QFETCH(int, docs);
        QFETCH(QString, path);
        TodayVatItem item;
        // Only the declaration is filled in, as the count, the documents and the path are all
        // worked out from it.
        item.declaration = VatDeclaration::fromJson(QJsonDocument::fromJson(declaration).object());
        QCOMPARE(item.unremittedCount(), count);
        QCOMPARE(item.unremittedDocs().size(), docs);
        QCOMPARE(item.path(), path);
    }

    void todayColumns_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        // There are never more columns than blocks in these rows, however wide the card: one block
        // at 1200 still gets one column.
        QTest::newRow("one block") << 1 << 1200.0 << 1;
        QTest::newRow("two at 639") << 2 << 639.0 << 1;
        QTest::newRow("two at 640") << 2 << 640.0 << 2;
        QTest::newRow("three at 599") << 3 << 599.0 << 1;
        QTest::newRow("three at 999") << 3 << 999.0 << 2;
        // Three blocks need 1000 for a column each and get two at 999. Two blocks side by side
        // need 640.
        QTest::newRow("three at 1000") << 3 << 1000.0 << 3;
    }
    void todayColumns()
    {
        QFETCH(int, blocks);
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(TodayTasksData::columns(blocks, width), columns);
    }

    void monthlyExpenses()
    {
        PaymentPlansFeed plans;
        plans.plans = {
            PaymentPlan::fromJson(
                dct::json("{\"id\":1,\"frequency\":\"monthly\",\"installment_amount\":\"150\",\"total_amount\":1000,\"installments_count\":4}")),
            PaymentPlan::fromJson(dct::json("{\"id\":2,\"frequency\":\"monthly\",\"total_amount\":600,\"installments_count\":0}")),
            PaymentPlan::fromJson(dct::json("{\"id\":3,\"frequency\":\"monthly\",\"total_amount\":600,\"installments_count\":3}")),
            PaymentPlan::fromJson(dct::json("{\"id\":4,\"frequency\":\"quarterly\",\"installment_amount\":999}")),
        };
        CreditsFeed credits;
        credits.stats.monthlyTotal = 250.25;
        credits.stats.active = 2;
        const auto data = MonthlyExpensesData::of(credits, plans, std::nullopt);
        // 150 + 0 + 200. Plan 1 uses its own instalment, not 1000 / 4; plan 2 has no instalments
        // to divide by and adds nothing; plan 3 gives 600 / 3. Plan 4 is quarterly, so its 999
        // stays out of the monthly sum, though it still counts as a plan below.
        QCOMPARE(data.plansMonthly, 350.0);
        QCOMPARE(data.plansCount, 4);
        QCOMPARE(data.creditsCount, 2);
        // The feed for fixed charges was passed as nullopt, so that part is hidden and not shown
        // as zero.
        QVERIFY(!data.showFixed);
        QCOMPARE(data.total(), 600.25);

        FixedChargesFeed fixed;
        fixed.stats.activeCount = 2;
        // Two active charges without any amount are enough for the card to have content.
        QVERIFY(!MonthlyExpensesData::of(std::nullopt, std::nullopt, fixed).isEmpty());
        CreditsFeed tiny;
        // Less than a cent counts as nothing, so the card stays empty.
        tiny.stats.monthlyTotal = 0.004;
        QVERIFY(MonthlyExpensesData::of(tiny, std::nullopt, std::nullopt).isEmpty());
        // A feed that is not loaded counts for nothing, whatever it would hold.
        QVERIFY(MonthlyExpensesData::of(std::nullopt, std::nullopt, std::nullopt).isEmpty());
    }

    void agendaList_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QList<qint64>>("ids");
        // 1: 10th to 12th; 2: the 11th without end; 3: ended yesterday; 4: no start.
        QTest::newRow("upcoming") << QDate() << QList<qint64> { 1, 2 };
        // Event 1 runs from the 10th to the 12th and so appears on a day on which it neither
        // starts nor ends.
        QTest::newRow("the 11th") << QDate(2026, 3, 11) << QList<qint64> { 1, 2 };
        // Event 2 has no end and covers only its start day, the 11th.
        QTest::newRow("the 12th") << QDate(2026, 3, 12) << QList<qint64> { 1 };
        QTest::newRow("the 13th") << QDate(2026, 3, 13) << QList<qint64> {};
        // A chosen day also lists events that are already over, which the upcoming list leaves
        // out.
        QTest::newRow("yesterday") << QDate(2026, 3, 9) << QList<qint64> { 3 };
    }
    void agendaList()
    {
        QFETCH(QDate, selected);
        QFETCH(QList<qint64>, ids);
        // Event 2 stands before event 1 on purpose of order: the upcoming row expects 1, 2, which
        // takes a sort by start.
        const QList<AgendaEvent> events { dct::makeEvent(2, dct::at(11, 9)), dct::makeEvent(1, dct::at(10, 9), dct::at(12, 18)),
            dct::makeEvent(3, dct::at(9, 8), dct::at(9, 9)), dct::makeEvent(4, std::nullopt) };
        auto listed = dct::eventIds(dashboardAgendaEvents(events, dct::today.date(), selected));
        // An invalid date asks for the upcoming list, where the order matters. For a chosen day
        // only the selection is checked, so the ids are sorted first.
        if (!selected.isValid())
            QCOMPARE(listed, ids);
        else {
            std::sort(listed.begin(), listed.end());
            QCOMPARE(listed, ids);
        }
    }

    void agendaUpcomingKeepsEight()
    {
        QList<AgendaEvent> events;
        for (int i = 12; i >= 1; --i)
            events.append(dct::makeEvent(i, dct::at(10, 8).addDays(i)));
        // Event i starts i days after the 10th, and they are added latest first. Sorting must come
        // before the cut: cutting first would keep 12 down to 5.
        QCOMPARE(dct::eventIds(dashboardAgendaEvents(events, dct::today.date())), (QList<qint64> { 1, 2, 3, 4, 5, 6, 7, 8 }));
    }

    void feedsCompleteThroughHandler()
    {
        DashboardCardFeeds feeds;
        // Sets the day the count below depends on, in place of the real date.
        feeds.setToday(dct::today);
        TodoFeed todo;
        todo.tasks = { dct::task(1, dct::today.date()), dct::task(2, std::nullopt) };
        feeds.setTodoFeed(todo);
        QCOMPARE(feeds.todayCount(), 2);
        // The spy must exist before completeTask is called, as it records only signals emitted
        // after its creation.
        QSignalSpy done(&feeds, &DashboardCardFeeds::taskCompleted);
        // No handler installed: the completion fails instead of passing for done.
        feeds.completeTask(1);
        // Keeps the event loop running until the signal arrives or the time runs out, because
        // completion goes through a coroutine and need not be finished when completeTask returns.
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(1).toBool(), false);
        // The handler captures feeds by reference, so feeds must outlive each completion. The
        // signal's second argument repeats the bool returned here.
        feeds.setCompleteTaskHandler([&feeds](qint64 id) -> QCoro::Task<bool> {
            // Works on a copy and sets it back as a whole, as a reloaded feed would arrive. The
            // dereference relies on a feed having been set before.
            auto feed = *feeds.todoFeed();
            feed.tasks.removeIf([id](const TodoTask& t) { return t.id == id; });
            feeds.setTodoFeed(feed);
            co_return true;
        });
        feeds.completeTask(1);
        QTRY_COMPARE(done.count(), 2);
        QCOMPARE(done.at(1).at(1).toBool(), true);
        // Task 1 is gone from the feed the handler set; the undated task 2 remains.
        QCOMPARE(feeds.todayCount(), 1);
    }

    // Weeks start on Monday: lead is the number of cells before the 1st and trailing the number
    // after the last day. The rows use the 15th, the 1st and the 31st, so the day within the month
    // must not matter.
    void monthGrid_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("lead");
        QTest::addColumn<int>("trailing");
        QTest::addColumn<QDate>("firstCell");
        QTest::newRow("starts on a Monday") << QDate(2026, 6, 15) << 0 << 5 << QDate(2026, 6, 1);
        // The 1st is a Sunday, so six January days come first: 6 + 28 + 1 makes 35 cells.
        QTest::newRow("February 2026") << QDate(2026, 2, 1) << 6 << 1 << QDate(2026, 1, 26);
        QTest::newRow("January 2027") << QDate(2027, 1, 31) << 4 << 0 << QDate(2026, 12, 28);
    }
    void monthGrid()
    {
        QFETCH(QDate, month);
        QFETCH(int, lead);
        QFETCH(int, trailing);
        QFETCH(QDate, firstCell);
        const auto grid = DashboardMonthGrid::of(month);
        QCOMPARE(grid.lead, lead);
        QCOMPARE(grid.trailing, trailing);
        QCOMPARE(grid.cells.first(), firstCell);
        QCOMPARE(grid.cells.size() % 7, 0);
        QCOMPARE(grid.cells.size(), lead + grid.days + trailing);
    }

    void monthNames()
    {
        QCOMPARE(dashboardMonthName(8, u"fr"_s), u"Août"_s);
        QCOMPARE(dashboardMonthName(3, u"de"_s), u"März"_s);
        // Spanish gets the French name, so a language without its own list falls back to French.
        QCOMPARE(dashboardMonthName(3, u"es"_s), u"Mars"_s);
        // Letters run from Monday to Sunday, in line with the month grid.
        QCOMPARE(dashboardWeekdayLetters(u"fr"_s).join(QString()), u"LMMJVSD"_s);
        QCOMPARE(dashboardWeekdayLetters(u"nl"_s).join(QString()), u"MDWDVZZ"_s);
    }

    void directionsUrl()
    {
        const QUrl url = DashboardCardFeeds::directionsUrl(u"Salle A, étage 2"_s);
        // toEncoded() is compared because it shows the escapes: the space, the comma and the two
        // bytes of é each appear as percent codes.
        QVERIFY(url.toEncoded().endsWith("/maps/dir/?api=1&destination=Salle%20A%2C%20%C3%A9tage%202"));
        QVERIFY(url.scheme().startsWith(u"http"_s));
        // Blanks alone count as no location and give an empty URL.
        QVERIFY(DashboardCardFeeds::directionsUrl(u"  "_s).isEmpty());
        // A location cannot add query keys of its own.
        QVERIFY(DashboardCardFeeds::directionsUrl(u"a&api=0#x"_s).toEncoded().endsWith("destination=a%26api%3D0%23x"));
    }

    void hm()
    {
        QCOMPARE(DashboardCardFeeds::hm(QDateTime(QDate(2026, 3, 10), QTime(9, 5))), u"09:05"_s);
        QCOMPARE(DashboardCardFeeds::hm(QDateTime(QDate(2026, 3, 10), QTime(23, 59))), u"23:59"_s);
    }

    void creditRow_data()
    {
        QTest::addColumn<QByteArray>("credit");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<uint>("icon");
        QTest::addColumn<QString>("progressText");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("late");
        QTest::addColumn<bool>("hasDue");
        QTest::newRow("house") << QByteArray("{\"id\":1,\"lender_name\":\"Banque\",\"credit_type\":\"immobilier\",\"reference\":\"R-1\"}")
                               << u"Immobilier · R-1"_s << 0xf015u << u"0"_s << u"#14B8A6"_s << false << false;
        // A label in the data replaces the built-in text, while the icon still follows
        // credit_type. Without a reference nothing is appended.
        QTest::newRow("own label") << QByteArray("{\"id\":1,\"credit_type\":\"immobilier\",\"credit_type_label\":\"Maison\"}") << u"Maison"_s << 0xf015u
                                   << u"0"_s << u"#14B8A6"_s << false << false;
        // The type is matched with its exact case; an unknown one gets the text Autre and the
        // general icon.
        QTest::newRow("capital letter falls back") << QByteArray("{\"id\":1,\"credit_type\":\"Immobilier\"}") << u"Autre"_s << 0xf15cu << u"0"_s << u"#14B8A6"_s
                                                   << false << false;
        // A count written as text is still read: 7 of 20 is 35 percent.
        QTest::newRow("paid count as text") << QByteArray("{\"id\":1,\"paid_installments_count\":\"7\",\"installments_count\":20}") << u"Autre"_s << 0xf15cu
                                            << u"35"_s << u"#14B8A6"_s << false << false;
        // Progress isn't capped at 100. The overdue count turns the bar red but leaves late false,
        // since there is no unpaid instalment to date it; without it, the row below has the colour
        // for a finished credit.
        QTest::newRow("over 100, overdue") << QByteArray("{\"id\":1,\"progress_percent\":120,\"overdue_count\":1}") << u"Autre"_s << 0xf15cu << u"120"_s
                                           << u"#EF4444"_s << false << false;
        QTest::newRow("over 100") << QByteArray("{\"id\":1,\"progress_percent\":120}") << u"Autre"_s << 0xf15cu << u"120"_s << u"#10B981"_s << false << false;
        // The earliest unpaid instalment counts, not the first in the list: 9 March with 40, one
        // day before today, makes the credit late. January is skipped as paid, and 1 of 3 paid
        // gives 33.3333.
        QTest::newRow("unpaid instalment yesterday") << QByteArray(
            "{\"id\":1,\"installments\":[{\"id\":1,\"due_date\":\"2026-04-09\",\"amount\":50},{\"id\":2,\"due_date\":\"2026-03-09\",\"amount\":40},"
            "{\"id\":3,\"due_date\":\"2026-01-09\",\"amount\":40,\"paid\":true}]}")
                                                     << u"Autre"_s << 0xf15cu << u"33.3333"_s << u"#14B8A6"_s << true << true;
    }
    void creditRow()
    {
        QFETCH(QByteArray, credit);
        QFETCH(QString, subtitle);
        QFETCH(uint, icon);
        QFETCH(QString, progressText);
        QFETCH(QString, bar);
        QFETCH(bool, late);
        QFETCH(bool, hasDue);
        const QVariantMap row = DashboardFinancing::creditRow(Credit::fromJson(dct::json(credit.constData())), dct::today.date());
        QCOMPARE(row.value(u"subtitle"_s).toString(), subtitle);
        QCOMPARE(row.value(u"icon"_s).toUInt(), icon);
        // Six significant digits let a third be compared as text, without the rest of its
        // decimals.
        QCOMPARE(QString::number(row.value(u"progress"_s).toDouble(), 'g', 6), progressText);
        QCOMPARE(row.value(u"bar"_s).toString(), bar);
        QCOMPARE(row.value(u"late"_s).toBool(), late);
        QCOMPARE(row.value(u"dueDate"_s).isValid(), hasDue);
        if (late)
            QCOMPARE(row.value(u"amount"_s).toDouble(), 40.0);
    }

    void plansSummary()
    {
        PaymentPlansFeed feed;
        feed.plans = {
            PaymentPlan::fromJson(dct::json("{\"id\":1,\"type\":\"supplier\",\"remaining\":300,\"installment_amount\":100,\"frequency\":\"monthly\"}")),
            PaymentPlan::fromJson(dct::json("{\"id\":2,\"type\":\"customer\",\"remaining\":50,\"installment_amount\":\"200\"}")),
            PaymentPlan::fromJson(dct::json("{\"id\":3,\"remaining\":25,\"installment_amount\":0,\"frequency\":\"monthly\"}")),
        };
        feed.stats.overdueCount = 4;
        const auto summary = DashboardFinancing::plansSummary(feed);
        QCOMPARE(summary.payCount, 1);
        // Only the supplier plan is to be paid. The customer plan and the one without a type are
        // both to be received, which gives 50 + 25 below.
        QCOMPARE(summary.receiveCount, 2);
        QCOMPARE(summary.toPay, 300.0);
        QCOMPARE(summary.toReceive, 75.0);
        // Plan 2 has no frequency, so its 200 is not part of the monthly sum.
        QCOMPARE(summary.monthly, 100.0);
        // Matches the mean over all three plans, the zero included: (100 + 200 + 0) / 3.
        QCOMPARE(summary.average, 100.0);
        // Taken from the feed's own statistics; the plans above carry no overdue data to count.
        QCOMPARE(summary.overdue, qint64(4));
        // A decimal comma does not read: the plan counts its total over its instalments.
        const auto comma = PaymentPlan::fromJson(dct::json("{\"id\":4,\"installment_amount\":\"150,5\",\"total_amount\":600,\"installments_count\":4}"));
        QCOMPARE(MonthlyExpensesData::monthlyInstalment(comma), 150.0);
        QCOMPARE(DashboardFinancing::planRow(comma, dct::today.date()).value(u"title"_s).toString(), u"-"_s);
    }

    void shares()
    {
        MonthlyExpensesData data;
        data.showCredits = data.showPlans = data.showFixed = true;
        data.creditsMonthly = 300;
        data.fixedMonthly = 100;
        auto segments = DashboardFinancing::shares(data);
        // The plans part is shown but has no amount, so it gets no segment.
        QCOMPARE(segments.size(), 2);
        // Weights are in thousandths of the total: 300 of 400 is 750, and the percentage is 75.
        QCOMPARE(segments.at(0).weight, 750);
        QCOMPARE(segments.at(0).percent, 75);
        QCOMPARE(segments.at(1).key, u"fixed"_s);
        QCOMPARE(segments.at(1).weight, 250);
        data.plansMonthly = 0.0001;
        segments = DashboardFinancing::shares(data);
        QCOMPARE(segments.size(), 3);
        // 0.0001 of 400 would round to 0; a part with any amount keeps a weight of at least 1. It
        // stands between credits and fixed charges, so the order is set by kind, not by size.
        QCOMPARE(segments.at(1).weight, 1);
        MonthlyExpensesData none;
        none.showFixed = true;
        // With a total of 0 there is nothing to divide by, so the result is an empty list.
        QVERIFY(DashboardFinancing::shares(none).isEmpty());
    }

    // Choosing another day replaces the selection, and choosing the same day again clears it. The
    // cleared value is an invalid date, which dashboardAgendaEvents reads as a request for
    // upcoming events.
    void selectedDayToggles()
    {
        DashboardCardFeeds feeds;
        feeds.toggleDay(QDate(2026, 3, 11));
        QCOMPARE(feeds.selectedDay(), QDate(2026, 3, 11));
        feeds.toggleDay(QDate(2026, 3, 12));
        QCOMPARE(feeds.selectedDay(), QDate(2026, 3, 12));
        feeds.toggleDay(QDate(2026, 3, 12));
        QVERIFY(!feeds.selectedDay().isValid());
    }
};

// The class with Q_OBJECT lives in this .cpp, so the .moc include must follow it: the generated
// code needs the full class, and without it the meta-object is undefined at link time.
ORVANTIS_TEST_MAIN(TestDashboardCards)
#include "tst_dashboard_cards.moc"
