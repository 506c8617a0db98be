/*
 * Shows the today, agenda and two financing cards in one small QML scene around a shared feeds
 * object, and checks that what is visible matches what that object holds. The backend and the
 * signed-in services are set up once for the run, while each test opens its own scene and cleanup
 * takes it down. Data gets to the cards either through loadFeeds, which reads the repositories, or
 * through a feed a test builds or edits by hand. Items are found by their objectName, so renaming
 * one in the QML breaks the tests that look for it.
 */
#include "answered_dialogs.h"
#include "app/app_services.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/dashboard/dashboard_card_feeds.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/buttons/zv_hover.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <qcorotask.h>

using namespace Qt::StringLiterals;

namespace DashboardCardsViewsTest {

// The today and agenda cards side by side over one feeds object, with the overlay host of their confirmations.
const QByteArray cardsScene = "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Dashboard\nItem {\n"
                              "    DashboardCardFeeds { id: feeds; objectName: \"feeds\" }\n"
                              "    Column { width: parent.width; spacing: 20\n"
                              "        DashboardTodayCard { objectName: \"today\"; width: parent.width; feeds: feeds }\n"
                              "        DashboardAgendaCard { objectName: \"agenda\"; width: parent.width; feeds: feeds }\n"
                              "        DashboardFinancingCredits { width: parent.width; feeds: feeds }\n"
                              "        DashboardFinancingMonthly { width: parent.width; feeds: feeds }\n"
                              "    }\n"
                              "    ZvOverlayHost { anchors.fill: parent }\n}\n";

// Walks the visual tree depth first and counts the root too if it matches. A hidden child ends the
// walk for its whole subtree. An item scrolled or clipped out of sight still counts, since only
// isVisible() is asked.
int visibleCount(QQuickItem* root, const QString& name)
{
    int n = 0;
    if (root->isVisible() && root->objectName() == name)
        ++n;
    for (QQuickItem* child : root->childItems())
        n += child->isVisible() ? visibleCount(child, name) : 0;
    return n;
}

// The confirmation is picked out of the opened dialogs by this exact text, so it has to follow the
// title the app shows in French.
const QString kDeleteEventTitle = QStringLiteral("Supprimer le rendez-vous");

} // namespace DashboardCardsViewsTest

using DashboardCardsViewsTest::cardsScene;
using DashboardCardsViewsTest::kDeleteEventTitle;
using DashboardCardsViewsTest::visibleCount;

