#include "await.h"
#include "community_test_support.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/community/community_events_state.h"
#include "features/community/community_membership.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Both tabs load from this path and differ in the "filter" query value alone, so counting requests
// to it counts the loads of either tab.
const QString kEventsPath = u"/api/mobile/community/events"_s;

// Path of one event; the tests append "/register" to it for the POST that registers.
QString eventsOne(qint64 id)
{
    return u"/api/mobile/community/events/%1"_s.arg(id);
}

} // namespace

/** The events list (tabs, featured strip, cards) and the event page (place, registration block, register and cancel). */
class TestCommunityEvents : public QObject {
    Q_OBJECT

    CommunityTestBench m_bench;

    // Each call names a new file, prefs1.ini then prefs2.ini, so two sessions never read each
    // other's preferences.
    QString prefsPath() { return m_bench.prefsPath(); }
    StandInBackend& backend() { return m_bench.backend(); }

private Q_SLOTS:
    void initTestCase() { m_bench.attach(); }
    void cleanupTestCase() { m_bench.detach(); }
    void init() { QVERIFY(m_bench.restart()); }
    void cleanup() { m_bench.stop(); }

    // ---- the list ----

    void tabs_data()
    {
        QTest::addColumn<QVariant>("asked");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("index");
        // An invalid QVariant stands for a page opened without a tab: setAskedTab is then not
        // called at all, which differs from calling it with an empty string.
        QTest::newRow("no tab") << QVariant() << u"upcoming"_s << 0;
        QTest::newRow("past") << QVariant(u"past"_s) << u"past"_s << 1;
        // The tab name is matched with its case: "Past" is not "past", so it falls back to
        // "upcoming" at index 0 like any unknown word.
        QTest::newRow("capitalised") << QVariant(u"Past"_s) << u"upcoming"_s << 0;
        QTest::newRow("anything else") << QVariant(u"soon"_s) << u"upcoming"_s << 0;
    }
    void tabs()
    {
        QFETCH(QVariant, asked);
        QFETCH(QString, filter);
        QFETCH(int, index);
        CommunityPageFixture<CommunityEventsState> f(backend(), prefsPath());
        if (asked.isValid())
            f.state->setAskedTab(asked.toString());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        // The filter is checked on the request itself, so the default tab has to be sent as
        // "upcoming" too, not left out.
        QCOMPARE(backend().requestsTo(u"GET"_s, kEventsPath).first().queryValue(u"filter"), filter);
        QCOMPARE(f.state->tabIndex(), index);
        QVERIFY(!f.state->eventCards().isEmpty());
    }

    // The strip repeats featured events that the list also holds, and belongs to the upcoming tab:
    // on the past tab it stays empty whatever the flags say.
    void featuredShownTwiceOnlyUpcoming()
    {
        CommunityPageFixture<CommunityEventsState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        // Membership is awaited on its own, as the end of the list's load is not taken as proof
        // that it is known.
        QTRY_VERIFY(f.state->member());
        const QStringList featured = communityTitles(f.state->featuredCards());
        QCOMPARE(featured, QStringList({ u"Afterwork des indépendants namurois"_s, u"Questions-réponses TVA en direct"_s }));
        for (const QString& title : featured)
            QVERIFY(communityTitles(f.state->eventCards()).contains(title));
        // A past event marked featured stays out of the strip.
        backend().data().update(u"community_events"_s, 4, QJsonObject { { u"is_featured"_s, true } });
        f.state->chooseTab(1);
        // chooseTab has to raise loading before it returns. Otherwise the wait on the next line
        // would pass at once, on the upcoming tab's data.
        QVERIFY(f.state->loading());
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(backend().requestsTo(u"GET"_s, kEventsPath).last().queryValue(u"filter"), u"past"_s);
        QVERIFY(f.state->featuredCards().isEmpty());
        // Event 4, just marked featured, is still listed as an ordinary card.
        QCOMPARE(communityTitles(f.state->eventCards()), QStringList({ u"Atelier : fixer ses prix sans se brader"_s }));
    }

