#include "answered_dialogs.h"
#include "await.h"
#include "calendar_fixture.h"
#include "core/app_session.h"
#include "features/calendar/agenda_event_actions.h"
#include "features/calendar/agenda_store.h"
#include "features/calendar/calendar_page_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace CalendarFixture;

namespace {

const QString kAgendaStoreFeed = u"/api/mobile/agenda/events"_s;

// The start is a raw JSON value, so a case can pass null or text that is no date. The end is null
// throughout; cases that need one build their own object.
QJsonObject agendaStoreEvent(qint64 id, const QJsonValue& start, const QString& title)
{
    return QJsonObject { { u"id"_s, id }, { u"title"_s, title }, { u"start_at"_s, start }, { u"end_at"_s, QJsonValue::Null }, { u"all_day"_s, false } };
}

// Keeps the store's order and its duplicates, so comparing the list checks both order and removal.
QList<qint64> agendaStoreIds(const AgendaStore& store)
{
    QList<qint64> ids;
    for (const AgendaEvent& event : store.events())
        ids.append(event.id);
    return ids;
}

}

/** The agenda store and the calendar page against the stand-in: loads, stale and silent answers, local changes, failures. */
class TestAgendaStore : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    // The counter goes up before use, giving prefs1.ini, then prefs2.ini, so no two contexts in
    // this class share preferences.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    // Faults carry good answers too: this one is a plain 200. Setting it again for the same route
    // takes over from the earlier answer, which lets a case change the feed between two loads.
    void answerFeed(const QJsonArray& events) { m_backend.setFault(u"GET"_s, kAgendaStoreFeed, Fault::json(200, QJsonObject { { u"events"_s, events } })); }

