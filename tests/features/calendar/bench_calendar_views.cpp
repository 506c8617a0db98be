/*
 * Times how the calendar tab state builds week columns and month cells from a store filled once
 * with generated events. Both benchmarks share that store and the pinned today date, so each first
 * selects its own view. Each also checks one result outside the timed block, so an empty or
 * wrongly sized one fails the run.
 */
#include "calendar_fixture.h"
#include "features/calendar/agenda_store.h"
#include "features/calendar/calendar_tab_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace CalendarFixture;

/** The week grid and the month view rebuilt over an agenda of 5,000 events spread over four years. */
class BenchCalendarViews : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<TestPageContext> m_page;
    std::unique_ptr<AgendaStore> m_store;
    CalendarTabState m_tab;

private Q_SLOTS:
    void initTestCase()
    {
        pinTestEnvironment();
        QVERIFY(m_backend.start() > 0);
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.ini"_s));
        m_store = std::make_unique<AgendaStore>(m_page->repositories);
        QList<AgendaEvent> events;
        for (int i = 0; i < 5000; ++i) {
            // The integer division spreads the events evenly: i = 4999 gives 4999 * 1461 / 5000 =
            // 1460 days, so they run from 1 January 2024 to 31 December 2027, three or four a day.
            const QDateTime start = local(2024, 1, 1, 8 + i % 10, (i % 4) * 15).addDays(i * 1461 / 5000);
            if (i % 25 == 0)
                events.append(allDay(i + 1, start.date(), start.date().addDays(1 + i % 3)));
            else
                events.append(timed(i + 1, start, start.addSecs(1800 + (i % 5) * 900)));
        }
        m_store->setEvents(events);
        m_tab.setStore(m_store.get());
        m_tab.setToday(QDate(2026, 3, 18));
    }

    void weekGrid()
    {
        m_tab.setView(AgendaView::Week);
        QVERIFY(!m_tab.gridColumns(false).isEmpty());
        QBENCHMARK
        {
            (void)m_tab.gridColumns(false);
        }
    }

    void monthView()
    {
        m_tab.setView(AgendaView::Month);
        QCOMPARE(m_tab.monthCells(100, false).size(), 42);
        QBENCHMARK
        {
            (void)m_tab.monthCells(100, false);
        }
    }
};

ORVANTIS_TEST_MAIN(BenchCalendarViews)
#include "bench_calendar_views.moc"