    void cardTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("attendees");
        QTest::addColumn<QString>("attendeesOfMax");
        // Without max_attendees both texts are the same, "12 Participants"; with a maximum of 30
        // the second one becomes "12 / 30 Participants".
        QTest::newRow("no location") << QByteArray(R"({"id":1,"attendees_count":12})") << u"-"_s << u"12 Participants"_s << u"12 Participants"_s;
        // Being online wins over a location: the card says "En ligne" although the record names
        // Namur.
        QTest::newRow("online, with a location") << QByteArray(R"({"id":1,"is_online":true,"location":"Namur","attendees_count":12,"max_attendees":30})")
                                                 << u"En ligne"_s << u"12 Participants"_s << u"12 / 30 Participants"_s;
        QTest::newRow("a place") << QByteArray(R"({"id":1,"location":"Liège","attendees_count":0})") << u"Liège"_s << u"0 Participants"_s
                                 << u"0 Participants"_s;
    }
    void cardTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, place);
        QFETCH(QString, attendees);
        QFETCH(QString, attendeesOfMax);
        // The card is built straight from a parsed record, with no page state or request, so each
        // row tests the text rules alone.
        const QVariantMap card = communityEventCard(communityFromJson<CommunityEvent>(json));
        QCOMPARE(card.value(u"place"_s).toString(), place);
        QCOMPARE(card.value(u"attendees"_s).toString(), attendees);
        QCOMPARE(card.value(u"attendeesOfMax"_s).toString(), attendeesOfMax);
        // None of the rows has a start date, and a missing date shows as a dash like a missing
        // place.
        QCOMPARE(card.value(u"starts"_s).toString(), u"-"_s);
        QCOMPARE(card.value(u"path"_s).toString(), u"/community/events/1"_s);
    }

    // User 3 has not joined, yet a successful answer still fills the list and the strip: member()
    // is a separate flag and hides nothing here.
    void emptyAndNonMember()
    {
        backend().setFault(u"GET"_s, kEventsPath, Fault::raw(200, R"({"events":[{"id":3,"title":"Vedette","is_featured":true}]})"));
        CommunityPageFixture<CommunityEventsState> f(backend(), prefsPath(), 3);
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(f.state->featuredCards().size(), 1);
        QVERIFY(!f.state->member());
        // The second answer for the same route takes the place of the first, so the reload has to
        // clear both the cards and the strip left from before.
        backend().setFault(u"GET"_s, kEventsPath, Fault::raw(200, R"({"events":[]})"));
        f.state->load();
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(f.state->eventCards().isEmpty());
        QVERIFY(f.state->featuredCards().isEmpty());
        // An empty list is a valid answer and must not bring up the error card.
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
    }

    // Two tab changes in a row leave two answers under way, and the older one comes last. It must
    // not replace the cards of the tab chosen last.
    void newestTabWins()
    {
        CommunityPageFixture<CommunityEventsState> f(backend(), prefsPath());
        int answered = 0;
        // Counts the finished replies of the list, connected before start() so that the first load
        // is included. Qt also emits finished for an aborted reply, so the count holds whether the
        // state drops the old request or ignores its answer.
        QObject::connect(&f.network, &QNetworkAccessManager::finished, &f.network, [&answered](QNetworkReply* reply) {
            if (reply->url().path().endsWith(u"/community/events"_s))
                ++answered;
        });
        f.start();
        QTRY_VERIFY(!f.state->loading());
        // The fault is tied to filter=past, so the upcoming request sent after it is answered
        // without the wait and overtakes it.
        Fault late = Fault::late(600);
        late.queryKey = u"filter"_s;
        late.queryValue = u"past"_s;
        backend().setFault(u"GET"_s, kEventsPath, late);
        f.state->chooseTab(1);
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kEventsPath).size(), 2);
        f.state->chooseTab(0);
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(f.state->tab(), u"upcoming"_s);
        const QStringList upcoming = communityTitles(f.state->eventCards());
        // Three replies are the first upcoming load, the held past one and the second upcoming
        // one. Comparing the cards before the third has finished would prove nothing.
        QTRY_COMPARE_WITH_TIMEOUT(answered, 3, 5000);
        QCOMPARE(communityTitles(f.state->eventCards()), upcoming);
    }

    void listFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("server error") << 500 << u"retry"_s;
        QTest::newRow("not a member") << 403 << u"join"_s;
    }
    // Each failure has to choose its own error block, and a later successful load has to remove
    // it: the fault is cleared, load() runs again and the block is empty.
    void listFailures()
    {
        QFETCH(int, status);
        QFETCH(QString, kind);
        backend().setFault(u"GET"_s, kEventsPath, Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        CommunityPageFixture<CommunityEventsState> f(backend(), prefsPath());
        f.start();
        QTRY_VERIFY(!f.state->loading());
        QCOMPARE(communityErrorBlock(*f.state), kind);
        backend().clearFaults();
        f.state->load();
        QTRY_VERIFY(!f.state->loading());
        QVERIFY(communityErrorBlock(*f.state).isEmpty());
    }

    // An unauthorized answer ends the session instead of becoming a page error. The state stays in
    // loading, so no error card shows while the user is signed out.
    void listUnauthorized()
    {
        backend().setFault(u"GET"_s, kEventsPath, Fault::unauthorized());
        CommunityPageFixture<CommunityEventsState> f(backend(), prefsPath());
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QVERIFY(f.state->loading());
    }

    // ---- one event ----

    void registrationBlock_data()
    {
        QTest::addColumn<qint64>("user");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("block");
        // Camille is registered for the webinar (2); Sofie (user 1 renamed below) for the full salon (3).
        QTest::newRow("registered") << qint64(1) << u"2"_s << u"cancel"_s;
        QTest::newRow("full") << qint64(1) << u"3"_s << u"full"_s;
        QTest::newRow("closed") << qint64(1) << u"6"_s << u"closed"_s;
        QTest::newRow("open") << qint64(1) << u"1"_s << u"register"_s;
        // A cancelled or completed event offers no block at all, neither a button nor the closed
        // notice, so the expected text is empty.
        QTest::newRow("cancelled") << qint64(1) << u"7"_s << QString();
        QTest::newRow("completed") << qint64(1) << u"4"_s << QString();
    }
    void registrationBlock()
    {
        QFETCH(qint64, user);
        QFETCH(QString, event);
        QFETCH(QString, block);
        CommunityPageFixture<CommunityEventShowState> f(backend(), prefsPath(), user);
        f.state->setRouteId(event);
        f.start();
        // Checked with no wait: the page must show loading as soon as it has its context, before
        // any answer.
        QCOMPARE(communityShows(*f.state), u"loading"_s);
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(f.state->eventCard().value(u"block"_s).toString(), block);
    }

    // Event 3 gives "full" to the same user in the rows above. With a registration added, "cancel"
    // has to win over "full", or a registered member could not give up the place.
    void registeredOnAFullEventCancels()
    {
        backend().data().insert(u"community_event_registrations"_s, QJsonObject { { u"event_id"_s, 3 }, { u"member_id"_s, 1 } });
        CommunityPageFixture<CommunityEventShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"3"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QCOMPARE(f.state->eventCard().value(u"block"_s).toString(), u"cancel"_s);
    }

    // The address of an online event is for those registered. The place reads "En ligne" in all
    // three rows; what changes is whether it is a link.
    void onlineLinkOnlyWhenRegistered_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("link");
        QTest::newRow("registered, with an address") << u"2"_s << true << true;
        QTest::newRow("not registered") << u"2"_s << false << false;
        QTest::newRow("registered, no address") << u"5"_s << true << false;
    }
    void onlineLinkOnlyWhenRegistered()
    {
        QFETCH(QString, event);
        QFETCH(bool, registered);
        QFETCH(bool, link);
        if (registered && event == u"5"_s)
            backend().data().insert(u"community_event_registrations"_s, QJsonObject { { u"event_id"_s, 5 }, { u"member_id"_s, 1 } });
        CommunityPageFixture<CommunityEventShowState> f(backend(), prefsPath(), registered ? 1 : 2);
        f.state->setRouteId(event);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        const QVariantMap card = f.state->eventCard();
        QCOMPARE(card.value(u"placeLink"_s).toBool(), link);
        QCOMPARE(card.value(u"place"_s).toString(), u"En ligne"_s);
        // The address itself has to be absent from the card, not merely left unlinked.
        QCOMPARE(card.value(u"onlineUrl"_s).toString().isEmpty(), !link);
    }

    // Uses an answer written in full here, so that each text can be traced to its field: 40
    // attendees of 50 give "40 Participants / 50" and the title "Participants (40)".
    void eventTexts()
    {
        backend().setFault(u"GET"_s, eventsOne(9),
            Fault::raw(200, R"({"event":{"id":9,"title":"<b>Salon</b>","starts_at":"2027-02-06T09:00:00Z","attendees_count":40,"max_attendees":50,
                "description_preview":"","organizer":{"id":4,"display_name":"Mathieu"}},
                "attendees":[{"display_name":" Nora ","avatar_url":null},{"display_name":"Pieter"}]})"));
        CommunityPageFixture<CommunityEventShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"9"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        const QVariantMap card = f.state->eventCard();
        // The title keeps its tags as plain characters; it is not run through the HTML reader.
        QCOMPARE(card.value(u"title"_s).toString(), u"<b>Salon</b>"_s);
        // The expected text comes from the same formatter, so the test does not depend on the time
        // zone of the machine.
        QCOMPARE(card.value(u"when"_s).toString(), communityDateTime(QDateTime::fromString(u"2027-02-06T09:00:00Z"_s, Qt::ISODate)));
        QCOMPARE(card.value(u"attendeesText"_s).toString(), u"40 Participants / 50"_s);
        QCOMPARE(card.value(u"attendeesTitle"_s).toString(), u"Participants (40)"_s);
        QCOMPARE(card.value(u"organizerPath"_s).toString(), u"/community/profile/4"_s);
        QVERIFY(card.value(u"description"_s).toString().isEmpty());
        QCOMPARE(f.state->attendeeRows().size(), 2);
        // The name arrives as " Nora " and is shown trimmed. The second attendee has no avatar_url
        // key at all and still gets a row.
        QCOMPARE(f.state->attendeeRows().first().toMap().value(u"name"_s).toString(), u"Nora"_s);
    }

    void registerThenCancel()
    {
        CommunityPageFixture<CommunityEventShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"1"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        QStringList views;
        // Connected once the first load is over, so a "loading" recorded here could come from
        // nothing but the reloads after registering and cancelling.
        QObject::connect(f.state.get(), &PageState::loadingChanged, f.state.get(), [&] { views.append(communityShows(*f.state)); });
        // The argument tells whether the user is registered now: false sends a registration, true
        // cancels it.
        f.state->registerFor(false);
        QVERIFY(f.state->registering());
        // A second click while the first is under way is ignored, which the single POST counted
        // below confirms.
        f.state->registerFor(false);
        QTRY_COMPARE(f.state->eventCard().value(u"block"_s).toString(), u"cancel"_s);
        QCOMPARE(backend().requestsTo(u"POST"_s, eventsOne(1) + u"/register"_s).size(), 1);
        QVERIFY(CommunityTestBench::toasts().contains(u"Inscription confirmée."_s));
        f.state->registerFor(true);
        QTRY_COMPARE(f.state->eventCard().value(u"block"_s).toString(), u"register"_s);
        QVERIFY(CommunityTestBench::toasts().contains(u"Inscription annulée."_s));
        // The reloads are silent: the page keeps showing the event and never falls back to its
        // loading view.
        QVERIFY(!views.contains(u"loading"_s));
    }

    // Registering lasts until the reload shows the registration: a click meanwhile sends nothing.
    void registeringHoldsThroughTheReload()
    {
        CommunityPageFixture<CommunityEventShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"1"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // Set after the first load and used once, so it slows the reload that follows the
        // registration and no other request.
        Fault slow = Fault::delay(800);
        slow.times = 1;
        backend().setFault(u"GET"_s, eventsOne(1), slow);
        const QString path = eventsOne(1) + u"/register"_s;
        f.state->registerFor(false);
        QTRY_COMPARE(backend().requestsTo(u"POST"_s, path).size(), 1);
        // The second GET shows that the POST has been answered and the reload has begun. This is
        // the moment when the old block is still on screen and a click could register twice.
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, eventsOne(1)).size(), 2);
        QVERIFY(f.state->registering());
        f.state->registerFor(false);
        QTRY_COMPARE_WITH_TIMEOUT(f.state->eventCard().value(u"block"_s).toString(), u"cancel"_s, 5000);
        QVERIFY(!f.state->registering());
        QCOMPARE(backend().requestsTo(u"POST"_s, path).size(), 1);
        // Once the reload is shown the hold is released, so cancelling goes through.
        f.state->registerFor(true);
        QTRY_COMPARE(f.state->eventCard().value(u"block"_s).toString(), u"register"_s);
    }

    // A refusal can come as an error status or as a 200 whose body says success false; both must
    // show the server's message and leave the page as it was.
    void refusedRegistrationChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::newRow("success false") << QByteArray(R"({"success":false,"message":"Inscriptions suspendues."})") << 200;
        QTest::newRow("error answer") << QByteArray(R"({"message":"Inscriptions suspendues."})") << 422;
    }
    void refusedRegistrationChangesNothing()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        backend().setFault(u"POST"_s, eventsOne(1) + u"/register"_s, Fault::raw(status, answer));
        CommunityPageFixture<CommunityEventShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"1"_s);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        // The loads are counted before the click, so the check below can tell that a refused
        // registration asks for no reload.
        const int loads = backend().requestsTo(u"GET"_s, eventsOne(1)).size();
        f.state->registerFor(false);
        QTRY_VERIFY(!f.state->registering());
        QTRY_VERIFY(CommunityTestBench::toasts().contains(u"Inscriptions suspendues."_s));
        QVERIFY(!CommunityTestBench::toasts().contains(u"Inscription confirmée."_s));
        QCOMPARE(backend().requestsTo(u"GET"_s, eventsOne(1)).size(), loads);
        QCOMPARE(f.state->eventCard().value(u"block"_s).toString(), u"register"_s);
    }

    void eventFailures_data()
    {
        QTest::addColumn<QString>("routeId");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kind");
        QTest::newRow("id not a number") << u"abc"_s << 0 << u"notFound"_s;
        QTest::newRow("unknown event") << u"99"_s << 0 << u"notFound"_s;
        QTest::newRow("server error") << u"1"_s << 500 << u"retry"_s;
        QTest::newRow("not a member") << u"1"_s << 403 << u"join"_s;
    }
    void eventFailures()
    {
        QFETCH(QString, routeId);
        QFETCH(int, status);
        QFETCH(QString, kind);
        if (status > 0)
            backend().setFault(u"GET"_s, eventsOne(1), Fault::json(status, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        CommunityPageFixture<CommunityEventShowState> f(backend(), prefsPath());
        f.state->setRouteId(routeId);
        f.start();
        QTRY_COMPARE(communityShows(*f.state), u"error"_s);
        QCOMPARE(communityErrorBlock(*f.state), kind);
        // An id that is not a number is turned down on the device, without a request.
        if (routeId == u"abc"_s)
            QVERIFY(backend().requestsTo(u"GET"_s, u"/api/mobile/community/events/abc"_s).isEmpty());
        // The rows with a status fail on an event that exists, so once the fault is cleared a new
        // load has to show it.
        if (status > 0) {
            backend().clearFaults();
            f.state->load();
            QTRY_COMPARE(communityShows(*f.state), u"shown"_s);
        }
    }

    // ---- the proposal form ----

    void proposalFormStaysOnTheDevice()
    {
        // The form is built without a context or a session; nothing tested on it needs the
        // network.
        CommunityEventCreateState form;
        QCOMPARE(form.eventType(), u"meetup"_s);
        QVERIFY(!form.online());
        QStringList labels;
        for (const QVariant& type : CommunityEventCreateState::types())
            labels.append(type.toMap().value(u"label"_s).toString());
        QCOMPARE(labels, QStringList({ u"Rencontre"_s, u"Salon"_s, u"Webinaire"_s, u"Atelier"_s, u"Conférence"_s, u"Autre"_s }));
        form.setEventType(u"webinar"_s);
        // An empty type puts the default back, so the form goes from "webinar" to "meetup" and
        // never holds an empty choice.
        form.setEventType(QString());
        QCOMPARE(form.eventType(), u"meetup"_s);
        QVERIFY(CommunityEventCreateState::webNotice().startsWith(u"La création d'événements se fait sur "_s));
        QVERIFY(CommunityEventCreateState::webNotice().endsWith(u'.'));
        // The submit button's notice: the label, then the web-only text; no request.
        CommunityPageFixture<CommunityEventsState> f(backend(), prefsPath());
        // Counts requests of every method and path. The fixture is not started, so it sends no
        // list load of its own that could blur the comparison.
        const int before = backend().requestsTo(u"*"_s, u"*"_s).size();
        communityWebOnlyToast(&f.context, u"Soumettre"_s);
        QVERIFY(CommunityTestBench::toasts().contains(u"Soumettre : Disponible uniquement sur la version web"_s));
        QCOMPARE(backend().requestsTo(u"*"_s, u"*"_s).size(), before);
    }

    // The event page follows the same rule as the list: the session ends and the page stays in
    // loading, with no error card.
    void eventUnauthorized()
    {
        backend().setFault(u"GET"_s, eventsOne(1), Fault::unauthorized());
        CommunityPageFixture<CommunityEventShowState> f(backend(), prefsPath());
        f.state->setRouteId(u"1"_s);
        f.start();
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        QCOMPARE(communityShows(*f.state), u"loading"_s);
    }
};

ORVANTIS_TEST_MAIN(TestCommunityEvents)
#include "tst_community_events.moc"
