// The API keys tour over the real shell against the stand-in, walked to its end as the everyday user: every step's
// own target on the keys page, nothing created or changed; the registry that holds the tour but does
// not offer it; the demo account kept off the page.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "signed_in_services.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QSignalSpy>
#include <QTest>

QList<DemoTour> areaTours_api_keys();

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestApiKeysTour : public QObject, protected TourTestRig {
    Q_OBJECT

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
        const QList<DemoTour> area = areaTours_api_keys();
        QCOMPARE(area.size(), 1);
        QCOMPARE(area.first().id, u"api_keys"_s);
        QVERIFY(!area.first().writes);
        QStringList joined;
        for (const DemoTour& each : DemoTourRegistry::all())
            joined.append(each.id);
        QVERIFY(joined.contains(u"api_keys"_s));
        for (const DemoTour& offered : DemoTourRegistry::available())
            QVERIFY2(offered.id != u"api_keys"_s, qPrintable(offered.id));
        QVERIFY(!DemoTourRegistry::byId(u"api_keys"_s));
    }

    // The engine runs tours on the demo account only, which never reaches this page: the everyday user walks the
    // steps as the engine would (route, target or its fallback on screen), and no request writes anything.
    void tourWalksThePageToItsEnd()
    {
        const DemoTour tour = areaTours_api_keys().first();
        const qsizetype before = m_backend.requests().size();
        QStringList seen;
        for (const DemoStep& step : tour.steps) {
            if (step.route)
                await(context().go(*step.route));
            if (step.onEnter)
                await(step.onEnter(context()));
            // The everyday user's keys load, so each step's own target comes, not its fallback.
            QVERIFY(step.target.has_value());
            QTRY_VERIFY2_WITH_TIMEOUT(
                DemoTargetRegistry::rectOf(*step.target).has_value(), qPrintable(*step.target + u" at "_s + m_services->router().location()), 10000);
            seen.append(*step.target);
            if (step.onNext)
                await(step.onNext(context()));
        }
        QCOMPARE(seen, (QStringList { u"apiKeys.info"_s, u"apiKeys.kpis"_s, u"apiKeys.list"_s, u"apiKeys.generate"_s, u"apiKeys.docs"_s }));
        QCOMPARE(path(), u"/api-keys"_s);
        QCOMPARE(tour.steps.last().nextLabel, std::optional<QString>(u"Terminer"_s));
        const QList<RecordedRequest> all = m_backend.requests();
        for (qsizetype i = before; i < all.size(); ++i)
            QVERIFY2(all.at(i).method == u"GET"_s, qPrintable(all.at(i).method + u" "_s + all.at(i).path));
    }

    // Last: the demo account is sent to "/demo" from the keys page.
    void demoAccountIsKeptOff()
    {
        QVERIFY(await(demo().enterDemoAsync()));
        QVERIFY(demo().isDemoAccountSignedIn());
        m_services->router().go(u"/api-keys"_s);
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/demo"_s, 10000);
    }
};

ORVANTIS_TEST_MAIN(TestApiKeysTour)
#include "tst_api_keys_tour.moc"
