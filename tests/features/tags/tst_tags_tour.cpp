// The tags tour over the real shell on the demo account against the stand-in backend: from another page to the tags
// page, the form opened and closed without saving, the global search with its two sample queries, going back, stopping,
// and the actions' failure away from the tags page.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/tags/global_search.h"
#include "features/tags/tags_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tags_tour_cases {

/** Whether the item is the focus item or holds it. */
bool tagsTourHoldsFocus(QQuickItem* item, QQuickItem* focused)
{
    for (QQuickItem* at = focused; at; at = at->parentItem()) {
        if (at == item)
            return true;
    }
    return false;
}

} // namespace tags_tour_cases

using namespace tags_tour_cases;

class TestTagsTour : public QObject, protected TourTestRig {
    Q_OBJECT

    [[nodiscard]] GlobalSearchPanelState* searchState() const
    {
        auto* handle = qobject_cast<GlobalSearchDemoHandle*>(demo().handle(u"tags.globalSearch"_s));
        return handle ? qobject_cast<GlobalSearchPanelState*>(handle->parent()) : nullptr;
    }
    void startTour() { TourTestRig::startTour(TagsTours::tagsSearchTour()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices(kTourTestTimings));
        QVERIFY(openDemoAccount());
    }
    void init()
    {
        goToDashboard();
        m_backend.clearRequests();
    }
    void cleanup()
    {
        await(demo().stopTourAsync());
        QTRY_VERIFY(!demo().handle(u"tags.form"_s));
        QTRY_VERIFY(!demo().handle(u"tags.globalSearch"_s));
    }
    void cleanupTestCase() { closeApp(); }

    // The one tour of the area is in the catalogue with its fields; it creates nothing.
    void tourIsInTheCatalogue()
    {
        const DemoTour& tour = TagsTours::tagsSearchTour();
        QCOMPARE(&TagsTours::tours().first(), &TagsTours::tours().first());
        QCOMPARE(TagsTours::tours().size(), 1);
        QCOMPARE(tour.id, u"tags_search"_s);
        QCOMPARE(tour.durationMinutes, 2);
        QCOMPARE(tour.group, u"Gestion"_s);
        QVERIFY(!tour.writes);
        QVERIFY(tour.cleanup);
        QStringList targets;
        for (const DemoStep& step : tour.steps)
            targets.append(step.target.value_or(QString()));
        QCOMPARE(targets,
            (QStringList { u"tags.list"_s, u"tags.filters"_s, u"tags.create"_s, u"tags.form.name"_s, u"shell.globalSearch"_s, u"globalSearch.field"_s,
                u"globalSearch.panel"_s }));
        bool listed = false;
        for (const DemoTour& offered : DemoTourRegistry::available())
            listed = listed || offered.id == tour.id;
        QVERIFY(listed);
    }

    // From the dashboard to the end: the page, the form filled and closed unsaved, the search with "fact" and then "#".
    void runsEndToEnd()
    {
        startTour();
        QCOMPARE(path(), u"/tags"_s);
        QCOMPARE(demo().targetId(), u"tags.list"_s);
        next(1);
        QCOMPARE(demo().targetId(), u"tags.filters"_s);
        next(2);
        QCOMPARE(demo().targetId(), u"tags.create"_s);

        // Next on step 3 opens the form with the sample name, the name field without the focus.
        next(3);
        QVERIFY(demo().handle(u"tags.form"_s));
        QCOMPARE(demo().targetId(), u"tags.form.name"_s);
        QQuickItem* name = findVisibleItem(m_scene->root(), u"tagFormName"_s);
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), u"Client fidèle (démo)"_s);
        QVERIFY(!tagsTourHoldsFocus(name, m_scene->window().activeFocusItem()));

        // Next on step 4 closes it; nothing was saved.
        next(4);
        QTRY_VERIFY(!demo().handle(u"tags.form"_s));
        QCOMPARE(demo().targetId(), u"shell.globalSearch"_s);
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/tags"_s).isEmpty());

        // Going back to step 4 does not open the form again.
        await(demo().previousAsync());
        QTRY_VERIFY(demo().stepIndex() == 3 && !demo().busy());
        QVERIFY(!demo().handle(u"tags.form"_s));
        next(4);

        next(5);
        QVERIFY(searchState());
        QCOMPARE(searchState()->query(), u"fact"_s);
        QCOMPARE(demo().targetId(), u"globalSearch.field"_s);
        next(6);
        QCOMPARE(searchState()->query(), u"#"_s);
        QVERIFY(searchState()->tagMode());
        QCOMPARE(demo().targetId(), u"globalSearch.panel"_s);

        demo().next();
        QTRY_VERIFY(!demo().running());
        QTRY_VERIFY(!demo().handle(u"tags.globalSearch"_s));
        QVERIFY(demo().isSeen(u"tags_search"_s));
    }

    // Stopping with the form or the search open closes it.
    void stoppingClosesWhatIsOpen_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("handle");
        QTest::newRow("form open") << 3 << u"tags.form"_s;
        QTest::newRow("search open") << 5 << u"tags.globalSearch"_s;
    }
    void stoppingClosesWhatIsOpen()
    {
        QFETCH(int, steps);
        QFETCH(QString, handle);
        startTour();
        for (int i = 1; i <= steps; ++i)
            next(i);
        QTRY_VERIFY(demo().handle(handle));
        await(demo().stopTourAsync());
        QTRY_VERIFY(!demo().handle(handle));
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    // The shell's search button opens the global search on any page.
    void shellSearchButtonOpensTheSearch()
    {
        QQuickItem* bar = findVisibleItem(m_scene->root(), u"floatingActionsBar"_s);
        QVERIFY(bar);
        QMetaObject::invokeMethod(bar, "searchRequested");
        QTRY_VERIFY(demo().handle(u"tags.globalSearch"_s));
        QVERIFY(findVisibleItem(m_scene->root(), u"globalSearchField"_s));
        QCOMPARE(failureOf(TagsTours::closeSearch, context()), QString());
        QTRY_VERIFY(!demo().handle(u"tags.globalSearch"_s));
    }

    // Away from the tags page the opening actions fail with the tour's message; the closing ones have nothing to do.
    void actionsAwayFromTheTagsPage()
    {
        QTRY_VERIFY(!demo().handle(u"tags.page"_s));
        const QString expected = u"La page Tags n'est pas ouverte."_s;
        QCOMPARE(failureOf(TagsTours::openForm, context()), expected);
        QCOMPARE(failureOf([](DemoStepContext c) -> QCoro::Task<> { (void)co_await TagsTours::openSearch(c); }, context()), expected);
        QCOMPARE(failureOf(TagsTours::closeForm, context()), QString());
        QCOMPARE(failureOf(TagsTours::closeSearch, context()), QString());
        QCOMPARE(failureOf(TagsTours::tagsSearchTour().cleanup, context()), QString());
    }
};

ORVANTIS_TEST_MAIN(TestTagsTour)
#include "tst_tags_tour.moc"
