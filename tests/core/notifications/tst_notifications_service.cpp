#include "core/notifications/notifications_service.h"

#include "await.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "recording_notifier.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "time_limits.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The full path as the backend logs it. The planted answers and the poll count both use it, so
// they always speak of the same requests.
const QString kList = u"/api/mobile/notifications"_s;

// The id is a JSON value, not a number, so that a test can send text or an object as an id. The
// message follows from the title: "dix-sept" gives "Texte de dix-sept".
QJsonObject item(const QJsonValue& id, const QString& title)
{
    return QJsonObject { { u"id"_s, id }, { u"title"_s, title }, { u"message"_s, QString(u"Texte de "_s + title) } };
}

QJsonObject answer(const QJsonArray& items)
{
    return QJsonObject { { u"data"_s, items }, { u"meta"_s, QJsonObject { { u"total"_s, items.size() } } } };
}

} // namespace

/** The desktop notification service on a real session against the stand-in backend, with a recording notifier. */
class TstNotificationsService : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QNetworkAccessManager m_network;

    /** One installation: its preference file, its session and the service on them. */
    struct Rig {
        // The order of these members matters: the session is built from the client and the store,
        // and the store from the credentials. Destruction runs backwards, so the service goes
        // before the notifier, session and preferences it was given, and the directory goes last.
        QTemporaryDir dir;
        std::unique_ptr<Prefs> prefs;
        FakeCredentialStore credentials;
        SecureStore store { &credentials };
        ApiClient client;
        AppSession session { client, store };
        RecordingNotifier notifier;
        std::unique_ptr<NotificationsService> service;

        Rig(QNetworkAccessManager* network, const QString& base, bool readablePrefs)
            : client(network, base)
        {
            // Wide limits keep a slow machine from turning a normal poll into a time-out; the
            // time-out row of failingPollIsQuiet() narrows them again.
            client.setTimeLimits(TestLimits::all(TestLimits::generous));
            QString path = dir.filePath(u"prefs.ini"_s);
            // A directory where the file should be: the store cannot be opened.
            if (!readablePrefs)
                QDir().mkpath(path);
            // Opened only now because the blocking directory, when one is wanted, must already
            // stand at that path. The service comes after it, as it takes the preferences by
            // reference.
            prefs = std::make_unique<Prefs>(path);
            service = std::make_unique<NotificationsService>(session, *prefs, notifier);
        }
        // Reads the preference itself, so that a test can tell what was written to the store from
        // what the service holds in lastSeenId().
        [[nodiscard]] std::optional<qint64> storedLastId() const { return prefs->getInt(NotificationsService::lastIdKey); }
    };

    // An absent argument leaves its key unwritten, which is how a first run looks. The values are
    // written before the test calls start().
    std::unique_ptr<Rig> make(std::optional<qint64> lastId = std::nullopt, std::optional<bool> enabled = std::nullopt, bool readablePrefs = true)
    {
        // Kept on the heap so that its address never changes: the session and the service were
        // built from members of this same object.
        auto rig = std::make_unique<Rig>(&m_network, m_backend.apiBaseUrl(), readablePrefs);
        if (lastId)
            rig->prefs->setInt(NotificationsService::lastIdKey, *lastId);
        if (enabled)
            rig->prefs->setBool(NotificationsService::enabledKey, *enabled);
        // Long enough that only the polls a test asks for happen.
        rig->service->setPollInterval(1h);
        return rig;
    }

    // Hands the session a token directly, without a login request. Calling it again on a signed-in
    // session is a session change, which the tests use to trigger another poll.
    void signIn(Rig& rig, qint64 userId) { await(rig.session.adoptToken(m_backend.issueToken(userId), QJsonObject { { u"id"_s, userId } })); }
    // The answer stays in place for later polls too, until another one replaces it or init()
    // clears it.
    void answerWith(const QJsonValue& body) { m_backend.setFault(u"GET"_s, kList, Fault::json(200, body)); }
    [[nodiscard]] qsizetype polls() const { return m_backend.requestsTo(u"GET"_s, kList).size(); }

    /** Waits until the backend has received `count` polls and the client has had time to read the last answer. */
    void waitForPolls(qsizetype count)
    {
        // The count must match exactly: if more polls than `count` have already arrived, this
        // waits in vain and fails.
        QTRY_COMPARE(polls(), count);
        QTest::qWait(100);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    /** The first poll of an installation waits for the timer and only records where the backlog ends. */
    void firstRunShowsNothingOld()
    {
        auto rig = make();
        rig->service->setPollInterval(400ms);
        await(rig->service->start());
        QCOMPARE(rig->notifier.setUps, (QList<std::pair<QString, bool>> { { u"Orvantis"_s, true } }));
        QVERIFY(rig->service->notifierReady());
        signIn(*rig, 1);
        // 150 ms lies well inside the 400 ms interval, so a poll made at sign-in would show here,
        // before the first tick.
        QTest::qWait(150);
        QCOMPARE(polls(), 0);

        // No answer is planted yet, so 60 is the highest id in the backend's own list for user 1.
        QTRY_COMPARE(rig->service->lastSeenId(), 60);
        QCOMPARE(rig->storedLastId(), 60);
        QVERIFY(rig->notifier.shown.isEmpty());

        // From then on a newer notification pops up, once.
        answerWith(answer({ item(64, u"Facture FAC-2026-010 payée"_s), item(60, u"Devis sans réponse"_s) }));
        // Only ids strictly above the last seen one are new: with 60 recorded, 64 pops up and 60
        // does not.
        QTRY_COMPARE(rig->notifier.titles(), QStringList { u"Facture FAC-2026-010 payée"_s });
        const qsizetype seen = polls();
        // Two more ticks bring the same answer, but 64 is no longer above the recorded 64, so the
        // single popup stays single.
        waitForPolls(seen + 2);
        QCOMPARE(rig->notifier.shown.size(), 1);
        QCOMPARE(rig->storedLastId(), 64);
    }

    /** Five new ones show the first three in the answer's order; the highest id of the whole answer is kept. */
    void atMostThreeNewPerPoll()
    {
        auto rig = make(10);
        // With 10 as the last seen id, 17, 14, 16, 12 and 13 are new. The text "14" counts as a
        // number, while the unreadable text and the object count as 0 and take none of the three
        // places. The popups are therefore 17, 14 and 16, and 17 is recorded.
        answerWith(answer({ item(17, u"dix-sept"_s), item(u"14"_s, u"quatorze"_s), item(u"pas un nombre"_s, u"sans numéro"_s),
            item(QJsonObject { { u"id"_s, 99 } }, u"objet"_s), item(16, u"seize"_s), item(12, u"douze"_s), item(13, u"treize"_s), item(10, u"dix"_s),
            item(9, u"neuf"_s) }));
        // Already signed in when the service starts: it polls at once.
        signIn(*rig, 1);
        await(rig->service->start());
        QTRY_COMPARE(rig->service->lastSeenId(), 17);
        QCOMPARE(rig->notifier.titles(), (QStringList { u"dix-sept"_s, u"quatorze"_s, u"seize"_s }));
        QCOMPARE(rig->storedLastId(), 17);

        const DesktopNotification& first = rig->notifier.shown.at(0);
        QCOMPARE(first.body, u"Texte de dix-sept"_s);
        QVERIFY(!first.silent);
        // Popup ids are random UUIDs made for the popup, not the backend's ids, and two popups of
        // one poll must differ.
        QCOMPARE(QUuid::fromString(first.id).version(), QUuid::Random);
        QVERIFY(first.id != rig->notifier.shown.at(1).id);

        // Another change of the session polls once more, without a second timer; the two left over never show.
        await(rig->session.adoptToken(m_backend.issueToken(1), QJsonObject { { u"id"_s, 1 } }));
        // The interval is one hour, so the second poll can only come from the session change. 12
        // and 13 now lie below the recorded 17, which is why they stay unseen.
        waitForPolls(2);
        QCOMPARE(rig->notifier.shown.size(), 3);
        QCOMPARE(rig->service->findChildren<QTimer*>().size(), 1);
    }

    /** Polls that overlap (a session change while the previous poll waits) never show a notification twice. */
    void overlappingPollsShowOnce()
    {
        auto rig = make(10);
        const QJsonObject body = answer({ item(12, u"douze"_s), item(11, u"onze"_s) });
        // The 300 ms delay keeps the first poll open while the second starts, so both leave with
        // 10 as the last seen id. The first answer handled raises it to 12; the other must be
        // compared with that new value, not with the one from its start.
        m_backend.setFault(u"GET"_s, kList, Fault { .status = 200, .body = QJsonDocument(body).toJson(), .delayMs = 300 });
        signIn(*rig, 1);
        await(rig->service->start());
        signIn(*rig, 1);
        QTRY_COMPARE(polls(), 2);
        QTRY_COMPARE(rig->service->lastSeenId(), 12);
        // Outlasts the 300 ms delay, so the second answer has also been handled when the titles
        // are compared.
        QTest::qWait(400);
        QCOMPARE(rig->notifier.titles(), (QStringList { u"douze"_s, u"onze"_s }));
    }

    // The title comes from the first usable key among title, subject and type, then from the
    // application's name. An empty text is usable and stops the search; null is passed over. For
    // the body, message wins over body.
    void popupTexts_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::newRow("title and message") << QJsonObject { { u"title"_s, u"Facture payée"_s }, { u"message"_s, u"2 057,00 €"_s }, { u"body"_s, u"non"_s } }
                                           << u"Facture payée"_s << u"2 057,00 €"_s;
        QTest::newRow("empty title kept") << QJsonObject { { u"title"_s, u""_s }, { u"subject"_s, u"non"_s } } << u""_s << u""_s;
        QTest::newRow("null title falls through") << QJsonObject { { u"title"_s, QJsonValue() }, { u"subject"_s, u"Relevé importé"_s } } << u"Relevé importé"_s
                                                  << u""_s;
        QTest::newRow("type as text") << QJsonObject { { u"type"_s, u"Rappel"_s }, { u"content"_s, u"Échéance demain"_s } } << u"Rappel"_s
                                      << u"Échéance demain"_s;
        QTest::newRow("type as number") << QJsonObject { { u"type"_s, 4 }, { u"body"_s, u"Corps"_s } } << u"4"_s << u"Corps"_s;
        QTest::newRow("nothing") << QJsonObject { { u"text"_s, u"lu seulement par les pages"_s } } << u"Orvantis"_s << u""_s;
    }
    void popupTexts()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, title);
        QFETCH(QString, body);
        const DesktopNotification popup = NotificationsService::popupFor(json);
        QCOMPARE(popup.title, title);
        QCOMPARE(popup.body, body);
    }

    // 0 means that no usable id was found, and it is never above a last seen id of 0 or more.
    // Reals lose their fraction, so 42.9 gives 42, but text must be a whole integer, so "42.5"
    // gives 0.
    void itemIds_data()
    {
        QTest::addColumn<QJsonValue>("id");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("integer") << QJsonValue(42) << qint64(42);
        QTest::newRow("real") << QJsonValue(42.9) << qint64(42);
        QTest::newRow("text") << QJsonValue(u"42"_s) << qint64(42);
        QTest::newRow("text of no integer") << QJsonValue(u"quarante-deux"_s) << qint64(0);
        QTest::newRow("decimal text") << QJsonValue(u"42.5"_s) << qint64(0);
        QTest::newRow("object") << QJsonValue(QJsonObject { { u"id"_s, 42 } }) << qint64(0);
        QTest::newRow("list") << QJsonValue(QJsonArray { 42 }) << qint64(0);
        QTest::newRow("null") << QJsonValue() << qint64(0);
        // Converting a double outside the range of qint64 is undefined in C++, so such a value has
        // to be caught before the conversion.
        QTest::newRow("huge real") << QJsonValue(1e300) << qint64(0);
    }
    void itemIds()
    {
        QFETCH(QJsonValue, id);
        QFETCH(qint64, expected);
        QCOMPARE(NotificationsService::itemId(QJsonObject { { u"id"_s, id } }), expected);
    }

    // Switching popups off does not stop the polls or the recording: the id moves from 10 to 12,
    // so 11 and 12 would not count as new if popups were switched on later.
    void disabledStillTracks()
    {
        auto rig = make(10, false);
        answerWith(answer({ item(12, u"douze"_s), item(11, u"onze"_s) }));
        signIn(*rig, 1);
        await(rig->service->start());
        QVERIFY(!rig->service->enabled());
        QTRY_COMPARE(rig->service->lastSeenId(), 12);
        QCOMPARE(rig->storedLastId(), 12);
        QVERIFY(rig->notifier.shown.isEmpty());
    }

    void notifierNotReady_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::newRow("set-up refused") << false;
        QTest::newRow("set-up throws") << true;
    }
    // A notifier that refuses and one that throws end alike: start() completes, the notifier is
    // reported as not ready, and polls go on moving the last seen id without popups.
    void notifierNotReady()
    {
        QFETCH(bool, throws);
        auto rig = make(10);
        rig->notifier.ready = false;
        rig->notifier.failSetUp = throws;
        answerWith(answer({ item(12, u"douze"_s) }));
        signIn(*rig, 1);
        // Attached before start(), because the signal is expected during that call.
        QSignalSpy changed(rig->service.get(), &NotificationsService::changed);
        await(rig->service->start());
        QVERIFY(!rig->service->notifierReady());
        QVERIFY(changed.size() >= 1);
        QTRY_COMPARE(rig->service->lastSeenId(), 12);
        QVERIFY(rig->notifier.shown.isEmpty());
    }

    void emptyListChangesNothing_data()
    {
        QTest::addColumn<QJsonValue>("body");
        QTest::newRow("empty data") << QJsonValue(QJsonObject { { u"data"_s, QJsonArray {} } });
        QTest::newRow("bare empty list") << QJsonValue(QJsonArray {});
        QTest::newRow("no list at all") << QJsonValue(QJsonObject { { u"unread_count"_s, 3 } });
        // 20 is above the last seen 10, but a bare number is no notification and must not move the
        // id.
        QTest::newRow("only items that are not objects") << QJsonValue(QJsonObject { { u"notifications"_s, QJsonArray { 20, u"vingt"_s } } });
    }
    void emptyListChangesNothing()
    {
        QFETCH(QJsonValue, body);
        auto rig = make(10);
        answerWith(body);
        signIn(*rig, 1);
        await(rig->service->start());
        // The expected values equal the starting ones, so the checks mean nothing until a poll has
        // been answered.
        waitForPolls(1);
        QCOMPARE(rig->service->lastSeenId(), 10);
        QCOMPARE(rig->storedLastId(), 10);
        QVERIFY(rig->notifier.shown.isEmpty());
    }

    /** A failed poll is silent and changes nothing; the next tick tries again. */
    void failingPollIsQuiet_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("server error") << Fault::json(500, QJsonObject { { u"message"_s, u"Erreur serveur."_s } });
        QTest::newRow("unauthorised") << Fault::unauthorized();
        QTest::newRow("not JSON") << Fault::raw(200, "<html>maintenance</html>", "text/html");
        QTest::newRow("time-out") << Fault { .status = 200, .body = "{}", .delayMs = TestLimits::beyond() };
    }
    void failingPollIsQuiet()
    {
        QFETCH(Fault, fault);
        auto rig = make(55);
        if (fault.delayMs > 0) // the answer comes after the limit
            rig->client.setTimeLimits(TestLimits::all(TestLimits::brief));
        // Only the first poll meets the fault; the next tick gets the backend's own list.
        fault.times = 1;
        m_backend.setFault(u"GET"_s, kList, fault);
        signIn(*rig, 1);
        rig->service->setPollInterval(700ms);
        await(rig->service->start());
        // The poll made at start is over and the 700 ms tick has not come yet, so exactly one
        // request is expected. In the time-out row the brief limit has to run out within this
        // wait.
        QTest::qWait(400);
        QCOMPARE(polls(), 1);
        QCOMPARE(rig->service->lastSeenId(), 55);
        QVERIFY(rig->notifier.shown.isEmpty());
        // Holds for the 401 row as well: one refused poll does not sign the user out.
        QCOMPARE(rig->session.state(), SessionState::signedIn);

        // The demo user's list, newest first, holds 56 to 60 above the last seen id.
        QTRY_COMPARE(rig->service->lastSeenId(), 60);
        // Five ids are new, 56 to 60, and the limit of three per poll applies after a failure too.
        QCOMPARE(rig->notifier.titles().size(), 3);
        QCOMPARE(rig->notifier.titles().first(), u"Devis DEV-2026-002 sans réponse"_s);
    }

    /** Polling runs only while signed in; the last seen id belongs to the machine, not to the user. */
    void pollingFollowsTheSession()
    {
        auto rig = make(61);
        rig->service->setPollInterval(200ms);
        await(rig->service->start());
        QVERIFY(!rig->service->polling()); // still booting
        await(rig->session.restore()); // no stored token
        QCOMPARE(rig->session.state(), SessionState::signedOut);
        QVERIFY(!rig->service->polling());

        signIn(*rig, 1);
        QVERIFY(rig->service->polling());
        QTRY_VERIFY(polls() >= 2);
        QVERIFY(rig->notifier.shown.isEmpty()); // the demo user has nothing above 61

        await(rig->session.expire());
        QVERIFY(!rig->service->polling());
        // Lets a request already on its way reach the log before the count is taken. The 600 ms
        // that follow cover three intervals of 200 ms.
        QTest::qWait(150);
        const qsizetype afterSignOut = polls();
        QTest::qWait(600);
        QCOMPARE(polls(), afterSignOut);

        // The second account's 61, 62 and 63: only those above the previous user's 61 show, in the answer's order.
        signIn(*rig, 2);
        QTRY_COMPARE(rig->notifier.titles(), (QStringList { u"Maintenance planifiée"_s, u"Document Peppol reçu"_s }));
        QCOMPARE(rig->service->lastSeenId(), 63);
        await(rig->session.expire());
    }

    /** Without a preference store the service stays off for the run: no set-up, no listener, no polls. */
    void unreadablePrefsKeepTheServiceOff()
    {
        auto rig = make(std::nullopt, std::nullopt, false);
        rig->service->setPollInterval(100ms);
        QVERIFY(!rig->prefs->isReadable());
        await(rig->service->start());
        QVERIFY(rig->notifier.setUps.isEmpty());
        signIn(*rig, 1);
        QVERIFY(!rig->service->polling());
        // Three intervals of 100 ms, enough for a running timer to show itself.
        QTest::qWait(300);
        QCOMPARE(polls(), 0);
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the output of moc has to be included
// at the end.
ORVANTIS_TEST_MAIN_CORE(TstNotificationsService)
#include "tst_notifications_service.moc"
