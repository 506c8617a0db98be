/*
 * Checks the way from the demo address to a running tour: the gate that signs the demo account in,
 * the launcher's cards, and the controller that runs the tour. One backend and one AppServices
 * serve the whole run, so the session, credentials, seen marks and pending tour carry over from
 * test to test unless the test or cleanup() puts them back. A test that needs the page builds a
 * scene with entry(), reads the page's state object from it and waits for the gate to reach Ready.
 * The grouping, search and column rules are checked on DemoLauncherState itself, with no page or
 * sign-in.
 */
#include "app/app_services.h"
#include "app/demo/demo_controller.h"
#include "app/demo/tour_registry.h"
#include "app/router/page_registry.h"
#include "await.h"
#include "build_config.h"
#include "core/app_session.h"
#include "features/demo/demo_entry_state.h"
#include "features/demo/demo_launcher_state.h"
#include "features/demo/demo_pages.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace DemoPagesTest {

// The tour goes into a QML string literal as it stands, so it must hold no quote, backslash or
// line break. Empty gives a page with an empty tour.
QByteArray entryScene(const QByteArray& tour)
{
    return "import QtQuick\nimport Orvantis.Demo\nItem {\n    DemoEntryPage {\n        objectName: \"screen\"\n        anchors.fill: parent\n        tour: \""
        + tour + "\"\n    }\n}\n";
}

// The tour has no steps: enough for grouping, searching and cards. A test that runs it has to add
// steps itself.
DemoTour tour(QString id, QString title, QString group, QString description = {})
{
    DemoTour t;
    t.id = std::move(id);
    t.title = std::move(title);
    t.group = std::move(group);
    t.description = std::move(description);
    return t;
}

} // namespace DemoPagesTest

/** The demo entry page and launcher, through real QML on the application's services and the stand-in backend. */
class TestDemoPages : public QObject {
    Q_OBJECT

private:
    // The services use the backend's address and a preferences file in m_dir, so both are declared
    // first and outlive them.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

    // The caller owns the scene. Held in a local, it is destroyed when the test function returns,
    // so the page is gone before cleanup() expires the session. A load error is only printed here;
    // the test then fails on the state or item it looks for.
    std::unique_ptr<QmlScene> entry(const QByteArray& tour = {})
    {
        auto s = std::make_unique<QmlScene>(1280, 800);
        if (!s->load(DemoPagesTest::entryScene(tour)))
            qWarning() << s->errors();
        return s;
    }
    // Null when the scene has no object of that name or it is of another type.
    static DemoEntryState* stateOf(QmlScene& s) { return qobject_cast<DemoEntryState*>(s.find(u"demoEntryState"_s)); }
    // A missing item reads as an empty text, so comparing with a real text fails the test instead
    // of crashing it.
    static QString text(QmlScene& s, const QString& name)
    {
        return findItem(s.root(), name) ? findItem(s.root(), name)->property("text").toString() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        // The preferences file is new, so there is no session to restore and the run starts signed
        // out, which the entry tests count on.
        await(m_services->session().restore());
        QCOMPARE(m_services->session().state(), SessionState::signedOut);
    }
    void cleanup()
    {
        // A tour a test left running would show its card as running (its button disabled) in the next.
        await(m_services->demo().stopTourAsync());
        // The next entry() must meet a signed-out session, or the gate would not start from the
        // same state.
        if (m_services->session().state() == SessionState::signedIn)
            await(m_services->session().expire());
    }
    // Done here and not left to the destructor, so the services go while the backend is still
    // there.
    void cleanupTestCase() { m_services.reset(); }

    void signedOutEntersAndShowsTheLauncher()
    {
        auto s = entry();
        DemoEntryState* state = stateOf(*s);
        QVERIFY(state);
        // Preparing has to be read before the first QTRY wait: that wait runs the event loop,
        // which lets the sign-in go on to Ready.
        QCOMPARE(state->gate(), DemoEntryState::Gate::Preparing);
        QCOMPARE(text(*s, u"demoGateTitle"_s), u"Préparation de la démo"_s);
        QTRY_COMPARE_WITH_TIMEOUT(state->gate(), DemoEntryState::Gate::Ready, 5000);
        QCOMPARE(m_services->session().user().value("email"_L1).toString(), QStringLiteral(ORVANTIS_DEMO_EMAIL));
        QTRY_VERIFY(findItem(s->root(), u"demoLauncher"_s) && findItem(s->root(), u"demoLauncher"_s)->isVisible());
        QVERIFY(!findItem(s->root(), u"demoGateCard"_s)->isVisible());
    }

