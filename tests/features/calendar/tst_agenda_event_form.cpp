#include "answered_dialogs.h"
#include "calendar_fixture.h"
#include "core/app_session.h"
#include "features/calendar/agenda_event_form.h"
#include "features/calendar/agenda_store.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace CalendarFixture;

namespace {

// Serves both to register faults and to count recorded requests. Single events and invitations use
// longer paths built from it, and the tests that count creations expect those not to be included.
const QString kAgendaFormEvents = u"/api/mobile/agenda/events"_s;
const QString kAgendaFormContacts = u"/api/mobile/agenda/contacts"_s;

}

/** The event form against the stand-in: its first values, its payload, its checks and saves, and the invitation block. */
class TestAgendaEventForm : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Incremented before use, so the first context gets prefs1.ini and each later one, data rows
    // included, starts with a preferences file no earlier test has written.
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    static QString lastToast()
    {
        // The toasts come from one shared instance, so the last entry can stem from an earlier
        // action. After an asynchronous step, wait for the answer first or poll this value.
        const auto entries = ZvToasts::instance()->toasts()->entries();
        return entries.isEmpty() ? QString() : entries.last().message;
    }
    /** A form for a new event at a pinned now, or on an event. */
    static std::unique_ptr<AgendaEventFormState> form(TestPageContext& page, AgendaStore* store, const QVariant& event = QVariant())
    {
        auto state = std::make_unique<AgendaEventFormState>();
        // 10:07:30 is exactly halfway between two quarter hours, so the default start of 10:15
        // expected below also shows that the midpoint goes up.
        state->setNow(local(2026, 12, 2, 10, 7).addSecs(30));
        state->setStore(store);
        state->setEventValue(event);
        // Set last, so the form already has its clock, store and event when it becomes able to
        // reach the backend. The tests declare the page and the store before the form, which
        // destroys the form first and keeps these pointers valid for its whole life.
        state->setContext(&page.context);
        return state;
    }

