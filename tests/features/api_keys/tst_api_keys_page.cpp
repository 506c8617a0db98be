// The API keys page's state against the stand-in: the load and its outcomes (ready, empty, keys routes not offered,
// errors, 401), a shop switch that drops the secret and ignores the old shop's late answer, the counters on UTC
// seconds, the switch as the backend answers it, regeneration and deletion with the secret panel, a creation that
// survives its silent reload and the closing of its modal, and the secret kept out of every log line, file and copy
// but the one "Copier" makes; and the page on screen, which blocks each mode shows at desktop and phone widths.

#include "answered_dialogs.h"
#include "core/app_session.h"
#include "features/api_keys/api_key_form_state.h"
#include "features/api_keys/api_keys_page_state.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "signed_in_stand_in.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tst_api_keys_page {

// Drives ApiKeysPageState alone through ApiKeysFixture, then the real ApiKeysPage in a QmlScene
// over a signed-in application. A state test opens the page, starts a load or an action, waits for
// loaded or actionFinished, and compares the rows, mode, last toast and recorded requests. Dialogs
// go through the shared AnsweredDialogs, whose answer must be set before the action that asks.
// m_backend is new for each run, while m_app is started once and reused by the view tests, so its
// faults are cleared after each of them.
const QString kKeysPath = u"/api/mobile/api-keys"_s;