/** The today and agenda cards over feeds loaded from the stand-in: loading, empty and data states, completing and deleting. */
class TestDashboardCardsViews : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the backend and the directory of the preferences
    // file outlive the services and the scene that use them.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Signed in once in initTestCase and shared by the tests, which take their repositories from
    // it.
    std::unique_ptr<AppServices> m_services;
    // Exists from open() to cleanup(); feeds() dereferences it and may only be called in between.
    std::unique_ptr<QmlScene> m_scene;
    OpenedDialogs m_dialogs;

    // Looked up anew on each call, so no pointer survives a change of scene. It is null when the
    // scene holds no such object, which open() checks before a test relies on it.
    DashboardCardFeeds* feeds() const { return qobject_cast<DashboardCardFeeds*>(m_scene->find(u"feeds"_s)); }

    // A failing QVERIFY returns from this method only, not from the test that called it. That is
    // why each test asks currentTestFailed() right after open(): going on without a loaded scene
    // would dereference a null feeds().
    void open()
    {
        m_scene = std::make_unique<QmlScene>(1280, 1400);
        QVERIFY2(m_scene->load(cardsScene), qPrintable(m_scene->errors().join(u'\n')));
        ZvToasts::instance()->attachHost(m_scene->root());
        QVERIFY(feeds());
        // Runs the event loop for a moment so that dialogs which open by themselves at the start
        // are there to be dismissed, and do not cover the cards later.
        QTest::qWait(100);
        m_dialogs.dismissAll();
    }

    /** The feeds as the data controller hands them over after a load from the stand-in. */
    void loadFeeds()
    {
        // Sets the to-do, agenda and VAT feeds one after the other, each awaited in a local event
        // loop. The credits and fixed charges feeds stay unset, and so does any handler for
        // completing a task.
        auto& repos = m_services->repositories();
        feeds()->setTodoFeed(QCoro::waitFor(repos.todo.list()));
        feeds()->setAgendaFeed(QCoro::waitFor(repos.agenda.events()));
        feeds()->setVatFeed(QCoro::waitFor(repos.vatDeclarations.list()));
        // The handler answers true once the backend has removed the event and false on any
        // exception. Only after a successful removal is the event taken out of the feed, so a
        // refused delete leaves the rows as they were.
        feeds()->setDeleteEventHandler([&repos, f = QPointer<DashboardCardFeeds>(feeds())](qint64 id) -> QCoro::Task<bool> {
            try {
                co_await repos.agenda.remove(id);
            } catch (...) {
                co_return false;
            }
            if (f) {
                // A copy is edited and handed back through the setter, so that the cards are told
                // of the change.
                auto feed = *f->agendaFeed();
                feed.events.removeIf([id](const AgendaEvent& e) { return e.id == id; });
                f->setAgendaFeed(feed);
            }
            co_return true;
        });
    }

    [[nodiscard]] static QString lastToast()
    {
        // Without a toast the answer is an empty string, so a polling comparison can start before
        // the first toast has come.
        const auto entries = ZvToasts::instance()->toasts()->entries();
        return entries.isEmpty() ? QString() : entries.last().message;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        // Signing in goes on after start() has returned; the tests' requests need the session, so
        // nothing continues before it is there.
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        m_dialogs.watch();
    }
    void cleanup()
    {
        // Runs after failed and skipped tests as well. A fault left behind would reach the next
        // test, and the toast host has to be detached while the root item still exists, hence
        // before the reset.
        m_backend.clearFaults();
        m_dialogs.dismissAll();
        if (m_scene)
            ZvToasts::instance()->detachHost(m_scene->root());
        m_scene.reset();
    }
    void cleanupTestCase() { m_services.reset(); }

    void loadingThenEmpty()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        // Loading with no agenda feed yet: the skeleton stands in for the rows, and the empty text
        // must not show because nothing is known so far.
        feeds()->setLoading(true);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"agendaSkeleton"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"agendaEmpty"_s));
        // The today card without any feed: its header alone, no count.
        QVERIFY(!findVisibleItem(m_scene->root(), u"todayCount"_s));
        QCOMPARE(visibleCount(m_scene->root(), u"todoRow"_s), 0);
        // A feed without events is not the same as no feed: this one says the agenda is empty. It
        // is set before loading ends, so the card never stands without both.
        feeds()->setAgendaFeed(AgendaFeed {});
        feeds()->setLoading(false);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"agendaEmpty"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"agendaSkeleton"_s));
    }

    void dataFromStandIn()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        constexpr auto qtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;
        // Attached before the load, so the testers check the change signals of the models while
        // rows come in, not just the final content.
        QAbstractItemModelTester tasksTester(feeds()->todayTasksModel(), qtTest);
        QAbstractItemModelTester eventsTester(feeds()->todayEventsModel(), qtTest);
        QAbstractItemModelTester vatTester(feeds()->todayVatItemsModel(), qtTest);
        QAbstractItemModelTester agendaTester(feeds()->agendaEventsModel(), qtTest);
        loadFeeds();
        const TodayTasksData today = feeds()->today();
        // With no work for today the comparisons below would be 0 against 0 and prove nothing.
        QVERIFY2(!today.isEmpty(), "the stand-in's fixtures hold work for today");
        // Polled because the rows may appear after the feed is set; the checks after it rely on
        // the card having caught up.
        QTRY_COMPARE(visibleCount(m_scene->root(), u"todoRow"_s), int(today.tasks.size()));
        QCOMPARE(visibleCount(m_scene->root(), u"todayVatRow"_s), int(today.vatItems.size()));
        QQuickItem* count = findVisibleItem(m_scene->root(), u"todayCount"_s);
        QVERIFY(count);
        QCOMPARE(count->property("text").toString(), QString::number(today.count()));
        QCOMPARE(visibleCount(m_scene->root(), u"agendaRow"_s), int(feeds()->agendaEvents().size()));
    }

    // A to-do row is a control of the keyboard too: Tab reaches it and Space checks it, as a tap does (without a
    // controller behind the feeds the completion fails: the row unchecks and says "Erreur").
    void todoRowChecksByKeyboard()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        loadFeeds();
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"todoRow"_s));
        QQuickItem* row = findVisibleItem(m_scene->root(), u"todoRow"_s);
        auto* region = row->findChild<ZvHover*>();
        QVERIFY2(region, "the row reacts through the kit's hover region");
        QTRY_VERIFY(region->activeFocusOnTab());
        // Focus is given with the reason a Tab press would have, and the key goes to the window,
        // which passes it on to the focused item.
        region->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        // The busy state has to be seen first: it shows that Space started the completion. The
        // error toast then ends it, and the row is free again.
        QTRY_VERIFY(row->property("busy").toBool());
        QTRY_COMPARE(lastToast(), u"Erreur"_s);
        QVERIFY(!row->property("busy").toBool());
    }

    void deleteEventAsksThenDeletes()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        QAbstractItemModelTester tester(feeds()->agendaEventsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        loadFeeds();
        const QVariantList rows = feeds()->agendaEvents();
        if (rows.isEmpty())
            QSKIP("the stand-in has no upcoming event");
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"agendaDelete"_s));
        const int before = rows.size();
        // A guarded pointer, because the button belongs to a row that may be destroyed. It turns
        // null in that case, which the check after the refusal uses to show that the row was left
        // in place.
        const QPointer<QQuickItem> remove = findVisibleItem(m_scene->root(), u"agendaDelete"_s);
        QVERIFY(remove->property("interactive").toBool());
        // Emits the button's signal directly, so neither its position nor a dialog lying above it
        // matters.
        QVERIFY(QMetaObject::invokeMethod(remove, "clicked"));
        // Other dialogs may open meanwhile (the terms sheet of the signed-in user).
        QTRY_VERIFY2(m_dialogs.has(kDeleteEventTitle), qPrintable(m_dialogs.titles()));
        // Taking the request also removes it from the record, so a later has() with the same title
        // can only mean another request.
        QPointer<ZvOverlayRequest> asked = m_dialogs.take(kDeleteEventTitle);
        QVERIFY(asked->property("message").toString().contains(u"« "_s));
        // A no leaves the event.
        asked->close(false);
        // That nothing happens cannot be polled for, so a wrong deletion gets a short time to show
        // itself.
        QTest::qWait(50);
        QCOMPARE(feeds()->agendaEvents().size(), before);
        QVERIFY(remove);
        QVERIFY(QMetaObject::invokeMethod(remove, "clicked"));
        QTRY_VERIFY2(m_dialogs.has(kDeleteEventTitle), qPrintable(m_dialogs.titles()));
        asked = m_dialogs.take(kDeleteEventTitle);
        QVERIFY2(!m_dialogs.has(kDeleteEventTitle), "one click asks once");
        asked->close(true);
        QTRY_COMPARE(lastToast(), u"Événement supprimé"_s);
        QCOMPARE(visibleCount(m_scene->root(), u"agendaRow"_s), int(feeds()->agendaEvents().size()));
    }

    // The credits card counts what the backend counts: no tiles while it says none is active, whatever the list holds.
    void creditsCardFollowsTheActiveCount()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        CreditsFeed credits = QCoro::waitFor(m_services->repositories().credits.feed(u"active"_s));
        QVERIFY(!credits.credits.isEmpty());
        QAbstractItemModelTester tester(feeds()->creditsRowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The list still holds credits, but an active count of 0 alone decides for the empty
        // state.
        credits.stats.active = 0;
        feeds()->setCreditsFeed(credits);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"financingEmpty"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"financingList"_s));
        // With a count above 0 the rows come from the list, not from the count: a list of three
        // would give three rows although active says 2. The overdue count brings the pill.
        credits.stats.active = 2;
        credits.stats.overdueCount = 1;
        feeds()->setCreditsFeed(credits);
        QTRY_COMPARE(visibleCount(m_scene->root(), u"financingRow"_s), int(credits.credits.size()));
        QVERIFY(findVisibleItem(m_scene->root(), u"overduePill"_s));
        // Active is still 2 while the list is empty, so the card shows neither the list nor the
        // text that there are no credits.
        credits.credits.clear();
        feeds()->setCreditsFeed(credits);
        QTRY_VERIFY(!findVisibleItem(m_scene->root(), u"financingList"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"financingEmpty"_s));
    }

    // The monthly card shows a tile per loaded category and the total; the share bar only with amounts.
    void monthlyCardShowsLoadedCategories()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        FixedChargesFeed fixed;
        // Two active charges with a total of 0: the card has something to show, but there are no
        // amounts to divide into shares.
        fixed.stats.activeCount = 2;
        feeds()->setFixedChargesFeed(fixed);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"monthlyTotal"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"monthlyShares"_s));
        // Fixed charges are the only category loaded, so their share is 250 of 250, the 100% of
        // the legend.
        fixed.stats.monthlyTotal = 250;
        feeds()->setFixedChargesFeed(fixed);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"monthlyShares"_s));
        QQuickItem* legend = findVisibleItem(m_scene->root(), u"shareLegend"_s);
        QVERIFY(legend);
        QCOMPARE(legend->property("text").toString(), u"Charges fixes (100%)"_s);
    }

    void failedDeleteShowsError()
    {
        open();
        if (QTest::currentTestFailed())
            return;
        loadFeeds();
        if (feeds()->agendaEvents().isEmpty())
            QSKIP("the stand-in has no upcoming event");
        // Each row is a map that carries its event under "event". The id goes into the path of the
        // fault, so only the delete of this event fails.
        const qint64 id = feeds()->agendaEvents().first().toMap().value(u"event"_s).value<AgendaEvent>().id;
        m_backend.setFault(u"DELETE"_s, u"/api/mobile/agenda/events/"_s + QString::number(id), Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        const int before = feeds()->agendaEvents().size();
        // Called on the feeds directly, without the confirmation. The 500 makes the repository
        // call throw, the handler of loadFeeds answers false, and the error toast follows while
        // the event stays.
        feeds()->deleteEvent(id);
        QTRY_COMPARE(lastToast(), u"Erreur"_s);
        QCOMPARE(feeds()->agendaEvents().size(), before);
    }
};

ORVANTIS_TEST_MAIN(TestDashboardCardsViews)
#include "tst_dashboard_cards_views.moc"
