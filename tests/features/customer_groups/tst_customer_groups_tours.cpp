// The customer groups tour over the real shell on the demo account against the stand-in: from the sidebar entry to
// the list, the blank form of a new group and back to the list, saving nothing; and the path its done-tests read.

#include "app/app_services.h"
#include "app/demo/demo_controller.h"
#include "app/demo/spotlight_targets.h"
#include "app/demo/tour_registry.h"
#include "app/router/app_router.h"
#include "await.h"
#include "core/app_session.h"
#include "features/customer_groups/customer_groups_tours.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace customer_groups_tours_cases {

// The whole application: the routed pages inside the shell, the tour overlay above them.
const QByteArray groupsTourScene = "import QtQuick\nimport Orvantis.App\nOrvantisApp {}\n";

} // namespace customer_groups_tours_cases

class TestCustomerGroupsTours : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    [[nodiscard]] DemoController& demo() const { return m_services->demo(); }
    [[nodiscard]] QString path() const { return QUrl(m_services->router().location()).path(); }
    void next(int expectedIndex)
    {
        demo().next();
        QTRY_VERIFY2_WITH_TIMEOUT(demo().stepIndex() == expectedIndex && !demo().busy(),
            qPrintable(u"step %1 (expected %2), busy %3, %4"_s.arg(demo().stepIndex()).arg(expectedIndex).arg(demo().busy()).arg(path())), 8000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        DemoTargetRegistry::setPollInterval(10ms);
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        m_services->start();
        QTRY_VERIFY(m_services->session().state() == SessionState::signedOut);
        DemoTimings quick;
        quick.targetAfterRoute = 3000ms;
        quick.targetAfterEnter = 300ms;
        quick.settle = 10ms;
        quick.handle = 2000ms;
        quick.handlePoll = 10ms;
        demo().setTimings(quick);
        m_scene = std::make_unique<QmlScene>(1280, 800);
        QVERIFY2(m_scene->load(customer_groups_tours_cases::groupsTourScene), qPrintable(m_scene->errors().join(u'\n')));
        QVERIFY(await(demo().enterDemoAsync()));
        m_services->router().go(u"/dashboard"_s);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"sidebar.dashboard"_s), 10000);
    }
    void cleanup() { await(demo().stopTourAsync()); }
    void cleanupTestCase()
    {
        m_scene.reset();
        m_services.reset();
    }

    // The tour is offered once, with its nine steps.
    void tourIsOffered()
    {
        int found = 0;
        for (const DemoTour& tour : DemoTourRegistry::available())
            found += tour.id == u"customer-groups"_s ? 1 : 0;
        QCOMPARE(found, 1);
        const DemoTour& tour = CustomerGroupsTours::customerGroupsTour();
        QCOMPARE(tour.steps.size(), 9);
        QCOMPARE(tour.group, u"Ventes"_s);
        QVERIFY(!tour.writes);
    }

    // From the dashboard: the sidebar entry, the list's parts, the blank form's parts, then back to the list, no group created.
    void walksTheListAndTheBlankForm()
    {
        m_backend.clearRequests();
        demo().startTourAsync(CustomerGroupsTours::customerGroupsTour());
        QTRY_VERIFY_WITH_TIMEOUT(demo().running() && !demo().busy(), 10000);
        QCOMPARE(path(), u"/dashboard"_s);
        QVERIFY(demo().targetId() == u"sidebar.customer-groups"_s || demo().targetId() == u"sidebar.customers"_s);
        QCOMPARE(demo().stepHint(), u"Cliquez sur « Groupes de clients », ou Suivant."_s);
        const QStringList expected { u"customerGroups.search"_s, u"customerGroups.table"_s, u"customerGroups.create"_s, u"customerGroups.form.properties"_s,
            u"customerGroups.form.color"_s, u"customerGroups.form.icon"_s, u"customerGroups.form.active"_s, u"customerGroups.form.save"_s };
        for (int i = 0; i < expected.size(); ++i) {
            next(i + 1);
            QCOMPARE(demo().targetId(), expected.at(i));
            QCOMPARE(path(), i < 3 ? u"/customer-groups"_s : u"/customer-groups/create"_s);
        }
        QCOMPARE(demo().stepNextLabel(), u"Terminer"_s);
        demo().next();
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/customer-groups"_s, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!demo().running(), 8000);
        QVERIFY(demo().isSeen(u"customer-groups"_s));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/customer-groups"_s).size(), 0);
    }

    // Clicking "Nouveau groupe" during step 4: Next then advances without navigating again.
    void stepFourIsDoneWhenTheFormIsOpen()
    {
        demo().startTourAsync(CustomerGroupsTours::customerGroupsTour());
        QTRY_VERIFY_WITH_TIMEOUT(demo().running() && !demo().busy(), 10000);
        next(1);
        next(2);
        next(3);
        m_services->router().go(u"/customer-groups/create"_s);
        QTRY_COMPARE(path(), u"/customer-groups/create"_s);
        const DemoStep& step = CustomerGroupsTours::customerGroupsTour().steps.at(3);
        QVERIFY(step.isDone(DemoStepContext(&demo(), &m_services->repositories())));
        next(4);
        QCOMPARE(demo().targetId(), u"customerGroups.form.properties"_s);
    }

    // The done-tests read the path without the query.
    void pathHasNoQuery()
    {
        m_services->router().go(u"/customer-groups?search=vip"_s);
        QTRY_COMPARE(CustomerGroupsTours::currentPath(DemoStepContext(&demo(), &m_services->repositories())), u"/customer-groups"_s);
    }
};

ORVANTIS_TEST_MAIN(TestCustomerGroupsTours)
#include "tst_customer_groups_tours.moc"