private Q_SLOTS:
    void initTestCase()
    {
        pinTestEnvironment();
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        // Runs before each data row as well as each test. A fault left over would answer the next
        // test's requests, and old recorded requests would break the exact counts.
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
    }

    void newEventDefaults()
    {
        TestPageContext page(m_backend, prefsPath());
        auto state = form(page, nullptr);
        QCOMPARE(state->start(), local(2026, 12, 2, 10, 15));
        QCOMPARE(state->end(), local(2026, 12, 2, 10, 45));
        QVERIFY(!state->allDay());
        QCOMPARE(state->color(), u"#6366f1"_s);
        QCOMPARE(state->reminderValue(), 15);
        QVERIFY(!state->customerValue().isValid());
        QVERIFY(!state->editing());
        // A start proposed by a view is kept (the opener rounds it).
        state->setProposedStart(local(2026, 12, 5));
        state->setProposedEnd(local(2026, 12, 5, 0, 30));
        QCOMPARE(state->start(), local(2026, 12, 5));
        QCOMPARE(state->end(), local(2026, 12, 5, 0, 30));
        // Changing the start time moves the end to 30 minutes after it.
        state->setStartTime(14, 0);
        QCOMPARE(state->end(), local(2026, 12, 5, 14, 30));
    }

    void existingEventValues_data()
    {
        // Empty optionals stand for fields the event does not have, which differs from an empty
        // text or a zero. In shownReminder, -1 means no reminder.
        QTest::addColumn<std::optional<QString>>("color");
        QTest::addColumn<std::optional<qint64>>("reminder");
        QTest::addColumn<QString>("shownColor");
        QTest::addColumn<int>("shownReminder");
        QTest::newRow("choice in capitals") << std::optional<QString>(u"#EF4444"_s) << std::optional<qint64>(30) << u"#ef4444"_s << 30;
        // Both normalisations at once: the missing # is added to the colour, and the absent
        // reminder is shown as -1.
        QTest::newRow("without #") << std::optional<QString>(u"10b981"_s) << std::optional<qint64>() << u"#10b981"_s << -1;
        QTest::newRow("other colour, odd reminder") << std::optional<QString>(u"#ABCDEF"_s) << std::optional<qint64>(10) << u"#abcdef"_s << 10;
        // Without a colour the form falls back to the one a new event starts with.
        QTest::newRow("no colour") << std::optional<QString>() << std::optional<qint64>(1440) << u"#6366f1"_s << 1440;
    }
    void existingEventValues()
    {
        QFETCH(std::optional<QString>, color);
        QFETCH(std::optional<qint64>, reminder);
        TestPageContext page(m_backend, prefsPath());
        AgendaEvent event = timed(3, local(2026, 12, 2, 9), local(2026, 12, 2, 10), u"Point"_s);
        event.color = color;
        event.reminderMinutesBefore = reminder;
        auto state = form(page, nullptr, QVariant::fromValue(event));
        QFETCH(QString, shownColor);
        QCOMPARE(state->color(), shownColor);
        QFETCH(int, shownReminder);

        QCOMPARE(state->reminderValue(), shownReminder);
        const QJsonValue sent = state->payload().value(u"reminder_minutes_before"_s);
        // QJsonValue::isNull is false for a missing key, which reads as undefined. The row without
        // a reminder therefore passes only if the payload holds the key with an explicit null, not
        // if it leaves the key out or sends -1.
        QCOMPARE(sent.isNull(), shownReminder < 0);
        if (shownReminder >= 0)
            QCOMPARE(sent.toInteger(), shownReminder);
        // The payload carries the normalised colour, so saving an event stored as 10b981 sends
        // #10b981.
        QCOMPARE(state->payload().value(u"color"_s).toString(), state->color());
    }

    void payload_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QString>("startAt");
        QTest::addColumn<QString>("endAt");
        // Brussels is one hour ahead of UTC in winter, so 09:00 becomes 08:00. The summer row
        // below is two hours ahead, and its 09:00 becomes 07:00.
        QTest::newRow("winter, UTC") << local(2024, 3, 5, 9) << local(2024, 3, 5, 10) << false << u"2024-03-05 08:00:00"_s << u"2024-03-05 09:00:00"_s;
        QTest::newRow("summer, UTC") << local(2024, 7, 5, 9) << local(2024, 7, 5, 10, 30) << false << u"2024-07-05 07:00:00"_s << u"2024-07-05 08:30:00"_s;
        // The clocks jump from 02:00 to 03:00 between these two times. 01:30 is still at +1 and
        // gives 00:30 UTC, 03:30 is at +2 and gives 01:30 UTC: two hours on the wall, one in the
        // payload. A single offset for both ends would fail here.
        QTest::newRow("spring Sunday") << local(2024, 3, 31, 1, 30) << local(2024, 3, 31, 3, 30) << false << u"2024-03-31 00:30:00"_s
                                       << u"2024-03-31 01:30:00"_s;
        // The clocks went back earlier that day, so 14:00 is already at +1 and gives 13:00 UTC.
        // Using the offset in force at midnight would give 12:00.
        QTest::newRow("autumn Sunday") << local(2024, 10, 27, 14) << local(2024, 10, 27, 15) << false << u"2024-10-27 13:00:00"_s << u"2024-10-27 14:00:00"_s;
        // The hours 18:00 and 07:00 are dropped and the days written as midnight without
        // conversion. Converting local midnight to UTC would move 3 March to 23:00 on 2 March.
        QTest::newRow("all-day keeps its dates") << local(2024, 3, 3, 18) << local(2024, 3, 4, 7) << true << u"2024-03-03 00:00:00"_s
                                                 << u"2024-03-04 00:00:00"_s;
    }
    void payload()
    {
        TestPageContext page(m_backend, prefsPath());
        auto state = form(page, nullptr);
        QFETCH(QDateTime, start);
        state->setProposedStart(start);
        QFETCH(QDateTime, end);
        // Set after the start, because a change of start can move the end, as setStartTime does;
        // in this order the row's own end is what counts.
        state->setProposedEnd(end);
        QFETCH(bool, allDay);
        state->setAllDay(allDay);
        state->setTitle(u"  Réunion  "_s);
        state->setLocation(u"  Namur "_s);
        state->setDescription(u"  notes "_s);
        const QJsonObject body = state->payload();
        QFETCH(QString, startAt);
        QCOMPARE(body.value(u"start_at"_s).toString(), startAt);
        QFETCH(QString, endAt);
        QCOMPARE(body.value(u"end_at"_s).toString(), endAt);
        QCOMPARE(body.value(u"title"_s).toString(), u"Réunion"_s);
        QCOMPARE(body.value(u"location"_s).toString(), u"Namur"_s);
        // Unlike the title and the location, a description with text keeps its outer spaces.
        QCOMPARE(body.value(u"description"_s).toString(), u"  notes "_s);
        QVERIFY(body.value(u"customer_id"_s).isNull());
        // Text made only of spaces counts as absent: both fields must then be sent as an explicit
        // null, not as an empty string. For the description this is the one case where its spaces
        // are not kept.
        state->setDescription(u"   "_s);
        state->setLocation(u"  "_s);
        QVERIFY(state->payload().value(u"description"_s).isNull());
        QVERIFY(state->payload().value(u"location"_s).isNull());
    }

    void checksBeforeSaving()
    {
        TestPageContext page(m_backend, prefsPath());
        auto state = form(page, nullptr);
        // Spaces alone do not satisfy the required title. The error is set within save() itself,
        // so no wait is needed before reading it.
        state->setTitle(u"   "_s);
        state->save();
        QCOMPARE(state->titleError(), u"Ce champ est obligatoire."_s);
        state->setTitle(u"Réunion"_s);
        // The error goes away as soon as the title is filled, without another save.
        QVERIFY(state->titleError().isEmpty());
        // The form still starts on 2 December, so this end lies a day before it. This refusal is
        // told by a toast, where the missing title has its own field error.
        state->setEndDate(QDate(2026, 12, 1));
        state->save();
        QCOMPARE(lastToast(), u"La date de fin doit être postérieure ou égale à la date de début."_s);
        // All-day compares the days only: an end on the start day with an earlier hidden time is accepted.
        state->setStartDate(QDate(2026, 3, 3));
        state->setEndDate(QDate(2026, 3, 3));
        state->setEndTime(8, 0);
        state->setAllDay(true);
        QVERIFY(state->validDates());
        QVERIFY(!state->saving());
        // Covers both refused saves above: each must stop before a request is made, not merely
        // ignore its answer.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kAgendaFormEvents).size(), 0);
    }

    void saveCreatesThenUpdates()
    {
        TestPageContext page(m_backend, prefsPath());
        AgendaStore store(page.repositories);
        auto state = form(page, &store);
        QSignalSpy closed(state.get(), &AgendaEventFormState::closeRequested);
        state->setTitle(u"Nouveau rendez-vous"_s);
        state->save();
        QTRY_COMPARE(closed.size(), 1);
        // The signal's argument tells whoever closes the form that something was saved; it is true
        // here only after the backend has answered.
        QCOMPARE(closed.first().first().toBool(), true);
        QCOMPARE(lastToast(), u"Événement créé avec succès"_s);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kAgendaFormEvents).size(), 1);
    }

    void refusedSaves_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        // The backend's own message reaches the user unchanged for this status.
        QTest::newRow("422") << 422 << QJsonObject { { u"message"_s, u"Le titre est obligatoire."_s } } << u"Le titre est obligatoire."_s;
        // A success status is not enough: with success false the form treats the answer as
        // unreadable and shows its general text, not the message "Refusé" in the body.
        QTest::newRow("200 without success") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Refusé"_s } }
                                             << u"La réponse du serveur est illisible."_s;
    }
    void refusedSaves()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        m_backend.setFault(u"POST"_s, kAgendaFormEvents, Fault::json(status, answer));
        TestPageContext page(m_backend, prefsPath());
        AgendaStore store(page.repositories);
        auto state = form(page, &store);
        QSignalSpy closed(state.get(), &AgendaEventFormState::closeRequested);
        state->setTitle(u"Rendez-vous"_s);
        state->save();
        // save() must raise the flag before it returns. Without this check the wait below would
        // pass at once even if no save had begun.
        QVERIFY(state->saving());
        QTRY_VERIFY(!state->saving());
        QFETCH(QString, toast);
        QCOMPARE(lastToast(), toast);
        // A refused save leaves the form open, with what was typed still there to be sent again.
        QCOMPARE(closed.size(), 0);
    }

    // A write the backend accepted is saved even when its answer names no event: the form closes and the agenda reloads.
    void acceptedSaveWithoutEventCloses_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("create") << false;
        QTest::newRow("update") << true;
    }
    void acceptedSaveWithoutEventCloses()
    {
        QFETCH(bool, existing);
        const AgendaEvent event = timed(3, local(2026, 12, 2, 9), local(2026, 12, 2, 10), u"Point"_s);
        const QString method = existing ? u"PUT"_s : u"POST"_s;
        const QString path = existing ? kAgendaFormEvents + u"/3"_s : kAgendaFormEvents;
        // The answer holds success but no event, so the form cannot take an id or new values from
        // it and must rely on the reload of the agenda.
        m_backend.setFault(method, path, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        TestPageContext page(m_backend, prefsPath());
        AgendaStore store(page.repositories);
        auto state = form(page, &store, existing ? QVariant::fromValue(event) : QVariant());
        QSignalSpy closed(state.get(), &AgendaEventFormState::closeRequested);
        state->setTitle(u"Rendez-vous"_s);
        // Taken as a baseline before the save, so that feed requests made earlier are not mistaken
        // for the reload the save must cause.
        const qsizetype feeds = m_backend.requestsTo(u"GET"_s, kAgendaFormEvents).size();
        state->save();
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(closed.first().first().toBool(), true);
        QCOMPARE(lastToast(), existing ? u"Événement mis à jour"_s : u"Événement créé avec succès"_s);
        QCOMPARE(m_backend.requestsTo(method, path).size(), 1);
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kAgendaFormEvents).size(), feeds + 1);
    }

    void unauthorisedSaveEndsTheSession()
    {
        m_backend.setFault(u"POST"_s, kAgendaFormEvents, Fault::unauthorized());
        TestPageContext page(m_backend, prefsPath());
        // No store is given, so the session has to end through the page context alone.
        auto state = form(page, nullptr);
        state->setTitle(u"Rendez-vous"_s);
        state->save();
        QTRY_COMPARE(page.session.state(), SessionState::signedOut);
    }

    void partiesReadEveryPage()
    {
        TestPageContext page(m_backend, prefsPath());
        // Two pages of customers: the second one is asked for too.
        QJsonArray firstPage;
        for (int i = 1; i <= 2; ++i)
            firstPage.append(QJsonObject { { u"id"_s, i }, { u"company"_s, u"Client %1"_s.arg(i) }, { u"display_name"_s, u"Client %1"_s.arg(i) } });
        Fault first = Fault::json(200, QJsonObject { { u"data"_s, firstPage }, { u"current_page"_s, 1 }, { u"last_page"_s, 2 } });
        // Both answers are registered for the same method and path, and only this query filter
        // tells them apart. The first says last_page is 2, which must make the form ask for page
        // 2.
        first.queryKey = u"page"_s;
        first.queryValue = u"1"_s;
        m_backend.setFault(u"GET"_s, u"/api/mobile/customers"_s, first);
        Fault second = Fault::json(200,
            QJsonObject { { u"data"_s, QJsonArray { QJsonObject { { u"id"_s, 1500 }, { u"company"_s, u"Client loin"_s }, { u"first_name"_s, u"Léa"_s } } } },
                { u"current_page"_s, 2 }, { u"last_page"_s, 2 } });
        second.queryKey = u"page"_s;
        second.queryValue = u"2"_s;
        m_backend.setFault(u"GET"_s, u"/api/mobile/customers"_s, second);
        auto state = form(page, nullptr);
        // Two customers from the first page and one from the second. Reading the first page only
        // would stop at two and this wait would run out.
        QTRY_COMPARE(state->customerItems().size(), 3);
        // The label is the company followed by the contact's first name in brackets, built here
        // from an answer without display_name.
        QCOMPARE(state->customerItems().last().toMap().value(u"label"_s).toString(), u"Client loin (Léa)"_s);
    }

    void currentPartyOffered()
    {
        // With the customer list failing, the event itself is the only source for its customer's
        // entry.
        m_backend.setFault(u"GET"_s, u"/api/mobile/customers"_s, Fault::json(500, QJsonObject {}));
        TestPageContext page(m_backend, prefsPath());
        AgendaEvent event = timed(3, local(2026, 12, 2, 9), local(2026, 12, 2, 10));
        event.customerId = 4242;
        // The event names its customer but not its supplier, so the supplier's label falls back to
        // # and the id.
        event.supplierId = 77;
        event.customerName = u"Archivé SA"_s;
        auto state = form(page, nullptr, QVariant::fromValue(event));
        // Checked without waiting: the event's current parties must be offered before any list has
        // been answered, or an edit could lose them.
        QCOMPARE(state->customerItems().first().toMap().value(u"label"_s).toString(), u"Archivé SA"_s);
        QCOMPARE(state->supplierItems().first().toMap().value(u"label"_s).toString(), u"#77"_s);
    }

    void invitationSearch()
    {
        TestPageContext page(m_backend, prefsPath());
        auto state = form(page, nullptr);
        // One character is too short: no panel and no search. The second character opens the panel
        // and sets the searching flag at once, before any request is sent.
        state->setInviteQuery(u"a"_s);
        QVERIFY(!state->invitePanel());
        QVERIFY(!state->inviteSearching());
        state->setInviteQuery(u"bo"_s);
        QVERIFY(state->invitePanel());
        QVERIFY(state->inviteSearching());
        state->setInviteQuery(u"boulangerie"_s);
        QTRY_VERIFY(!state->inviteSearching());
        // Only the last text within the pause was searched for.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kAgendaFormContacts).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kAgendaFormContacts).first().queryValue(u"q"), u"boulangerie"_s);
        QVERIFY(!state->inviteResultList().isEmpty());
        // Takes a position in the result list of the last search, so it is valid only once that
        // search has finished with results.
        state->addContact(0);
        state->setInviteQuery(u"boulangerie"_s);
        QTRY_VERIFY(!state->inviteSearching());
        // Adds the same contact a second time: the list stays at one entry, yet the query is
        // cleared as after a real addition.
        state->addContact(0);
        QCOMPARE(state->recipients().size(), 1);
        QVERIFY(state->inviteQuery().isEmpty());
        // A typed address, twice, in any case: one more chip; an invalid one adds nothing.
        state->addFreeEmail(u" Marc@Exemple.BE "_s);
        state->addFreeEmail(u"marc@exemple.be"_s);
        state->addFreeEmail(u"pas-une-adresse"_s);
        QCOMPARE(state->recipients().size(), 2);
        // The address is trimmed and put in lower case, then used as both label and address. Its
        // key adds the prefix e:, which is what makes the second spelling a duplicate and what
        // removeRecipient expects.
        QCOMPARE(state->recipients().last(), (AgendaFormRecipient { u"e:marc@exemple.be"_s, u"marc@exemple.be"_s, u"marc@exemple.be"_s }));
        state->removeRecipient(u"e:marc@exemple.be"_s);
        QCOMPARE(state->recipients().size(), 1);
    }

    void failedSearchForAnOlderTextIsDropped()
    {
        TestPageContext page(m_backend, prefsPath());
        auto state = form(page, nullptr);
        Fault failing = Fault::json(500, QJsonObject {});
        failing.delayMs = 300;
        failing.times = 1;
        m_backend.setFault(u"GET"_s, kAgendaFormContacts, failing);
        state->setInviteQuery(u"zz"_s);
        // The request must have left before the text changes; otherwise the pause between
        // keystrokes would drop the first search and nothing would fail late.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kAgendaFormContacts).size(), 1);
        state->setInviteQuery(u"marc@exemple.be"_s);
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kAgendaFormContacts).size(), 2);
        QTRY_VERIFY(!state->inviteSearching());
        // The failure belongs to a text no longer in the field, so it must not mark the newer
        // search as failed.
        QVERIFY(!state->inviteSearchFailed());
        QCOMPARE(state->inviteFreeEmail(), u"marc@exemple.be"_s);
    }

    void unauthorisedSearchEndsTheSession()
    {
        m_backend.setFault(u"GET"_s, kAgendaFormContacts, Fault::unauthorized());
        TestPageContext page(m_backend, prefsPath());
        auto state = form(page, nullptr);
        // Two characters, the shortest text that starts a search.
        state->setInviteQuery(u"bo"_s);
        QTRY_COMPARE(page.session.state(), SessionState::signedOut);
    }

    void sendingCreatesTheEventFirst()
    {
        TestPageContext page(m_backend, prefsPath());
        auto state = form(page, nullptr);
        QSignalSpy closed(state.get(), &AgendaEventFormState::closeRequested);
        state->addFreeEmail(u"marc@exemple.be"_s);
        state->addFreeEmail(u"julie@exemple.be"_s);
        // The event has no id yet, so it is created first and the invitation follows with the id
        // from that answer.
        state->sendInvitation();
        QTRY_COMPARE(closed.size(), 1);
        const QList<RecordedRequest> created = m_backend.requestsTo(u"POST"_s, kAgendaFormEvents);
        QCOMPARE(created.size(), 1);
        // No title was typed. save() would refuse that, but sending an invitation creates the
        // event under this default title.
        QCOMPARE(created.first().json().value(u"title"_s).toString(), u"Événement"_s);
        QVERIFY(state->eventId().has_value());
        QCOMPARE(lastToast(), u"Invitation envoyée à 2 destinataire(s)"_s);
    }

    // "Envoyer par mail" and "Enregistrer" on a new event, started again before their answer or after it (the modal
    // still closing): the event is created once and invited once, and the form stays busy until it is gone.
    void oneWriteUntilTheFormCloses_data()
    {
        QTest::addColumn<bool>("invite");
        QTest::addColumn<bool>("answeredBetween");
        QTest::newRow("invitation, again before the answer") << true << false;
        QTest::newRow("invitation, again after the answer") << true << true;
        QTest::newRow("save, again before the answer") << false << false;
        QTest::newRow("save, again after the answer") << false << true;
    }
    void oneWriteUntilTheFormCloses()
    {
        QFETCH(bool, invite);
        QFETCH(bool, answeredBetween);
        TestPageContext page(m_backend, prefsPath());
        auto state = form(page, nullptr);
        QSignalSpy closed(state.get(), &AgendaEventFormState::closeRequested);
        state->setTitle(u"Visite"_s);
        // Added in the save rows too, so that a plain save which also sent an invitation would
        // show up in the count.
        state->addFreeEmail(u"marc@exemple.be"_s);
        const auto start = [&] { invite ? state->sendInvitation() : state->save(); };
        // Matched by the end of the path, because the id of the new event is not known in advance.
        const auto invites = [&] {
            int count = 0;
            for (const RecordedRequest& request : m_backend.requests())
                count += request.method == "POST"_L1 && request.path.endsWith("/invite"_L1) ? 1 : 0;
            return count;
        };
        start();
        if (answeredBetween)
            QTRY_COMPARE(closed.size(), 1);
        // Holds even when the answer has come and closing was requested: the busy flag is what
        // makes the second start below do nothing.
        QVERIFY(invite ? state->sending() : state->saving());
        start();
        QTRY_COMPARE(closed.size(), 1);
        // qWaitFor returns true as soon as a second creation or invitation appears, so a passing
        // row waits the full 500 ms. The close signal alone would not do, since a duplicate could
        // reach the backend after it.
        QVERIFY(!QTest::qWaitFor([&] { return m_backend.requestsTo(u"POST"_s, kAgendaFormEvents).size() > 1 || invites() > 1; }, 500));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kAgendaFormEvents).size(), 1);
        QCOMPARE(invites(), invite ? 1 : 0);
        QVERIFY(invite ? state->sending() : state->saving());
    }

    // An invitation answer without counts says only whether the backend took it: accepted, the form closes as sent.
    void invitationAnswerWithoutCounts_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("closes");
        // With no sent count in the answer, the toast uses the number of recipients, two here.
        QTest::newRow("accepted") << true << u"Invitation envoyée à 2 destinataire(s)"_s << 1;
        QTest::newRow("refused") << false << u"Erreur lors de l’envoi"_s << 0;
    }
    void invitationAnswerWithoutCounts()
    {
        QFETCH(bool, success);
        TestPageContext page(m_backend, prefsPath());
        // An event that already has an id needs no creation, so the invitation is the only write
        // and its path is known beforehand.
        auto state = form(page, nullptr, QVariant::fromValue(timed(3, local(2026, 12, 2, 9), local(2026, 12, 2, 10), u"Point"_s)));
        QSignalSpy closed(state.get(), &AgendaEventFormState::closeRequested);
        m_backend.setFault(u"POST"_s, kAgendaFormEvents + u"/3/invite"_s, Fault::json(200, QJsonObject { { u"success"_s, success } }));
        state->addFreeEmail(u"marc@exemple.be"_s);
        state->addFreeEmail(u"julie@exemple.be"_s);
        state->sendInvitation();
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, kAgendaFormEvents + u"/3/invite"_s).size(), 1);
        QFETCH(QString, toast);
        QTRY_COMPARE(lastToast(), toast);
        // QTEST compares with the closes column of the row and needs the same type, hence the cast
        // from qsizetype to int.
        QTEST(int(closed.size()), "closes");
        QCOMPARE(state->sending(), success); // a sent form stays busy while it closes
    }

    void failedMailsAreSaid()
    {
        TestPageContext page(m_backend, prefsPath());
        auto state = form(page, nullptr);
        QSignalSpy closed(state.get(), &AgendaEventFormState::closeRequested);
        state->setTitle(u"Visite"_s);
        state->addFreeEmail(u"marc@exemple.be"_s);
        // The backend says one went out and one could not.
        Fault counts = Fault::json(200, QJsonObject { { u"success"_s, true }, { u"sent"_s, 1 }, { u"failed"_s, 1 } });
        state->sendInvitation();
        QTRY_VERIFY(state->eventId().has_value());
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(lastToast(), u"Invitation envoyée à 1 destinataire(s)"_s);
        // On the event's own form, a send whose mails all failed keeps the form open and says so.
        const qint64 id = *state->eventId();
        auto again = form(page, nullptr, QVariant::fromValue(timed(id, local(2026, 12, 2, 9), local(2026, 12, 2, 10), u"Visite"_s)));
        QSignalSpy closedAgain(again.get(), &AgendaEventFormState::closeRequested);
        again->addFreeEmail(u"marc@exemple.be"_s);
        // Unlike a refusal without counts, which gives the general error, this one carries
        // numbers, and the toast must state them.
        m_backend.setFault(u"POST"_s, u"/api/mobile/agenda/events/%1/invite"_s.arg(id),
            Fault::json(200, QJsonObject { { u"success"_s, false }, { u"sent"_s, 0 }, { u"failed"_s, 1 } }));
        again->sendInvitation();
        QTRY_VERIFY(!again->sending());
        QCOMPARE(lastToast(), u"0 invitation(s) envoyée(s), 1 en échec"_s);
        QCOMPARE(closedAgain.size(), 0);
        m_backend.setFault(u"POST"_s, u"/api/mobile/agenda/events/%1/invite"_s.arg(id), counts);
        // The recipient is not added again: a failed send keeps the list, so the user can simply
        // retry. One mail sent is enough to close the form, and the toast still reports the failed
        // one.
        again->sendInvitation();
        QTRY_COMPARE(closedAgain.size(), 1);
        QCOMPARE(lastToast(), u"1 invitation(s) envoyée(s), 1 en échec"_s);
    }
};

ORVANTIS_TEST_MAIN(TestAgendaEventForm)
#include "tst_agenda_event_form.moc"
