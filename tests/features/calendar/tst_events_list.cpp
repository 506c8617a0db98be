/*
 * Checks which agenda events the list shows, in what order and under which day labels, by filling
 * a store and reading the groups back. One store with six events around 10 March 2024 is built
 * before the tests and shared; each test makes its own list state, so a filter or query set in one
 * never reaches the next. The current time is handed to the state, which keeps labels such as
 * "Demain" repeatable. Groups come back as nested variant maps, flattened into plain lists for
 * comparison.
 */
#include "calendar_fixture.h"
#include "features/calendar/agenda_store.h"
#include "features/calendar/events_list_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace CalendarFixture;

/** The events list: its period filters and search, its order, its groups by day and their labels. */
class TestEventsList : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order: the store first, then the page context whose
    // repositories it was built on, the backend last. Keep that order when adding one.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<TestPageContext> m_page;
    std::unique_ptr<AgendaStore> m_store;

    // Group borders are lost in this flat list, so the day headings need their own comparison
    // through labelsOf.
    static QStringList titlesOf(const QVariantList& groups)
    {
        QStringList out;
        for (const QVariant& group : groups) {
            for (const QVariant& row : group.toMap().value(u"events"_s).toList())
                out.append(row.toMap().value(u"title"_s).toString());
        }
        return out;
    }
    static QStringList labelsOf(const QVariantList& groups)
    {
        QStringList out;
        for (const QVariant& group : groups)
            out.append(group.toMap().value(u"label"_s).toString());
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        pinTestEnvironment();
        QVERIFY(m_backend.start() > 0);
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.ini"_s));
        m_store = std::make_unique<AgendaStore>(m_page->repositories);
        // At noon on 10 March, the time the filter rows use, this event is still under way: it
        // counts as upcoming, yet stands under Saturday 9 March, the day it starts.
        AgendaEvent started = timed(1, local(2024, 3, 9, 22), local(2024, 3, 10, 16), u"Commencé hier"_s);
        AgendaEvent today = timed(2, local(2024, 3, 10, 9), local(2024, 3, 10, 18), u"Aujourd'hui longtemps"_s);
        today.customerName = u"BOULANGERIE LEMAIRE"_s;
        // Without an end, an event is over once its start has passed: at noon this one is past,
        // while the 09:00 to 18:00 one is still upcoming.
        AgendaEvent ended = timed(3, local(2024, 3, 10, 8), std::nullopt, u"Sans fin"_s);
        AgendaEvent tomorrow = timed(4, local(2024, 3, 11, 0, 30), local(2024, 3, 11, 1), u"Demain tôt"_s);
        tomorrow.location = u"Namur"_s;
        AgendaEvent past = timed(5, local(2024, 3, 1, 10), local(2024, 3, 1, 11), u"Passé"_s);
        AgendaEvent multi = allDay(6, QDate(2024, 3, 12), QDate(2024, 3, 15), u"Fermeture"_s);
        // The events go in unsorted, so the expected order has to come from the list.
        m_store->setEvents({ tomorrow, past, started, today, ended, multi });
    }

    void filters_data()
    {
        // Filter 0 keeps what is not over yet, 1 what is over, 2 both.
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("upcoming") << 0 << QString() << QStringList { u"Commencé hier"_s, u"Aujourd'hui longtemps"_s, u"Demain tôt"_s, u"Fermeture"_s }
                                  << QStringList { u"Samedi 9 Mars 2024"_s, u"Aujourd'hui"_s, u"Demain"_s, u"Mardi 12 Mars 2024"_s };
        QTest::newRow("past, latest first") << 1 << QString() << QStringList { u"Sans fin"_s, u"Passé"_s }
                                            << QStringList { u"Aujourd'hui"_s, u"Vendredi 1 Mars 2024"_s };
        QTest::newRow("all") << 2 << QString()
                             << QStringList { u"Passé"_s, u"Commencé hier"_s, u"Sans fin"_s, u"Aujourd'hui longtemps"_s, u"Demain tôt"_s, u"Fermeture"_s }
                             << QStringList { u"Vendredi 1 Mars 2024"_s, u"Samedi 9 Mars 2024"_s, u"Aujourd'hui"_s, u"Demain"_s, u"Mardi 12 Mars 2024"_s };
        // The match is on the customer's name, ignoring case; the title does not contain it.
        QTest::newRow("customer in capitals") << 2 << u"lemaire"_s << QStringList { u"Aujourd'hui longtemps"_s } << QStringList { u"Aujourd'hui"_s };
        // Blanks around the query are dropped before the location is searched.
        QTest::newRow("location") << 0 << u" NAMUR "_s << QStringList { u"Demain tôt"_s } << QStringList { u"Demain"_s };
        QTest::newRow("spaces filter nothing") << 1 << u"   "_s << QStringList { u"Sans fin"_s, u"Passé"_s }
                                               << QStringList { u"Aujourd'hui"_s, u"Vendredi 1 Mars 2024"_s };
        // No match leaves no group at all, rather than a day with no rows.
        QTest::newRow("nothing found") << 2 << u"zzz"_s << QStringList {} << QStringList {};
    }
    void filters()
    {
        EventsListState list;
        list.setStore(m_store.get());
        list.setNow(local(2024, 3, 10, 12));
        QFETCH(int, filter);
        list.setFilter(filter);
        QFETCH(QString, query);
        list.setQuery(query);
        QFETCH(QStringList, titles);
        QCOMPARE(titlesOf(list.groups()), titles);
        QFETCH(QStringList, labels);
        QCOMPARE(labelsOf(list.groups()), labels);
    }

    void subtitleAndLabels()
    {
        EventsListState list;
        list.setStore(m_store.get());
        list.setNow(local(2024, 3, 10, 12));
        list.setQuery(u"namur"_s);
        // One match takes the singular; zero, below, takes the plural.
        QCOMPARE(list.subtitle(), u"1 événement"_s);
        list.setQuery(u"zzz"_s);
        QCOMPARE(list.subtitle(), u"0 événements"_s);
        // Calendar days: after the spring change the next day is "Demain" although less than 24 hours away.
        list.setNow(local(2024, 3, 30, 23, 30));
        QCOMPARE(list.dayLabel(QDate(2024, 3, 31)), u"Demain"_s);
        QCOMPARE(list.dayLabel(QDate(2024, 3, 30)), u"Aujourd'hui"_s);
        QCOMPARE(EventsListState::timeLabel(timed(1, local(2024, 3, 5, 9), local(2024, 3, 5, 10))), u"09:00 – 10:00"_s);
        QCOMPARE(EventsListState::timeLabel(timed(1, local(2024, 3, 5, 9))), u"09:00"_s);
        QCOMPARE(EventsListState::timeLabel(allDay(1, QDate(2024, 3, 5), QDate(2024, 3, 6))), u"Toute la journée"_s);
    }

    // A store that was never given events yields the general sentence, not "0 événements", which
    // is kept for a search without result.
    void firstLoadSubtitle()
    {
        AgendaStore fresh(m_page->repositories);
        EventsListState list;
        list.setStore(&fresh);
        QCOMPARE(list.subtitle(), u"Tous vos événements et rendez-vous"_s);
    }
};

ORVANTIS_TEST_MAIN(TestEventsList)
#include "tst_events_list.moc"
