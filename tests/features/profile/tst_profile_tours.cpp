// The profile tour over the real shell against the stand-in, walked as the everyday user: from the dashboard to the
// profile page, through the security tab's blocks and the preferences' region to the save button; the tab shown
// before a step spotlights its block; the registry that holds the tour but does not offer it; the demo account kept
// off the page.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/profile/profile_tours.h"
#include "signed_in_services.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestProfileTours : public QObject, protected TourTestRig {
    Q_OBJECT

    /** The profile page's tab shown, empty when the page is not on screen. */
    [[nodiscard]] QString shownTab() const
    {
        QObject* state = m_scene->find(u"profileEditPageState"_s);
        return state ? state->property("tab").toString() : QString();
    }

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

    void registryHoldsButDoesNotOffer()
    {
        const QList<DemoTour>& area = ProfileTours::tours();
        QCOMPARE(area.size(), 1);
        const DemoTour& tour = area.first();
        QCOMPARE(tour.id, u"profile_security"_s);
        QCOMPARE(tour.group, u"Paramètres"_s);
        QCOMPARE(tour.durationMinutes, 2);
        QCOMPARE(tour.steps.size(), 7);
        QVERIFY(!tour.writes);
        // Every step after the first falls back to the navigation card.
        for (qsizetype i = 1; i < tour.steps.size(); ++i)
            QCOMPARE(tour.steps.at(i).fallbackTargets, QStringList { u"profile.nav"_s });
        QVERIFY(tour.steps.first().fallbackTargets.isEmpty());
        QCOMPARE(tour.steps.last().nextLabel, std::optional<QString>(u"Terminer"_s));
        QStringList joined;
        for (const DemoTour& each : DemoTourRegistry::all())
            joined.append(each.id);
        QVERIFY(joined.contains(u"profile_security"_s));
        for (const DemoTour& offered : DemoTourRegistry::available())
            QVERIFY2(offered.id != u"profile_security"_s, qPrintable(offered.id));
        QVERIFY(!DemoTourRegistry::byId(u"profile_security"_s));
    }

    // The engine runs tours on the demo account only, which never reaches this page: the everyday user walks the
    // steps as the engine would (route, entry action, target on screen, the next action), recording the target and
    // the tab shown.
    void tourWalksThePage()
    {
        QStringList seen;
        for (const DemoStep& step : ProfileTours::profileSecurityTour().steps) {
            if (step.route)
                await(context().go(*step.route));
            if (step.onEnter)
                await(step.onEnter(context()));
            std::optional<QString> shown;
            QTRY_VERIFY2_WITH_TIMEOUT((shown = DemoTargetRegistry::firstMounted(step.targetIds())).has_value(),
                qPrintable(step.targetIds().join(u',') + u" at "_s + m_services->router().location()), 10000);
            seen.append(*shown + u" "_s + shownTab());
            if (step.onNext)
                await(step.onNext(context()));
        }
        QCOMPARE(seen,
            (QStringList { u"profile.nav personal"_s, u"profile.security.twoFactor security"_s, u"profile.security.pin security"_s,
                u"profile.security.password security"_s, u"profile.security.sessions security"_s, u"profile.prefs.region preferences"_s,
                u"profile.save preferences"_s }));
        QCOMPARE(path(), u"/profile/edit"_s);
    }

    // "Suivant" on the first step shows the security tab before the second step spotlights the two-factor block.
    void nextOnTheFirstStepShowsSecurity()
    {
        await(context().go(u"/profile/edit"_s, u"profile.nav"_s));
        QTRY_COMPARE_WITH_TIMEOUT(shownTab(), u"personal"_s, 10000);
        await(ProfileTours::profileSecurityTour().steps.first().onNext(context()));
        QCOMPARE(shownTab(), u"security"_s);
        QVERIFY(DemoTargetRegistry::rectOf(u"profile.security.twoFactor"_s).has_value());
    }

    // Away from the page, showing a tab first goes to the page.
    void showTabNavigatesFirst()
    {
        QCOMPARE(path(), u"/dashboard"_s);
        await(ProfileTours::showTab(context(), u"preferences"_s, u"profile.prefs.region"_s));
        QCOMPARE(path(), u"/profile/edit"_s);
        QCOMPARE(shownTab(), u"preferences"_s);
        QVERIFY(DemoTargetRegistry::rectOf(u"profile.prefs.region"_s).has_value());
    }

    // Last: the demo account is sent to "/demo" from any address of the profile.
    void demoAccountIsKeptOff()
    {
        QVERIFY(await(demo().enterDemoAsync()));
        QVERIFY(demo().isDemoAccountSignedIn());
        m_services->router().go(u"/profile/edit?tab=security"_s);
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/demo"_s, 10000);
    }
};

ORVANTIS_TEST_MAIN(TestProfileTours)
#include "tst_profile_tours.moc"