    // Qt Test does not run this as a test although it stands among the slots, because it takes an
    // argument and returns a value. It looks for the exact text in all rows, so a toast raised
    // earlier and still listed counts too.
    static bool toastShown(const QString& message)
    {
        ZvToastModel* toasts = ZvToasts::instance()->toasts();
        for (int row = 0; row < toasts->rowCount(); ++row) {
            if (toasts->data(toasts->index(row), ZvToastModel::MessageRole).toString() == message)
                return true;
        }
        return false;
    }

    /** The cards follow the controller: the running tour's button waits, a finished tour is marked seen until the marks are cleared. */
    void launcherFollowsTheController()
    {
        auto s = entry();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(*s)->gate(), DemoEntryState::Gate::Ready, 5000);
        DemoLauncherState* launcher = nullptr;
        // The assignment is inside the condition so that each try searches again and the pointer
        // found is kept for the lines below.
        QTRY_VERIFY((launcher = s->root()->findChild<DemoLauncherState*>(u"demoLauncherState"_s)) != nullptr);
        DemoTour tour = DemoPagesTest::tour(u"inv"_s, u"Créer une facture"_s, u"Ventes"_s);
        // One step with no delay: the tour settles at once, and a single next ends it.
        tour.steps = { DemoStep { .title = u"Un"_s } };
        tour.steps[0].delay = std::chrono::milliseconds(0);
        launcher->setTours({ tour });
        DemoController& demo = m_services->demo();
        // The marks live in the shared controller. With "inv" already seen, the button would read
        // "Relancer" and not "Lancer".
        demo.resetSeen();
        QQuickItem* start = nullptr;
        QTRY_VERIFY((start = findItem(s->root(), u"demoStart-inv"_s)) != nullptr);
        QCOMPARE(start->property("label").toString(), u"Lancer"_s);
        QVERIFY(!findItem(s->root(), u"demoResetSeen"_s)->isVisible());

