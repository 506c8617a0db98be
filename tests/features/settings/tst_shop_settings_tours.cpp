// The two settings tours over the real shell against the stand-in backend, walked as the everyday user: from the
// dashboard through the settings page and its sections; the section opener that does not navigate when the section is shown;
// the registry that holds both tours but offers neither; the demo account kept off the settings page.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/settings/settings_tours.h"
#include "signed_in_services.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestShopSettingsTours : public QObject, protected TourTestRig {
    Q_OBJECT

    [[nodiscard]] QString sectionQuery() const { return QUrlQuery(QUrl(m_services->router().location())).queryItemValue(u"section"_s); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices(kTourTestTimings));
        m_scene = std::make_unique<QmlScene>(1400, 900);
        QVERIFY2(m_scene->load("import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n"), qPrintable(m_scene->errors().join(u'\n')));
        QVERIFY(signInEverydayUser(*m_services));
        QVERIFY(!demo().isDemoAccountSignedIn());
    }
    void init() { goToDashboard(); }
    void cleanupTestCase() { closeApp(); }

    // Both tours are joined to the registry, after the areas before settings, but neither is offered nor found by id.
    void registryHoldsButDoesNotOffer()
    {
        const QList<DemoTour>& area = SettingsTours::tours();
        QCOMPARE(area.size(), 2);
        QCOMPARE(area.at(0).id, u"settings"_s);
        QCOMPARE(area.at(1).id, u"sidebar-customize"_s);
        for (const DemoTour& tour : area) {
            QCOMPARE(tour.group, u"Paramètres"_s);
            QCOMPARE(tour.durationMinutes, 1);
            QVERIFY(!tour.writes);
            for (const DemoStep& step : tour.steps)
                QCOMPARE(step.padding, 8.0);
        }
        QStringList joined;
        for (const DemoTour& tour : DemoTourRegistry::all())
            joined.append(tour.id);
        QVERIFY(joined.contains(u"settings"_s));
        QCOMPARE(joined.indexOf(u"sidebar-customize"_s), joined.indexOf(u"settings"_s) + 1);
        for (const DemoTour& offered : DemoTourRegistry::available())
            QVERIFY2(offered.id != u"settings"_s && offered.id != u"sidebar-customize"_s, qPrintable(offered.id));
        QVERIFY(!DemoTourRegistry::byId(u"settings"_s));
        QVERIFY(!DemoTourRegistry::byId(u"sidebar-customize"_s));
    }

    // The tour engine runs tours on the demo account only, which never reaches this page: the everyday user walks the
    // steps as the engine would (route, entry action, target or a fallback on screen, the next action unless done).
    // Appends, for each step, the target on screen and the location after it.
    void walk(const DemoTour& tour, QStringList& seen)
    {
        for (const DemoStep& step : tour.steps) {
            if (step.route)
                await(context().go(*step.route));
            if (step.onEnter)
                await(step.onEnter(context()));
            std::optional<QString> shown;
            QTRY_VERIFY2_WITH_TIMEOUT((shown = DemoTargetRegistry::firstMounted(step.targetIds())).has_value(),
                qPrintable(step.targetIds().join(u',') + u" at "_s + m_services->router().location()), 10000);
            if (step.onNext && !(step.isDone && step.isDone(context())))
                await(step.onNext(context()));
            seen.append(*shown + u" "_s + m_services->router().location());
        }
    }

    // From the dashboard: the sidebar entry, Next going to the page, its header, navigation and section, then the
    // documents and banking sections opened through the route.
    void settingsTourWalksThePage()
    {
        QStringList seen;
        walk(SettingsTours::settingsTour(), seen);
        QCOMPARE(seen,
            (QStringList { u"sidebar.settings /settings/shop/edit"_s, u"settings.header /settings/shop/edit"_s, u"settings.nav /settings/shop/edit"_s,
                u"settings.section /settings/shop/edit"_s, u"settings.section /settings/shop/edit?section=documents"_s,
                u"settings.section /settings/shop/edit?section=banking"_s }));
        QCOMPARE(SettingsTours::settingsTour().steps.last().nextLabel, std::optional<QString>(u"Terminer"_s));
    }

    // The documents step opens the real documents section, whose type cards load from the stand-in, not the
    // web-only placeholder.
    void documentsStepShowsTheRealSection()
    {
        const DemoStep& step = SettingsTours::settingsTour().steps.at(4);
        QVERIFY(step.onEnter);
        if (step.route)
            await(context().go(*step.route));
        await(step.onEnter(context()));
        QCOMPARE(sectionQuery(), u"documents"_s);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"documentsSection"_s), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"documentTypeCard"_s), 10000);
        QVERIFY(findVisibleItem(m_scene->root(), u"documentTypePanel"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"placeholderSection"_s));
    }

    // Next on the first step is skipped when the settings page is already shown: the section stays.
    void firstStepDoneOnThePage()
    {
        m_services->router().go(u"/settings/shop/edit?section=contact"_s);
        QTRY_VERIFY_WITH_TIMEOUT(DemoTargetRegistry::rectOf(u"settings.section"_s).has_value(), 10000);
        const DemoStep& first = SettingsTours::settingsTour().steps.first();
        QVERIFY(first.isDone(context()));
        QCOMPARE(sectionQuery(), u"contact"_s);
    }

    // The sidebar tour opens the sidebar section on Next of its first step and keeps it through the steps; the
    // section's hint is the reorder step's own target.
    void sidebarTourWalksItsSection()
    {
        QStringList seen;
        walk(SettingsTours::sidebarCustomizeTour(), seen);
        const QString at = u" /settings/shop/edit?section=sidebar"_s;
        QCOMPARE(seen.size(), 5);
        QCOMPARE(seen.at(0), u"sidebar.settings"_s + at);
        QCOMPARE(seen.at(1), u"settings.nav"_s + at);
        QCOMPARE(seen.at(2), u"settings.sidebar.hint"_s + at);
        QCOMPARE(seen.at(3), u"settings.section"_s + at);
        QCOMPARE(seen.at(4), u"sidebar.dashboard"_s + at);
    }

    // The opener navigates only when the requested section is not shown, and waits for the section either way.
    void openSectionNavigatesOnlyWhenNeeded()
    {
        QSignalSpy moves(&m_services->router(), &AppRouter::locationChanged);
        QCOMPARE(failureOf([](DemoStepContext c) { return SettingsTours::openSection(c, u"branding"_s); }, context()), QString());
        QCOMPARE(path(), u"/settings/shop/edit"_s);
        QCOMPARE(sectionQuery(), u"branding"_s);
        QVERIFY(DemoTargetRegistry::rectOf(u"settings.section"_s).has_value());
        const qsizetype afterFirst = moves.size();
        QVERIFY(afterFirst > 0);
        QCOMPARE(failureOf([](DemoStepContext c) { return SettingsTours::openSection(c, u"branding"_s); }, context()), QString());
        QCOMPARE(moves.size(), afterFirst);
    }

    // The tour's banking step lands on the banking section itself, loaded with the shop's accounts and cards, not on
    // the web-only placeholder.
    void bankingStepShowsTheRealSection()
    {
        const DemoStep& banking = SettingsTours::settingsTour().steps.last();
        QVERIFY(banking.onEnter);
        await(banking.onEnter(context()));
        QCOMPARE(sectionQuery(), u"banking"_s);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"bankingAccountsPanel"_s), 10000);
        QVERIFY(findVisibleItem(m_scene->root(), u"bankingCardsPanel"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"placeholderSection"_s));
        QVERIFY(DemoTargetRegistry::rectOf(u"settings.section"_s).has_value());
    }

    // Last: on the demo account the settings tour runs, but Next on its first step lands on "/demo", as does any
    // address of the settings page.
    void demoAccountIsKeptOff()
    {
        QVERIFY(await(demo().enterDemoAsync()));
        QVERIFY(demo().isDemoAccountSignedIn());
        goToDashboard();
        startTour(SettingsTours::settingsTour());
        QCOMPARE(demo().targetId(), u"sidebar.settings"_s);
        demo().next();
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/demo"_s, 10000);
        await(demo().stopTourAsync());
        m_services->router().go(u"/settings/shop/edit?section=general"_s);
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/demo"_s, 10000);
    }
};

ORVANTIS_TEST_MAIN(TestShopSettingsTours)
#include "tst_shop_settings_tours.moc"