private Q_SLOTS:
    void initTestCase()
    {
        pinTestEnvironment();
        // A failed check in initTestCase makes Qt Test skip the cases, so none runs without a
        // backend or with real dialogs.
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
    }

    void loadsTheFeedAndDropsEventsWithoutStart()
    {
        // Of the four events, 2 has a null start and 3 has text that does not parse. Both are
        // dropped without failing the load, leaving 1 and 4 in feed order.
        answerFeed({ agendaStoreEvent(1, u"2026-12-02 09:00:00"_s, u"A"_s), agendaStoreEvent(2, QJsonValue::Null, u"B"_s),
            agendaStoreEvent(3, u"pas une date"_s, u"C"_s), agendaStoreEvent(4, u"2026-12-03 09:00:00"_s, u"D"_s) });
        TestPageContext f(m_backend, prefsPath());
        AgendaStore store(f.repositories);
        // A new store already counts as loading before any request is made, and loaded() stays
        // false until an answer is in.
        QVERIFY(store.loading());
        QVERIFY(!store.loaded());
        QSignalSpy changed(&store, &AgendaStore::changed);
        store.startLoad(false);
        QTRY_VERIFY(store.loaded());
        QVERIFY(!store.loading());
        QCOMPARE(agendaStoreIds(store), (QList<qint64> { 1, 4 }));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kAgendaStoreFeed).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kAgendaStoreFeed).first().query.isEmpty(), true);
        // A load that is not silent signals twice, once when it starts and once when it ends.
        QCOMPARE(changed.size(), 2);
    }

    void failureKeepsTheEvents()
    {
        answerFeed({ agendaStoreEvent(1, u"2026-12-02 09:00:00"_s, u"A"_s) });
        TestPageContext f(m_backend, prefsPath());
        AgendaStore store(f.repositories);
        store.startLoad(false);
        QTRY_VERIFY(store.loaded());
        // No clearFaults() is needed first: this answer replaces the good one. The failed load
        // must leave loaded() true and event 1 in place.
        m_backend.setFault(u"GET"_s, kAgendaStoreFeed, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        store.startLoad(false);
        QTRY_VERIFY(store.failed());
        QVERIFY(store.loaded());
        QVERIFY(!store.loading());
        QCOMPARE(agendaStoreIds(store), QList<qint64> { 1 });
        // An unreadable answer is a failure too, never an empty agenda.
        m_backend.setFault(u"GET"_s, kAgendaStoreFeed, Fault::raw(200, "<html>"));
        store.startLoad(false);
        QTRY_VERIFY(store.failed());
        QCOMPARE(store.count(), 1);
        m_backend.clearFaults();
        answerFeed({});
        store.startLoad(false);
        QTRY_VERIFY(!store.failed());
        // The count is read as soon as failed() turns false, so the flag may only drop once the
        // new, empty list is in.
        QCOMPARE(store.count(), 0);
    }

    void staleAndSilentLoads()
    {
        TestPageContext f(m_backend, prefsPath());
        AgendaStore store(f.repositories);
        // The delay keeps this answer in flight while the newer load completes, and the single use
        // leaves the next request to the answer set below.
        Fault slow = Fault::json(200, QJsonObject { { u"events"_s, QJsonArray { agendaStoreEvent(7, u"2026-12-02 09:00:00"_s, u"Ancien"_s) } } });
        slow.delayMs = 300;
        slow.times = 1;
        m_backend.setFault(u"GET"_s, kAgendaStoreFeed, slow);
        // The task is kept, unlike with startLoad(), so that the case can wait for this very load
        // to end after the newer one has won.
        QCoro::Task<> older = store.load(false);
        // The request must have reached the backend before the answer is changed, or the older
        // load would receive event 8 as well.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kAgendaStoreFeed).size(), 1);
        answerFeed({ agendaStoreEvent(8, u"2026-12-02 10:00:00"_s, u"Récent"_s) });
        // Attached after the older load has begun, so the signal from that start is not counted.
        QSignalSpy changed(&store, &AgendaStore::changed);
        store.startLoad(true);
        // The silent load says nothing when it starts, once when it ends.
        QCOMPARE(changed.size(), 0);
        QTRY_VERIFY(store.loaded());
        QCOMPARE(changed.size(), 1);
        QVERIFY(!store.loading());
        // The older answer, arriving after it, changes nothing and says nothing.
        await(std::move(older));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(agendaStoreIds(store), QList<qint64> { 8 });
    }

    void localChanges()
    {
        // Id 1 appears twice on purpose, to show that removal goes by id and not by position.
        answerFeed({ agendaStoreEvent(1, u"2026-12-02 09:00:00"_s, u"A"_s), agendaStoreEvent(2, u"2026-12-03 09:00:00"_s, u"B"_s),
            agendaStoreEvent(1, u"2026-12-04 09:00:00"_s, u"A bis"_s) });
        TestPageContext f(m_backend, prefsPath());
        AgendaStore store(f.repositories);
        store.startLoad(false);
        QTRY_VERIFY(store.loaded());
        QSignalSpy changed(&store, &AgendaStore::changed);
        AgendaEvent unknown = store.events().at(1);
        unknown.id = 99;
        // Replacing an id the store does not hold leaves the list alone, adds nothing, and still
        // signals.
        store.replaceLocal(unknown);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(agendaStoreIds(store), (QList<qint64> { 1, 2, 1 }));
        AgendaEvent renamed = store.events().at(1);
        renamed.title = u"B2"_s;
        store.replaceLocal(renamed);
        QCOMPARE(store.events().at(1).title, u"B2"_s);
        // Takes out both events with id 1. With the two replacements above, that makes three
        // signals.
        store.removeLocal(1);
        QCOMPARE(agendaStoreIds(store), QList<qint64> { 2 });
        QCOMPARE(changed.size(), 3);
    }

    void aLoadOvertakenByALocalChangeIsReplaced()
    {
        answerFeed({ agendaStoreEvent(1, u"2026-12-02 09:00:00"_s, u"A"_s), agendaStoreEvent(2, u"2026-12-03 09:00:00"_s, u"B"_s) });
        TestPageContext f(m_backend, prefsPath());
        AgendaStore store(f.repositories);
        store.startLoad(false);
        QTRY_VERIFY(store.loaded());
        // A load answers with the event still there, late; meanwhile it is deleted here and on the backend.
        Fault late = Fault::json(200,
            QJsonObject {
                { u"events"_s, QJsonArray { agendaStoreEvent(1, u"2026-12-02 09:00:00"_s, u"A"_s), agendaStoreEvent(2, u"2026-12-03 09:00:00"_s, u"B"_s) } } });
        late.delayMs = 300;
        // Used once, so the load that follows the dropped answer gets the feed without event 1.
        late.times = 1;
        m_backend.setFault(u"GET"_s, kAgendaStoreFeed, late);
        store.startLoad(true);
        // Waiting for the second request puts the load in flight before the local removal; only
        // then does the removal overtake it.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kAgendaStoreFeed).size(), 2);
        answerFeed({ agendaStoreEvent(2, u"2026-12-03 09:00:00"_s, u"B"_s) });
        store.removeLocal(1);
        // The late answer is dropped and a silent load follows it.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kAgendaStoreFeed).size(), 3);
        QTRY_VERIFY(!store.loading());
        QCOMPARE(agendaStoreIds(store), QList<qint64> { 2 });
    }

    void pageTabsAndUnauthorised()
    {
        QCOMPARE(CalendarPageState::tabOf(u"list"_s), 1);
        QCOMPARE(CalendarPageState::tabOf(u"settings"_s), 2);
        // An unknown name and an empty one both fall back to the first tab.
        QCOMPARE(CalendarPageState::tabOf(u"autre"_s), 0);
        QCOMPARE(CalendarPageState::tabOf(QString()), 0);

        m_backend.setFault(u"GET"_s, kAgendaStoreFeed, Fault::unauthorized());
        TestPageContext f(m_backend, prefsPath());
        CalendarPageState page;
        page.setInitialTab(1);
        QCOMPARE(page.tab(), 1);
        // Past the last tab, 5 is held to 2.
        page.setTab(5);
        QCOMPARE(page.tab(), 2);
        // Setting the context creates the store and starts its load. The unauthorised answer to
        // that load signs the session out.
        page.setContext(&f.context);
        QVERIFY(page.store());
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // "?create=1" is the state's to open: without a view, the new-event form opens once, on the turn of the event loop
    // after the context (the page's first frame), with a proposed start and no event; without the flag, none opens.
    void createFormFromTheRoute_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::newRow("create=1") << true;
        QTest::newRow("no flag") << false;
    }
    void createFormFromTheRoute()
    {
        QFETCH(bool, asked);
        answerFeed({});
        TestPageContext f(m_backend, prefsPath());
        CalendarPageState page;
        // The flag is set before the context, since setting the context is what schedules the
        // form.
        page.setOpenCreate(asked);
        page.setContext(&f.context);
        // Nothing may open inside setContext() itself. The wait below runs the event loop, which
        // gives the form its turn.
        QCOMPARE(m_dialogs.opened, 0);
        QTRY_VERIFY(page.store()->loaded());
        QCOMPARE(m_dialogs.opened, asked ? 1 : 0);
        if (asked) {
            // No event among the properties means a new one is being made, not an existing one
            // edited.
            QVERIFY(!m_dialogs.modalProperties.value(u"event"_s).isValid());
            QVERIFY(m_dialogs.modalProperties.value(u"proposedStart"_s).toDateTime().isValid());
        }
    }

    // No answer at all (the connection dropped): the tabs say the pages' network failure, not the transport's words.
    void aDroppedConnectionReadsAsANetworkFailure()
    {
        m_backend.setFault(u"GET"_s, kAgendaStoreFeed, Fault::drop());
        TestPageContext f(m_backend, prefsPath());
        CalendarPageState page;
        page.setContext(&f.context);
        QTRY_VERIFY(page.hasError());
        QCOMPARE(page.error(), u"Une erreur est survenue. Veuillez réessayer."_s);
        m_backend.clearFaults();
    }

    void moveIsShownAtOnceAndUndoneWhenRefused()
    {
        // The feed's times are UTC and the pinned zone is one hour ahead in winter: 08:00 here is
        // 09:00 local, and a move to 11:00 local is sent as 10:00.
        answerFeed({ QJsonObject { { u"id"_s, 1 }, { u"title"_s, u"A"_s }, { u"start_at"_s, u"2026-12-02 08:00:00"_s },
            { u"end_at"_s, u"2026-12-02 09:00:00"_s }, { u"all_day"_s, false } } });
        TestPageContext f(m_backend, prefsPath());
        AgendaStore store(f.repositories);
        store.startLoad(false);
        QTRY_VERIFY(store.loaded());
        // A copy, so it keeps the original times while the store shows the moved ones.
        const AgendaEvent event = store.events().first();
        AgendaEventWrites writer;
        writer.setContext(&f.context);
        const QString path = u"/api/mobile/agenda/events/1"_s;
        m_backend.setFault(u"PUT"_s, path, Fault::json(422, QJsonObject { { u"message"_s, u"Refusé"_s } }));
        (void)writer.move(&store, event, local(2026, 12, 2, 11), local(2026, 12, 2, 12));
        // Checked before the event loop runs again: the new time shows without waiting for the
        // backend.
        QCOMPARE(store.events().first().start(), local(2026, 12, 2, 11));
        QTRY_COMPARE(m_backend.requestsTo(u"PUT"_s, path).size(), 1);
        const QJsonObject body = m_backend.requestsTo(u"PUT"_s, path).first().json();
        QCOMPARE(body, (QJsonObject { { u"start_at"_s, u"2026-12-02 10:00:00"_s }, { u"end_at"_s, u"2026-12-02 11:00:00"_s }, { u"all_day"_s, false } }));
        // After the 422 the event returns to 09:00 local, where it was before the move.
        QTRY_COMPARE(store.events().first().start(), local(2026, 12, 2, 9));

        // A 200 that carries no event is no save either.
        m_backend.setFault(u"PUT"_s, path, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Verrouillé"_s } }));
        // Earlier loads are already on record, so the reload is counted from here. It brings back
        // the feed's own times.
        const int loads = int(m_backend.requestsTo(u"GET"_s, kAgendaStoreFeed).size());
        (void)writer.move(&store, store.events().first(), local(2026, 12, 3, 9), local(2026, 12, 3, 10));
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kAgendaStoreFeed).size(), loads + 1);
        QTRY_COMPARE(store.events().first().start(), local(2026, 12, 2, 9));
    }

    void deletionReadsTheAcknowledgement()
    {
        answerFeed({ agendaStoreEvent(1, u"2026-12-02 09:00:00"_s, u"A"_s) });
        TestPageContext f(m_backend, prefsPath());
        AgendaStore store(f.repositories);
        store.startLoad(false);
        QTRY_VERIFY(store.loaded());
        const AgendaEvent event = store.events().first();
        AgendaEventWrites writer;
        writer.setContext(&f.context);
        const QString path = u"/api/mobile/agenda/events/1"_s;
        m_backend.setFault(u"DELETE"_s, path, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Impossible"_s } }));
        m_dialogs.answer = true;
        // The status is 200 but success is false, so the deletion is reported as not done and the
        // event stays.
        QCOMPARE(await(writer.confirmAndDelete(&store, event)), false);
        QCOMPARE(store.count(), 1);
        m_backend.setFault(u"DELETE"_s, path, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        QCOMPARE(await(writer.confirmAndDelete(&store, event)), true);
        QCOMPARE(store.count(), 0);
        m_dialogs.answer = false;
        const qsizetype deletes = m_backend.requestsTo(u"DELETE"_s, path).size();
        // With the dialog declined the writer returns false and sends nothing; the request count
        // must not move. The event is a copy, so it can still be passed after leaving the store.
        QCOMPARE(await(writer.confirmAndDelete(&store, event)), false);
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, path).size(), deletes);
    }

    void duplicateBody()
    {
        // Without an end, the copy's end is set equal to its start. The colour is carried over and
        // the url is left out.
        AgendaEvent event = timed(4, local(2026, 12, 2, 9), std::nullopt, u"Réunion"_s);
        event.url = u"https://exemple.be"_s;
        event.color = u"#10B981"_s;
        const QJsonObject body = AgendaEventActions::duplicateBody(event);
        QCOMPARE(body.value(u"title"_s).toString(), u"Réunion (copie)"_s);
        QCOMPARE(body.value(u"end_at"_s), body.value(u"start_at"_s));
        QCOMPARE(body.value(u"color"_s).toString(), u"#10B981"_s);
        QVERIFY(!body.contains(u"url"_s));
    }
};

ORVANTIS_TEST_MAIN(TestAgendaStore)
#include "tst_agenda_store.moc"