        QVERIFY(!start->property("disabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(start, "clicked"));
        // Running alone is not enough: the step must also have settled before nextAsync() below is
        // called.
        QTRY_VERIFY(demo.running() && !demo.busy());
        // Looked up by name again, so the check does not depend on the card being the same item as
        // before the start.
        QTRY_COMPARE(findItem(s->root(), u"demoStart-inv"_s)->property("label").toString(), u"En cours…"_s);
        QVERIFY(findItem(s->root(), u"demoStart-inv"_s)->property("disabled").toBool());

        // Next on the only step finishes the tour, and finishing is what marks it seen.
        await(demo.nextAsync());
        QVERIFY(demo.isSeen(u"inv"_s));
        QTRY_COMPARE(findItem(s->root(), u"demoStart-inv"_s)->property("label").toString(), u"Relancer"_s);
        QVERIFY(findItem(s->root(), u"demo-seen-inv"_s)->isVisible());
        QCOMPARE(launcher->done(), 1);
        QVERIFY(findItem(s->root(), u"demoResetSeen"_s)->isVisible());
        QQuickItem* resetSeen = findItem(s->root(), u"demoResetSeen"_s);
        QVERIFY(!resetSeen->property("disabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(resetSeen, "clicked"));
        QVERIFY(!demo.isSeen(u"inv"_s));
        QTRY_VERIFY(!findItem(s->root(), u"demo-seen-inv"_s)->isVisible());
    }

    /** A pending tour starts once, after the delay; one that names no offered tour is consumed without a start. */
    void pendingTourStartsOnce()
    {
        auto s = entry();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(*s)->gate(), DemoEntryState::Gate::Ready, 5000);
        DemoController& demo = m_services->demo();
        // A launcher state of the test's own, apart from the page's, working on the same
        // controller: the pending tour is kept there.
        DemoLauncherState state;
        state.setController(&demo);
        DemoTour tour = DemoPagesTest::tour(u"inv"_s, u"C"_s, u"Ventes"_s);
        tour.steps = { DemoStep { .title = u"Un"_s } };
        state.setTours({ tour });
        // "nope" is not in the list, so nothing starts, yet the id is taken: it must not stay
        // behind and start later.
        demo.setPendingTourId(u"nope"_s);
        QVERIFY(!state.startPendingTour(0));
        QCOMPARE(demo.pendingTourId(), QString());
        demo.setPendingTourId(u"inv"_s);
        // True means the start is scheduled, not done: the tour is not running yet on the next
        // line and runs once the 50 ms have passed. The id is taken by then, so the last call
        // finds nothing to start.
        QVERIFY(state.startPendingTour(50));
        QVERIFY(!demo.running());
        QTRY_VERIFY(demo.running());
        QCOMPARE(demo.tourId(), u"inv"_s);
        QVERIFY(!state.startPendingTour(0));
    }

    /** The reset says how much it deleted, or that there was nothing. */
    void resetReportsTheCount()
    {
        auto s = entry();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(*s)->gate(), DemoEntryState::Gate::Ready, 5000);
        ZvToasts::instance()->attachHost(s->root());
        DemoLauncherState state;
        state.setContext(&m_services->pageContext());
        state.setController(&m_services->demo());
        const qint64 shop = 1; // the demo account's current shop
        // Two records, so the first reset must report 2. It removes them, so the second reset
        // finds none and gives the other message.
        for (const QString& name : { u"Atelier (démo)"_s, u"Garage (démo)"_s })
            m_backend.data().insert(u"customers"_s, QJsonObject { { u"company"_s, name }, { u"shop_id"_s, shop } });
        state.resetDemoData();
        // Busy has to be set before the call returns; otherwise the wait below could pass before
        // the reset had begun.
        QVERIFY(state.busy());
        QTRY_VERIFY(!state.busy());
        QTRY_VERIFY(toastShown(u"2 élément(s) de démo supprimé(s)."_s));
        state.resetDemoData();
        QTRY_VERIFY(!state.busy());
        QTRY_VERIFY(toastShown(u"Aucune donnée de démo à supprimer."_s));
    }

    void wrongPasswordShowsTheErrorUntilRetry()
    {
        // The backend also counts the logins of earlier tests, so the check below is against this
        // number plus one.
        const int logins = m_backend.requestsTo(u"POST"_s, u"/api/mobile/login"_s).size();
        DemoController& demo = m_services->demo();
        // Set before the page is built, because the page signs in by itself. The controller is
        // shared, so the right password has to be back before enter() and for the tests that
        // follow.
        demo.setCredentials(QStringLiteral(ORVANTIS_DEMO_EMAIL), u"not-the-password"_s);
        auto s = entry();
        DemoEntryState* state = stateOf(*s);
        QTRY_COMPARE_WITH_TIMEOUT(state->gate(), DemoEntryState::Gate::Unavailable, 5000);
        QCOMPARE(text(*s, u"demoGateTitle"_s), u"Démo indisponible"_s);
        QVERIFY(!state->error().isEmpty());
        QCOMPARE(text(*s, u"demoGateMessage"_s), state->error());
        QVERIFY(findItem(s->root(), u"demoRetry"_s)->isVisible());
        // No second automatic attempt while the error stands.
        QTest::qWait(200);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/login"_s).size(), logins + 1);
        demo.setCredentials(QStringLiteral(ORVANTIS_DEMO_EMAIL), QStringLiteral(ORVANTIS_DEMO_PASSWORD));
        QVERIFY(!findItem(s->root(), u"demoRetry"_s)->property("disabled").toBool());
        state->enter();
        QTRY_COMPARE_WITH_TIMEOUT(state->gate(), DemoEntryState::Gate::Ready, 5000);
    }

    void anotherAccountIsAskedFirst()
    {
        // Signed in as the everyday user before the page exists, so the gate finds another account
        // and has to ask.
        QVERIFY(await(m_services->session().login(DemoData::userEmail(), DemoData::userPassword())));
        const int logins = m_backend.requestsTo(u"POST"_s, u"/api/mobile/login"_s).size();
        auto s = entry();
        DemoEntryState* state = stateOf(*s);
        // Leaves time for an automatic sign-in that must not happen; checked at once, the
        // unchanged login count would prove little.
        QTest::qWait(100);
        QCOMPARE(state->gate(), DemoEntryState::Gate::Asking);
        QVERIFY(text(*s, u"demoGateMessage"_s).contains(m_services->session().displayName()));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/login"_s).size(), logins);
        // Stands for the user's consent: only now is the everyday session replaced by the demo
        // account.
        state->enter();
        QTRY_COMPARE_WITH_TIMEOUT(state->gate(), DemoEntryState::Gate::Ready, 5000);
        QVERIFY(m_services->demo().isDemoAccountSignedIn());
        QVERIFY(m_services->demo().active());
    }

    // The router hands the tour over decoded; the page keeps it until the launcher takes it, once.
    void tourTravelsToTheLauncher_data()
    {
        // In the last row %20 is a space and %26 an ampersand. The query has to be split before it
        // is decoded: "a%20b%26c" gives "a b&c", while decoding first would cut the value at the
        // "&". With no query the property is absent and reads as an invalid QVariant.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("tour");
        QTest::newRow("none") << u"/demo"_s << QVariant();
        QTest::newRow("plain") << u"/demo?tour=documents"_s << QVariant(u"documents"_s);
        QTest::newRow("encoded") << u"/demo?tour=a%20b%26c"_s << QVariant(u"a b&c"_s);
    }
    void tourTravelsToTheLauncher()
    {
        QFETCH(QString, location);
        QFETCH(QVariant, tour);
        PageRegistry registry;
        registerPages_demo(registry);
        const RouteMatch match = registry.resolve(location);
        QCOMPARE(match.page.component, QUrl(u"qrc:/Orvantis/Demo/DemoEntryPage.qml"_s));
        QCOMPARE(match.page.properties.value(u"tour"_s), tour);
        DemoController& demo = m_services->demo();
        // Taking the id clears it, so the second take is empty. In the row without a tour both are
        // empty.
        demo.setPendingTourId(tour.toString());
        QCOMPARE(demo.takePendingTourId(), tour.toString());
        QCOMPARE(demo.takePendingTourId(), QString());
    }

    // Case and accents go, and a ligature keeps only its first letter: "Œuvre" becomes "ouvre",
    // not "oeuvre".
    void foldText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("accents") << u"Trésorerie Fiscalité"_s << u"tresorerie fiscalite"_s;
        QTest::newRow("ligature oe") << u"Œuvre"_s << u"ouvre"_s;
        QTest::newRow("ligature ae") << u"æ"_s << u"a"_s;
    }
    void foldText()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(DemoLauncherState::foldText(text), folded);
    }

    // A label is trimmed first, then an older one is mapped to its present group ("Clients" to
    // "Ventes") and an unknown one is kept ("Divers"). Only without a label does the id decide,
    // and an id not known either falls to "Autres".
    void groupOf_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fixed label, spaces") << u"x"_s << u"  Ventes "_s << u"Ventes"_s;
        QTest::newRow("older label") << u"x"_s << u"Clients"_s << u"Ventes"_s;
        QTest::newRow("by id") << u"settings"_s << QString() << u"Paramètres"_s;
        QTest::newRow("none") << u"unknown"_s << QString() << u"Autres"_s;
        QTest::newRow("own label") << u"x"_s << u" Divers "_s << u"Divers"_s;
    }
    void groupOf()
    {
        QFETCH(QString, id);
        QFETCH(QString, group);
        QFETCH(QString, shown);
        QCOMPARE(DemoLauncherState::groupOf(DemoPagesTest::tour(id, u"T"_s, group)), shown);
    }

    // Each word of the query must be found, in any order, but not all in the same field: for
    // "facture TVA" the title gives the first word and the group the second. Blanks alone match
    // everything. "tresorerie" finds the bank tour, which has no label, through the group its id
    // leads to.
    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("facture");
        QTest::addColumn<bool>("bank");
        QTest::newRow("empty") << QString() << true << true;
        QTest::newRow("spaces") << u"   "_s << true << true;
        QTest::newRow("both words") << u"facture TVA"_s << true << false;
        QTest::newRow("any order") << u"tva  FACTURE"_s << true << false;
        QTest::newRow("group folded") << u"tresorerie"_s << false << true;
        QTest::newRow("nothing") << u"zzz"_s << false << false;
    }
    void matches()
    {
        QFETCH(QString, query);
        QFETCH(bool, facture);
        QFETCH(bool, bank);
        QCOMPARE(DemoLauncherState::matches(DemoPagesTest::tour(u"inv"_s, u"Créer une facture"_s, u"TVA"_s), query), facture);
        QCOMPARE(DemoLauncherState::matches(DemoPagesTest::tour(u"bank-sync"_s, u"Relier la banque"_s, QString()), query), bank);
    }

    void groupsKeepTheTableOrder()
    {
        DemoLauncherState state;
        // Checks the model's signals and indexes at each change below and reports a breach as a
        // test failure.
        QAbstractItemModelTester tester(state.groups(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Given as Autres, Paramètres, Ventes, Ventes; the groups must come out in the fixed order
        // instead. "Clients" counts as Ventes, so that group holds two tours, "inv" still before
        // "inv2".
        state.setTours({ DemoPagesTest::tour(u"other"_s, u"A"_s, QString()), DemoPagesTest::tour(u"settings"_s, u"B"_s, QString()),
            DemoPagesTest::tour(u"inv"_s, u"C"_s, u"Ventes"_s), DemoPagesTest::tour(u"inv2"_s, u"D"_s, u"Clients"_s) });
        QStringList labels;
        for (const QVariant& group : state.groups()->values())
            labels << group.toMap().value(u"label"_s).toString();
        QCOMPARE(labels, (QStringList { u"Ventes"_s, u"Paramètres"_s, u"Autres"_s }));
        const QVariantList sales = state.groups()->values().first().toMap().value(u"tours"_s).toList();
        QCOMPARE(sales.size(), 2);
        QCOMPARE(sales.at(0).toMap().value(u"id"_s).toString(), u"inv"_s);
        // A group left without a match disappears, header included, so the model ends up empty.
        state.setQuery(u"zzz"_s);
        QVERIFY(state.groups()->empty());
    }

    // Both limits belong to the wider layout: 640 already gives two columns and 1000 three.
    void columnsFor_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("639") << 639.0 << 1;
        QTest::newRow("640") << 640.0 << 2;
        QTest::newRow("999") << 999.0 << 2;
        QTest::newRow("1000") << 1000.0 << 3;
    }
    void columnsFor()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(DemoLauncherState::columnsFor(width), columns);
    }

    void startTourOnlyForOfferedTours()
    {
        DemoLauncherState state; // no controller: nothing runs, the request is still raised
        state.setTours({ DemoPagesTest::tour(u"inv"_s, u"C"_s, u"Ventes"_s) });
        // Watches from before both calls, so the single signal also shows that the refused id
        // raised none.
        QSignalSpy requested(&state, &DemoLauncherState::tourRequested);
        QVERIFY(!state.startTour(u"nope"_s));
        QVERIFY(state.startTour(u"inv"_s));
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toString(), u"inv"_s);
    }

    // The cards of the offered tours under their group headers; a card's button starts its tour.
    void cardsStartTheirTour()
    {
        // The launcher page alone, without the entry page and its gate, so no sign-in is needed.
        QmlScene s(1280, 900);
        QVERIFY2(
            s.load("import QtQuick\nimport Orvantis.Demo\nItem {\n    DemoLauncherPage { anchors.fill: parent }\n}\n"), qPrintable(s.errors().join(u'\n')));
        auto* launcher = qobject_cast<DemoLauncherState*>(s.find(u"demoLauncherState"_s));
        DemoTour writes = DemoPagesTest::tour(u"inv"_s, u"Créer une facture"_s, u"Ventes"_s, u"Une facture de bout en bout."_s);
        writes.writes = true;
        writes.durationMinutes = 3;
        // The second tour has no group and an id without one, which brings up the "Autres" header
        // beside "Ventes".
        launcher->setTours({ writes, DemoPagesTest::tour(u"other"_s, u"Autre visite"_s, QString(), u"Lecture seule."_s) });
        QTRY_VERIFY(findItem(s.root(), u"demo-tour-inv"_s));
        QVERIFY(findItem(s.root(), u"demo-group-Ventes"_s));
        QVERIFY(findItem(s.root(), u"demo-group-Autres"_s));
        QVERIFY(!findItem(s.root(), u"demoEmpty"_s)->isVisible());
        QSignalSpy requested(launcher, &DemoLauncherState::tourRequested);
        QQuickItem* start = findItem(s.root(), u"demoStart-inv"_s);
        QVERIFY(!start->property("disabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(start, "clicked"));
        QTRY_COMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toString(), u"inv"_s);
    }

    // With no tour offered, the launcher shows its empty state after entering.
    void emptyLauncher()
    {
        auto s = entry();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(*s)->gate(), DemoEntryState::Gate::Ready, 5000);
        QTRY_VERIFY(findItem(s->root(), u"demoEmpty"_s));
        auto* launcher = qobject_cast<DemoLauncherState*>(s->find(u"demoLauncherState"_s));
        QVERIFY(launcher);
        // Compared with the registry and not with 0, so the test holds whether or not tours are
        // registered; the empty state must then be shown exactly when there are no groups.
        QCOMPARE(launcher->total(), int(DemoTourRegistry::available().size()));
        QCOMPARE(findItem(s->root(), u"demoEmpty"_s)->isVisible(), launcher->groups()->empty());
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included here, after it.
ORVANTIS_TEST_MAIN(TestDemoPages)
#include "tst_demo_pages.moc"