// The toasts belong to one shared instance, so read this only once the action under test has shown
// its own message. An empty string means there is no entry.
QString lastToast()
{
    const auto entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

// Keeps the order of the rows, so comparing the result checks the sorting as well as the names.
QStringList rowNames(const ApiKeysPageState& state)
{
    QStringList out;
    for (const QVariant& row : state.rows())
        out.append(row.toMap().value(u"name"_s).toString());
    return out;
}

// An unknown id gives an empty map, whose values read as false or empty. A check that a flag is
// off therefore also passes when the row is gone, so pair it with a check of the row itself where
// that matters.
QVariantMap rowOf(const ApiKeysPageState& state, qint64 id)
{
    for (const QVariant& row : state.rows()) {
        if (row.toMap().value(u"id"_s).toLongLong() == id)
            return row.toMap();
    }
    return {};
}

// The masked key is derived from the id, so id 5 gives ovk_5...abcd. Pass a null lastUsed for a
// key that was never used, or an ISO date string otherwise. The single GET on customers keeps the
// key short of full access.
QJsonObject keyJson(qint64 id, const QString& name, const QJsonValue& lastUsed, bool active = true)
{
    return QJsonObject { { u"id"_s, id }, { u"name"_s, name }, { u"masked_key"_s, u"ovk_%1...abcd"_s.arg(id) }, { u"is_active"_s, active },
        { u"last_used_at"_s, lastUsed }, { u"permissions"_s, QJsonObject { { u"customers"_s, QJsonArray { u"GET"_s } } } } };
}

// Wraps keys the way the list route answers them; an empty array stands for a shop that has no key
// yet, which is a success and not an error.
QJsonObject feedWith(const QJsonArray& keys)
{
    return QJsonObject { { u"success"_s, true }, { u"api_keys"_s, keys } };
}

/** Every message of the process while it lives, every logging category on. */
struct LogRecorder {
    // Static because a Qt message handler is a plain function with no pointer to an object. A new
    // recorder clears the list, so it holds the messages of the latest one only.
    static inline QStringList lines;
    // Stores the category with the text, so a leak through either would be found. It does not pass
    // messages on, so they are not printed while a recorder lives.
    static void handler(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        lines.append(QString::fromUtf8(context.category ? context.category : "") + u' ' + message);
    }
    QtMessageHandler previous;
    LogRecorder()
    {
        lines.clear();
        // Debug output of many categories is off by default; turning everything on lets the test
        // see what a quiet category would write.
        QLoggingCategory::setFilterRules(u"*=true"_s);
        previous = qInstallMessageHandler(&LogRecorder::handler);
    }
    // Hands messages back to the handler the constructor found. Being a destructor, it also runs
    // when a failed QVERIFY leaves the scope early.
    ~LogRecorder()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
};

/** The page state on the stand-in, signed in as the shops' owner on the first shop. */
struct ApiKeysFixture : PageFixture<ApiKeysPageState> {
    // The limit is for the time-out case, which needs a brief one; the generous default keeps slow
    // machines from failing the other tests.
    ApiKeysFixture(StandInBackend& backend, const QString& prefsPath, std::chrono::milliseconds limit = TestLimits::generous)
        : PageFixture(backend, prefsPath, limit)
    {
        // The shop is chosen before start(), so the first load already belongs to shop 1. A test
        // for another shop calls setShopKey again before opening.
        state->setShopKey(1);
    }
    bool start() { return open(); }
    // Names the signal to wait for and the call that causes it. reload(false) is the silent form,
    // which does not start the page over as a first load does.
    bool reloadSilently()
    {
        return settle(&ApiKeysPageState::loaded, [this] { state->reload(false); });
    }
    // For actions that end through the event loop: wait() needs a signal that arrives after the
    // action has returned. True means that the action on this id ended, not that it succeeded,
    // since failures emit actionFinished too.
    bool act(const std::function<void()>& action, qint64 id)
    {
        QSignalSpy finished(state.get(), &ApiKeysPageState::actionFinished);
        action();
        return finished.wait(10000) && finished.first().first().toLongLong() == id;
    }
};

class TestApiKeysPage : public QObject {
    Q_OBJECT

    std::unique_ptr<StandInBackend> m_backend;
    // Shared by all the tests of the class, so the search for leaked secrets also covers
    // preferences written by earlier tests.
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;
    // The application signed in as the everyday user, for the page on screen (made by the first view test).
    std::unique_ptr<SignedInStandIn> m_app;

    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }
    StandInBackend& backend() { return *m_backend; }
    // Starts the application on first use and keeps it for later view tests. A failed start is
    // dropped, so the next test tries again instead of using a half-started application.
    bool startApp()
    {
        if (!m_app) {
            m_app = std::make_unique<SignedInStandIn>();
            if (!m_app->start()) {
                m_app.reset();
                return false;
            }
        }
        return true;
    }
    // Changes the user's shop in the backend's data only. The page's own shop is set separately
    // with setShopKey, and the tests that change shop do both, backend first.
    void useShop(qint64 shopId) { backend().data().update(u"users"_s, 1, QJsonObject { { u"default_shop_id"_s, shopId } }); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dialogs.attach()); }
    void cleanupTestCase()
    {
        // The application goes first, while the dialog harness is still attached, in the reverse
        // order of their creation.
        m_app.reset();
        m_dialogs.detach();
    }
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        QVERIFY(m_backend->start() > 0);
        m_dialogs.reset();
    }
    void cleanup()
    {
        m_backend.reset();
        // m_app outlives the test, so a fault left on its backend would change the answers of the
        // next view test.
        if (m_app)
            m_app->backend.clearFaults();
    }

    // The first shop has two keys: 71, active and already used, and 72, inactive, never used and
    // of the legacy kind. Most tests below act on 71 and keep 72 as the row that must not change.
    void loadsTheShopsKeys()
    {
        ApiKeysFixture f(backend(), prefsPath());
        // Before the first answer the mode is already loading, so the page does not pass through
        // an empty ready state.
        QCOMPARE(f.state->mode(), u"loading"_s);
        QVERIFY(f.start());
        QCOMPARE(f.state->mode(), u"ready"_s);
        QCOMPARE(rowNames(*f.state), QStringList({ u"Export comptable"_s, u"Site vitrine"_s }));
        QCOMPARE(f.state->countBadge(), u"2 clés"_s);
        QCOMPARE(f.state->activeCount(), 1);
        QCOMPARE(f.state->inactiveCount(), 1);
        QCOMPARE(f.state->neverUsedCount(), 1);
        QVERIFY(f.state->canUpdate());
        QVERIFY(f.state->canRegenerate());
        // The first active key feeds the reference.
        QCOMPARE(f.state->sampleKey(), u"ovk_7f3a...91c2"_s);
        // The legacy key shows what the table allows on each listed resource.
        const QVariantList lines = rowOf(*f.state, 72).value(u"permissions"_s).toList();
        QCOMPARE(lines.size(), 2);
        for (const QVariant& line : lines) {
            const QVariantMap map = line.toMap();
            // The four methods of products and the single one of the other resource come from the
            // table, since a legacy key names resources without methods.
            const int methods = map.value(u"resource"_s) == u"products"_s ? 4 : 1;
            QCOMPARE(map.value(u"methods"_s).toList().size(), methods);
        }
        QVERIFY(rowOf(*f.state, 72).value(u"neverUsed"_s).toBool());
        QVERIFY(!rowOf(*f.state, 71).value(u"fullAccess"_s).toBool());
    }

    // 404 and 405 both mean that the shop has no key routes, which gives the missing mode without
    // a message. The other failures give the error mode, with the backend's message where there is
    // one and the application's own text otherwise.
    void loadOutcomes_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("badge");
        QTest::newRow("no key") << Fault::json(200, feedWith({})) << u"ready"_s << QString() << QStringList() << u"0 clés"_s;
        // One row checks two fallbacks: the text shown in place of an empty name, and the singular
        // in the badge. Zero takes the plural, as the rows without keys show.
        QTest::newRow("one key without a name") << Fault::json(200, feedWith({ keyJson(5, QString(), QJsonValue::Null) })) << u"ready"_s << QString()
                                                << QStringList { u"Sans nom"_s } << u"1 clé"_s;
        QTest::newRow("404: not offered") << Fault::json(404, QJsonObject { { u"message"_s, u"Not Found"_s } }) << u"missing"_s << QString() << QStringList()
                                          << u"0 clés"_s;
        QTest::newRow("405: not offered") << Fault::json(405, QJsonObject { { u"message"_s, u"Method Not Allowed"_s } }) << u"missing"_s << QString()
                                          << QStringList() << u"0 clés"_s;
        QTest::newRow("500 with its message") << Fault::json(500, QJsonObject { { u"message"_s, u"Serveur en maintenance"_s } }) << u"error"_s
                                              << u"Serveur en maintenance"_s << QStringList() << u"0 clés"_s;
        QTest::newRow("refusal in a 200") << Fault::raw(200, R"({"success":false,"message":"Refusé"})") << u"error"_s << u"Refusé"_s << QStringList()
                                          << u"0 clés"_s;
        QTest::newRow("unreadable") << Fault::raw(200, "{not json") << u"error"_s << u"La réponse du serveur est illisible."_s << QStringList() << u"0 clés"_s;
        QTest::newRow("time-out") << Fault::delay(TestLimits::beyond()) << u"error"_s << u"Impossible de charger les clés API."_s << QStringList()
                                  << u"0 clés"_s;
    }
    void loadOutcomes()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, mode);
        QFETCH(QString, message);
        QFETCH(QStringList, names);
        QFETCH(QString, badge);
        backend().setFault(u"GET"_s, kKeysPath, fault);
        // Only a delayed answer gets the brief limit; an immediate one has the generous limit and
        // cannot time out by accident.
        ApiKeysFixture f(backend(), prefsPath(), fault.delayMs > 0 ? TestLimits::brief : TestLimits::generous);
        QVERIFY(f.start());
        QCOMPARE(f.state->mode(), mode);
        QCOMPARE(f.state->error(), message);
        QCOMPARE(rowNames(*f.state), names);
        QCOMPARE(f.state->countBadge(), badge);
        // None of these failures may sign the user out; a 401 does, and has its own test.
        QVERIFY(f.session.state() == SessionState::signedIn);
    }

    void aFailedReloadEmptiesTheListAndRetryRecovers()
    {
        ApiKeysFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // A silent reload that fails must not leave the earlier keys on screen. The rows and the
        // sample key go, and the mode becomes missing as it would on a first load.
        backend().setFault(u"GET"_s, kKeysPath, Fault::json(404, QJsonObject {}));
        QVERIFY(f.reloadSilently());
        QCOMPARE(f.state->mode(), u"missing"_s);
        QCOMPARE(f.state->total(), 0);
        QCOMPARE(f.state->sampleKey(), QString());
        // No key action runs in that mode: the web-only notice, nothing sent.
        f.state->create();
        // Neither call may get through: no dialog opens for the creation and no toggle request is
        // recorded for key 71.
        f.state->toggle(71);
        QCOMPARE(lastToast(), u"Disponible uniquement sur la version web"_s);
        QCOMPARE(m_dialogs.opened, 0);
        QCOMPARE(backend().requestsTo(u"POST"_s, kKeysPath + u"/71/toggle"_s).size(), 0);
        // Moves from missing to error, to show that the mode follows the latest answer and does
        // not stick to the first failure.
        backend().setFault(u"GET"_s, kKeysPath, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        QVERIFY(f.reloadSilently());
        QCOMPARE(f.state->mode(), u"error"_s);
        backend().clearFaults();
        // The delay holds the retry open, so the cleared message and the refreshing flag can be
        // checked before the answer replaces them.
        backend().setFault(u"GET"_s, kKeysPath, Fault::delay(200));
        QSignalSpy loaded(f.state.get(), &ApiKeysPageState::loaded);
        f.state->reload(false);
        // The message is cleared while the retry runs.
        QCOMPARE(f.state->error(), QString());
        QVERIFY(f.state->refreshing());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(f.state->mode(), u"ready"_s);
        QCOMPARE(f.state->total(), 2);
    }

    void aShopWithoutKeyRoutesIsMissing()
    {
        // Set before the page opens, because the backend's answer depends on the user's shop: this
        // one gets no key routes, without any fault being planted.
        useShop(3);
        ApiKeysFixture f(backend(), prefsPath());
        f.state->setShopKey(3);
        QVERIFY(f.start());
        QCOMPARE(f.state->mode(), u"missing"_s);
    }

    void unauthorizedEndsTheSession()
    {
        backend().setFault(u"GET"_s, kKeysPath, Fault::unauthorized());
        ApiKeysFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
        // The page keeps its loading look and shows no message, so no error card appears while the
        // session ends.
        QCOMPARE(f.state->mode(), u"loading"_s);
        QCOMPARE(f.state->error(), QString());
    }

    // The old shop's request is held back until after the switch, so two answers compete for the
    // same rows. Shop 2 must win, and the secret of shop 1 must be gone as soon as the shop
    // changes.
    void aShopSwitchDropsTheSecretAndTheOldAnswer()
    {
        ApiKeysFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        m_dialogs.answer = true;
        QVERIFY(f.act([&] { f.state->regenerate(71); }, 71));
        QVERIFY(f.state->hasSecret());
        // A silent reload of the first shop answers late, after the switch.
        backend().setFault(u"GET"_s, kKeysPath, Fault::late(400));
        QSignalSpy loaded(f.state.get(), &ApiKeysPageState::loaded);
        f.state->reload(false);
        // The second GET has to reach the backend before the faults are cleared. Otherwise the
        // silent reload could be answered at once or for the new shop, and there would be no late
        // answer to ignore.
        QTRY_COMPARE(backend().requestsTo(u"GET"_s, kKeysPath).size(), 2);
        backend().clearFaults();
        useShop(2);
        // The switch starts its own load; no reload is called here. The checks that follow run
        // before any answer, so they show that setShopKey itself empties the page.
        f.state->setShopKey(2);
        QVERIFY(!f.state->hasSecret());
        QCOMPARE(f.state->mode(), u"loading"_s);
        QCOMPARE(f.state->total(), 0);
        // One loaded comes from the silent reload and one from the switch. Waiting for both means
        // the old request has ended before the rows are compared.
        QTRY_COMPARE(loaded.size(), 2);
        QCOMPARE(f.state->mode(), u"ready"_s);
        QCOMPARE(rowNames(*f.state), QStringList { u"Boutique en ligne"_s });
    }

    // A key counts as recently used for less than 30 times 86400 seconds, 2592000 in all, with the
    // limit itself excluded. The rows step around that limit over a period that contains a clock
    // change.
    void usedCountsUtcSeconds_data()
    {
        QTest::addColumn<QDateTime>("lastUsed");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("recent");
        const QTimeZone brussels("Europe/Brussels");
        // Summer time ends on 2026-10-25: a local day is then 25 hours long.
        const QDateTime before(QDate(2026, 10, 10), QTime(12, 0), brussels);
        QTest::newRow("29 days 23 hours across the clock change") << before << before.toUTC().addSecs(29 * 86400 + 23 * 3600) << true;
        // The row that separates the two ways of counting: the key was used on 10 October at 12:00
        // in Brussels, 10:00 UTC, and 30 days of seconds end on 9 November at 10:00 UTC, 11:00
        // local. By the wall clock an hour is still missing; by UTC seconds the 30 days are
        // complete, so the use is no longer recent.
        QTest::newRow("30 days to the second") << before << before.toUTC().addSecs(30 * 86400) << false;
        QTest::newRow("one second short of 30 days") << before << before.toUTC().addSecs(30 * 86400 - 1) << true;
        QTest::newRow("a few days") << QDateTime(QDate(2026, 12, 10), QTime(8, 0), QTimeZone::utc())
                                    << QDateTime(QDate(2026, 12, 17), QTime(8, 0), QTimeZone::utc()) << true;
    }
    void usedCountsUtcSeconds()
    {
        QFETCH(QDateTime, lastUsed);
        QFETCH(QDateTime, now);
        QFETCH(bool, recent);
        // Key 1 carries the date under test, sent in UTC with milliseconds. Key 2 was never used
        // and checks that a null date is counted apart.
        backend().setFault(u"GET"_s, kKeysPath,
            Fault::json(200, feedWith({ keyJson(1, u"A"_s, lastUsed.toUTC().toString(Qt::ISODateWithMs)), keyJson(2, u"B"_s, QJsonValue::Null, false) })));
        ApiKeysFixture f(backend(), prefsPath());
        // Fixes the present before the load, so the result does not depend on the day the test
        // runs.
        f.state->setNow(now);
        QVERIFY(f.start());
        // A use that is too old falls in neither counter: with key 1 at the 30-day limit, used is
        // 0 and never used is still 1, although there are two keys.
        QCOMPARE(f.state->usedCount(), recent ? 1 : 0);
        QCOMPARE(rowOf(*f.state, 1).value(u"recent"_s).toBool(), recent);
        QCOMPARE(f.state->neverUsedCount(), 1);
    }

    // The row on screen changes before the answer comes, and the answer then decides. A success
    // sets the state it reports, and a failure puts back the state from before the click.
    void theSwitchFollowsTheAnswer_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("toast");
        // A delay of zero alters nothing, so the backend really switches the key off.
        QTest::newRow("switched off") << Fault::delay(0) << false << u"Clé désactivée"_s;
        // The click asked for off, but the answer says the key is on. The answer wins, and the
        // toast names the state that resulted, not the one requested.
        QTest::newRow("the backend keeps it on") << Fault::json(200, QJsonObject { { u"success"_s, true }, { u"is_active"_s, true } }) << true
                                                 << u"Clé activée"_s;
        QTest::newRow("failure restores it") << Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }) << true << u"Panne"_s;
        QTest::newRow("refusal in a 200 restores it") << Fault::raw(200, R"({"success":false,"message":"Refusé"})") << true << u"Refusé"_s;
        // The answer does arrive, with status 200, but its body cannot be parsed. Without a
        // readable state the switch returns to where it was.
        QTest::newRow("network failure") << Fault::raw(200, "{not json") << true << u"La réponse du serveur est illisible."_s;
    }
    void theSwitchFollowsTheAnswer()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, active);
        QFETCH(QString, toast);
        ApiKeysFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        backend().setFault(u"POST"_s, kKeysPath + u"/71/toggle"_s, fault);
        // Not done with act(), because the row has to be checked between the click and the answer.
        QSignalSpy finished(f.state.get(), &ApiKeysPageState::actionFinished);
        f.state->toggle(71);
        // At once on screen, and busy: a second switch is ignored.
        QVERIFY(!rowOf(*f.state, 71).value(u"isActive"_s).toBool());
        QVERIFY(rowOf(*f.state, 71).value(u"busy"_s).toBool());
        f.state->toggle(71);
        QVERIFY(finished.wait(10000));
        QCOMPARE(rowOf(*f.state, 71).value(u"isActive"_s).toBool(), active);
        QVERIFY(!rowOf(*f.state, 71).value(u"busy"_s).toBool());
        QCOMPARE(lastToast(), toast);
        // One request for two calls: the second toggle came while the row was busy and was
        // dropped, not queued.
        QCOMPARE(backend().requestsTo(u"POST"_s, kKeysPath + u"/71/toggle"_s).size(), 1);
        // A failed switch is told by a toast only; the list stays usable and the page does not
        // turn to its error mode.
        QCOMPARE(f.state->mode(), u"ready"_s);
    }

    void regenerationShowsTheSecretAndDeletionDropsIt()
    {
        ApiKeysFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // Refused: nothing sent.
        m_dialogs.answer = false;
        f.state->regenerate(71);
        // The confirmation opens after regenerate() has returned, so it is awaited. Checking the
        // requests any earlier would prove nothing about the refusal.
        QTRY_COMPARE(m_dialogs.opened, 1);
        QVERIFY(!f.state->hasSecret());
        QCOMPARE(backend().requestsTo(u"POST"_s, kKeysPath + u"/71/regenerate"_s).size(), 0);
        m_dialogs.answer = true;
        QVERIFY(f.act([&] { f.state->regenerate(71); }, 71));
        QVERIFY(f.state->hasSecret());
        // Tells a regenerated secret from that of a new key; the creation test expects false here.
        QVERIFY(f.state->secretRegenerated());
        QVERIFY(f.state->secretText().startsWith(u"ovk_"_s));
        QCOMPARE(f.state->secretKeyName(), u"Export comptable"_s);
        // The row whose secret is on display is marked, and its masked key must not contain the
        // secret itself.
        QVERIFY(rowOf(*f.state, 71).value(u"shown"_s).toBool());
        QVERIFY(!rowOf(*f.state, 71).value(u"maskedKey"_s).toString().contains(f.state->secretText()));
        // Deleting another key leaves the secret; deleting its own key drops it with the row.
        QVERIFY(f.act([&] { f.state->remove(72); }, 72));
        QVERIFY(f.state->hasSecret());
        QVERIFY(f.act([&] { f.state->remove(71); }, 71));
        QVERIFY(!f.state->hasSecret());
        // Both keys of the shop have been deleted by now, so the list is empty although the page
        // was never reloaded here.
        QCOMPARE(f.state->total(), 0);
        QCOMPARE(lastToast(), u"Clé API supprimée"_s);
    }

    // However the action fails, the list stays as it was, no secret is shown and the toast says
    // why.
    void actionFailures_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("toast");
        const Fault refusal = Fault::raw(200, R"({"success":false,"message":"Refusé"})");
        // The answer reports success and even carries a key, but no secret, so it is treated as a
        // failure. Its name X must not reach the row either, as the unchanged names show.
        QTest::newRow("regeneration without a secret")
            << u"regenerate"_s << Fault::json(200, QJsonObject { { u"success"_s, true }, { u"data"_s, keyJson(71, u"X"_s, QJsonValue::Null) } })
            << u"Réponse inattendue du serveur."_s;
        QTest::newRow("regeneration refused in a 200") << u"regenerate"_s << refusal << u"Refusé"_s;
        QTest::newRow("deletion refused in a 200") << u"remove"_s << refusal << u"Refusé"_s;
        QTest::newRow("deletion failed") << u"remove"_s << Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }) << u"Panne"_s;
    }
    void actionFailures()
    {
        QFETCH(QString, action);
        QFETCH(Fault, fault);
        QFETCH(QString, toast);
        ApiKeysFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The method and path must match the request the action makes, POST on the regenerate
        // route or DELETE on the key itself; otherwise the fault would not apply and the action
        // would succeed.
        const QString path = action == u"regenerate"_s ? kKeysPath + u"/71/regenerate"_s : kKeysPath + u"/71"_s;
        backend().setFault(action == u"regenerate"_s ? u"POST"_s : u"DELETE"_s, path, fault);
        // The confirmation has to be accepted, or no request would leave and act() would run into
        // its time limit.
        m_dialogs.answer = true;
        QVERIFY(f.act([&] { action == u"regenerate"_s ? f.state->regenerate(71) : f.state->remove(71); }, 71));
        QVERIFY(!f.state->hasSecret());
        QCOMPARE(rowNames(*f.state), QStringList({ u"Export comptable"_s, u"Site vitrine"_s }));
        QCOMPARE(lastToast(), toast);
    }

    void aCreationSurvivesItsReloadAndTheClosedModal()
    {
        ApiKeysFixture f(backend(), prefsPath());
        QVERIFY(f.start());
        // The modal is dismissed while the creation runs (the dialog harness closes it on the next turn).
        backend().setFault(u"POST"_s, kKeysPath, Fault::delay(300));
        // Connected before create(), which opens the form. The handler plays the user: it fills in
        // the name and submits straight away, leaving the full access a new key starts with.
        connect(f.state.get(), &ApiKeysPageState::formOpened, this, [](ApiKeyFormState* form) {
            form->setName(u"  ERP  "_s);
            form->submit();
        });
        // Made after the first load, so the first loaded it sees belongs to the silent reload that
        // follows the creation.
        QSignalSpy loaded(f.state.get(), &ApiKeysPageState::loaded);
        QStringList namesWhenShown;
        // Records the rows at the moment the secret changes, which is how the test knows that the
        // new key was listed before the reload answered.
        connect(f.state.get(), &ApiKeysPageState::secretChanged, this, [&] { namesWhenShown = rowNames(*f.state); });
        f.state->create();
        QVERIFY(loaded.wait(10000));
        // The new key came first at once; the silent reload that followed kept the secret and the tint of its row.
        QCOMPARE(namesWhenShown.value(0), u"ERP"_s);
        QVERIFY(!f.state->secretRegenerated());
        QCOMPARE(f.state->secretKeyName(), u"ERP"_s);
        QCOMPARE(lastToast(), u"Clé API générée avec succès"_s);
        QVERIFY(f.state->hasSecret());
        // The two keys the shop started with plus the new one: the reload replaced the inserted
        // row instead of adding it a second time.
        QCOMPARE(f.state->total(), 3);
        // Checked first because the next line dereferences the optional.
        QVERIFY(f.state->secretKeyId().has_value());
        QVERIFY(rowOf(*f.state, *f.state->secretKeyId()).value(u"shown"_s).toBool());
        f.state->dismissSecret();
        QVERIFY(!f.state->hasSecret());
        QCOMPARE(f.state->secretText(), QString());
    }

    // Makes two secrets, one by creation and one by regeneration, and looks for both in each
    // recorded message and in every file of the temporary directory. Only copySecret() may put one
    // on the clipboard.
    void theSecretGoesNowhereButTheClipboard()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // A known text shows whether creating or regenerating a key touches the clipboard unasked:
        // it must still be there after both.
        clipboard->setText(u"avant"_s);
        QStringList secrets;
        {
            // Declared before the fixture, so what is logged while the page is set up and loaded
            // is recorded too.
            LogRecorder recorder;
            ApiKeysFixture f(backend(), prefsPath());
            QVERIFY(f.start());
            connect(f.state.get(), &ApiKeysPageState::formOpened, this, [](ApiKeyFormState* form) {
                form->setName(u"Intégration"_s);
                form->submit();
            });
            f.state->create();
            // act() needs an id known in advance and a new key has none yet, so the secret itself
            // is awaited.
            QTRY_VERIFY_WITH_TIMEOUT(f.state->hasSecret(), 10000);
            secrets.append(f.state->secretText());
            m_dialogs.answer = true;
            QVERIFY(f.act([&] { f.state->regenerate(71); }, 71));
            secrets.append(f.state->secretText());
            QVERIFY(!secrets.last().isEmpty());
            QCOMPARE(clipboard->text(), u"avant"_s);
            f.state->copyMasked(71);
            QCOMPARE(clipboard->text(), rowOf(*f.state, 71).value(u"maskedKey"_s).toString());
            // Logs a secret on purpose: the type's debug output must leave the text out, or the
            // search below finds it.
            qDebug() << ApiKeySecret { std::nullopt, secrets.last(), true };
            f.state->copySecret();
            QVERIFY(f.state->secretCopied());
            QCOMPARE(clipboard->text(), secrets.last());
            QCOMPARE(lastToast(), u"Clé copiée dans le presse-papiers"_s);
            // Without this, a recorder that caught nothing would let the search pass.
            QVERIFY(!LogRecorder::lines.isEmpty());
            for (const QString& line : std::as_const(LogRecorder::lines)) {
                for (const QString& secret : std::as_const(secrets))
                    QVERIFY2(!line.contains(secret), qPrintable(line));
            }
        }
        // Runs after the inner scope has closed, so anything the fixture writes while it is
        // destroyed is searched as well.
        QDirIterator files(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // A file that cannot be read fails the test instead of being skipped, since its
            // content would stay unchecked.
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            for (const QString& secret : std::as_const(secrets))
                QVERIFY2(!bytes.contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
        clipboard->clear();
    }

    // The page over the signed-in application: the strip's count, the counters, the banner, the error card and the
    // list (table from tablet width, cards below it) as each mode gives them.
    void pageBlocksPerMode_data()
    {
        // An empty badge, kpis, list or empty value means that the block must be absent. kpis
        // tells skeletons from real counters, list tells the table from the cards, and empty names
        // the button offered when there are no keys.
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("kpis");
        QTest::addColumn<bool>("banner");
        QTest::addColumn<bool>("errorCard");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("keys");
        QTest::addColumn<QString>("empty");
        const Fault noKey = Fault::json(200, feedWith({}));
        const Fault oneKey = Fault::json(200, feedWith({ keyJson(5, u"ERP"_s, QJsonValue::Null) }));
        // Long enough for the loading blocks to be checked before the answer arrives.
        const Fault held = Fault::delay(3000);
        const Fault missing = Fault::json(404, QJsonObject { { u"message"_s, u"Not Found"_s } });
        const Fault failure = Fault::json(500, QJsonObject { { u"message"_s, u"Serveur en maintenance"_s } });
        QTest::newRow("loading, table") << held << 1280 << u"loading"_s << QString() << u"skeleton"_s << false << false << u"table"_s << 0 << QString();
        QTest::newRow("loading, cards") << held << 390 << u"loading"_s << QString() << u"skeleton"_s << false << false << u"cards"_s << 0 << QString();
        QTest::newRow("no key") << noKey << 1280 << u"ready"_s << u"0 clés"_s << u"cards"_s << false << false << u"table"_s << 0 << u"generate"_s;
        QTest::newRow("no key, phone") << noKey << 390 << u"ready"_s << u"0 clés"_s << u"cards"_s << false << false << u"cards"_s << 0 << u"generate"_s;
        QTest::newRow("one key") << oneKey << 1280 << u"ready"_s << u"1 clé"_s << u"cards"_s << false << false << u"table"_s << 1 << QString();
        // At 800 the page still uses the table; the rows at 390 use the cards.
        QTest::newRow("two keys, tablet") << Fault::delay(0) << 800 << u"ready"_s << u"2 clés"_s << u"cards"_s << false << false << u"table"_s << 2
                                          << QString();
        QTest::newRow("two keys, phone") << Fault::delay(0) << 390 << u"ready"_s << u"2 clés"_s << u"cards"_s << false << false << u"cards"_s << 2 << QString();
        // Where the routes are not offered, the list stays, empty, with a button that leads to the
        // web, and the banner explains it. The counters and the badge go, as there is nothing to
        // count.
        QTest::newRow("not offered") << missing << 1280 << u"missing"_s << QString() << QString() << true << false << u"table"_s << 0 << u"openWeb"_s;
        QTest::newRow("not offered, phone") << Fault::json(405, QJsonObject {}) << 390 << u"missing"_s << QString() << QString() << true << false << u"cards"_s
                                            << 0 << u"openWeb"_s;
        // An error replaces the list with its card, so neither the table nor the cards may be
        // there, at either width.
        QTest::newRow("error") << failure << 1280 << u"error"_s << QString() << QString() << false << true << QString() << 0 << QString();
        QTest::newRow("error, phone") << failure << 390 << u"error"_s << QString() << QString() << false << true << QString() << 0 << QString();
    }
    void pageBlocksPerMode()
    {
        QFETCH(Fault, fault);
        QFETCH(int, width);
        QFETCH(QString, mode);
        QFETCH(QString, badge);
        QFETCH(QString, kpis);
        QFETCH(bool, banner);
        QFETCH(bool, errorCard);
        QFETCH(QString, list);
        QFETCH(int, keys);
        QFETCH(QString, empty);
        QVERIFY(startApp());
        // Planted before the scene is loaded, because the page asks for its keys as soon as it
        // opens.
        m_app->backend.setFault(u"GET"_s, kKeysPath, fault);
        QmlScene scene(width, 1400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.ApiKeys\nApiKeysPage { anchors.fill: parent }"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        // The page gives out its state as a property, so the test can wait for the mode itself
        // before it looks at the blocks.
        auto* state = qobject_cast<ApiKeysPageState*>(root->property("pageState").value<QObject*>());
        QVERIFY(state);
        QTRY_COMPARE_WITH_TIMEOUT(state->mode(), mode, 10000);
        // Looks for visible items only: a block that exists but is hidden counts as absent.
        const auto shown = [&](const QString& name) { return findVisibleItem(root, name) != nullptr; };
        const auto shownCount = [&](const QString& name) { return int(findVisibleItems(root, name).size()); };

        QTRY_VERIFY(shown(u"apiKeysShopStrip"_s));
        QCOMPARE(shown(u"apiKeysCountBadge"_s), !badge.isEmpty());
        if (!badge.isEmpty())
            QCOMPARE(findVisibleItem(root, u"apiKeysCountBadge"_s)->property("text").toString(), badge);
        QCOMPARE(shown(u"apiKeysKpis"_s), !kpis.isEmpty());
        // Four skeletons or four cards, never both. In the missing and error modes both counts
        // must be 0.
        QCOMPARE(shownCount(u"apiKeysKpiSkeleton"_s), kpis == u"skeleton"_s ? 4 : 0);
        QCOMPARE(shownCount(u"apiKeysKpiCard"_s), kpis == u"cards"_s ? 4 : 0);
        QCOMPARE(shown(u"apiKeysMissingBanner"_s), banner);
        QCOMPARE(shown(u"apiKeysBannerOpenWeb"_s), banner);
        QCOMPARE(shown(u"apiKeysError"_s), errorCard);
        QVERIFY(shown(u"apiInfoCard"_s));
        QCOMPARE(shown(u"apiKeysTable"_s), list == u"table"_s);
        QCOMPARE(shown(u"apiKeysCards"_s), list == u"cards"_s);
        if (list == u"table"_s) {
            // Polled, because the cells may be created after the mode has changed.
            QTRY_COMPARE(findVisibleItems(root, u"apiKeyNameCell"_s).size(), keys);
            // Placeholder rows belong to loading alone; an empty list that has finished loading
            // must show its button instead.
            QCOMPARE(shown(u"placeholderRows"_s), mode == u"loading"_s);
        } else if (list == u"cards"_s) {
            QTRY_COMPARE(shownCount(u"apiKeyCard"_s), keys);
            QCOMPARE(shown(u"apiKeysCardsSkeleton"_s), mode == u"loading"_s);
        } else {
            QCOMPARE(shownCount(u"apiKeyNameCell"_s), 0);
        }
        QTRY_COMPARE(shown(u"apiKeysEmptyGenerate"_s), empty == u"generate"_s);
        QCOMPARE(shown(u"apiKeysEmptyOpenWeb"_s), empty == u"openWeb"_s);

        // "Générer une clé": off while loading, dimmed where the keys are managed on the web only.
        QQuickItem* generate = findVisibleItem(root, u"apiKeysCreate"_s);
        QVERIFY(generate);
        QCOMPARE(generate->isEnabled(), mode != u"loading"_s);
        // In the missing and error modes the button is dimmed yet still enabled, and its tooltip
        // has a text. Only in ready is it at full strength with no tooltip.
        QCOMPARE(generate->opacity(), mode == u"missing"_s || mode == u"error"_s ? 0.55 : 1.0);
        QCOMPARE(generate->property("tooltip").toString().isEmpty(), mode == u"ready"_s);
    }

    // Beside the sidebar of a 1280 window the names and their creation dates are whole, and the permissions' pills stay
    // inside their column.
    void namesAndPermissionsFitTheirColumns()
    {
        QVERIFY(startApp());
        QmlScene scene(966, 1400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.ApiKeys\nApiKeysPage { anchors.fill: parent }"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        // With no fault planted, the two keys of the signed-in user's shop must be in the table
        // before anything is measured.
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItems(root, u"apiKeyNameCell"_s).size(), 2, 10000);
        for (const QString& name : { u"apiKeyName"_s, u"apiKeyCreated"_s }) {
            const QList<QQuickItem*> labels = findVisibleItems(root, name);
            // Makes sure that both labels were found, as the loop would pass on an empty list.
            QCOMPARE(labels.size(), 2);
            for (QQuickItem* label : labels)
                QVERIFY2(!label->property("truncated").toBool(), qPrintable(name + u": "_s + label->property("text").toString()));
        }
        // The implicit width is the room the pills ask for and the parent's width is what the
        // column gives. A larger value would mean pills running over the next column; it is
        // printed on failure.
        for (QQuickItem* cell : findVisibleItems(root, u"apiKeyPermissions"_s))
            QVERIFY2(cell->implicitWidth() <= cell->parentItem()->width(), qPrintable(QString::number(cell->implicitWidth())));
    }

    // The error card's "Réessayer" loads again from the start: the list replaces the card once the keys come.
    void theErrorCardRetries()
    {
        QVERIFY(startApp());
        // The page must start in its error mode, so the fault is in place before the scene is
        // loaded.
        m_app->backend.setFault(u"GET"_s, kKeysPath, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        QmlScene scene(1280, 1400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.ApiKeys\nApiKeysPage { anchors.fill: parent }"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        auto* state = qobject_cast<ApiKeysPageState*>(root->property("pageState").value<QObject*>());
        QVERIFY(state);
        QTRY_COMPARE_WITH_TIMEOUT(state->mode(), u"error"_s, 10000);
        // Cleared before the tap, so that the retry receives the keys and not the same error
        // again.
        m_app->backend.clearFaults();
        QTRY_VERIFY(findVisibleItem(root, u"opsErrorRetry"_s));
        // Taps through the window as a user would, which also checks that the button is connected
        // to the reload.
        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"opsErrorRetry"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(state->mode(), u"ready"_s, 10000);
        QTRY_COMPARE(findVisibleItems(root, u"apiKeyNameCell"_s).size(), 2);
        // The card has to leave once the list is back; the two must not stand together.
        QVERIFY(!findVisibleItem(root, u"apiKeysError"_s));
    }
};

ORVANTIS_TEST_MAIN(TestApiKeysPage)
} // namespace tst_api_keys_page
#include "tst_api_keys_page.moc"
