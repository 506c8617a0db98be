// The customer groups tour over the real shell on the demo account against the stand-in: from the sidebar entry to
// the list, the blank form of a new group and back to the list, saving nothing; and the path its done-tests read.
// Over the same shell, the form's save key.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/customer_groups/customer_group_form_state.h"
#include "features/customer_groups/customer_groups_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestCustomerGroupsTours : public QObject, protected TourTestRig {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startServices(kTourTestTimings));
        QVERIFY(openDemoAccount());
        goToDashboard();
    }
    void cleanup() { await(demo().stopTourAsync()); }
    void cleanupTestCase() { closeApp(); }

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
        startTour(CustomerGroupsTours::customerGroupsTour(), 10000ms);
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
        startTour(CustomerGroupsTours::customerGroupsTour(), 10000ms);
        next(1);
        next(2);
        next(3);
        m_services->router().go(u"/customer-groups/create"_s);
        QTRY_COMPARE(path(), u"/customer-groups/create"_s);
        const DemoStep& step = CustomerGroupsTours::customerGroupsTour().steps.at(3);
        QVERIFY(step.isDone(context()));
        next(4);
        QCOMPARE(demo().targetId(), u"customerGroups.form.properties"_s);
    }

    // Ctrl+S, which the save button's tooltip names, saves the form as the button does.
    void ctrlSSavesTheForm()
    {
        goToDashboard();
        m_services->router().go(u"/customer-groups/create"_s);
        QQuickItem* page = nullptr;
        QTRY_VERIFY((page = findVisibleItem(m_scene->root(), u"customerGroupFormPage"_s)));
        auto* form = page->findChild<CustomerGroupFormState*>(u"customerGroupFormState"_s);
        QVERIFY(form);
        m_backend.clearRequests();
        form->setName(u"Grossistes"_s);
        QVERIFY(m_scene->activate());
        QTest::keyClick(&m_scene->window(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/customer-groups"_s).size(), 1);
        QTRY_COMPARE(path(), u"/customer-groups"_s);
    }

    // The done-tests read the path without the query.
    void pathHasNoQuery()
    {
        m_services->router().go(u"/customer-groups?search=vip"_s);
        QTRY_COMPARE(CustomerGroupsTours::currentPath(context()), u"/customer-groups"_s);
    }
};

ORVANTIS_TEST_MAIN(TestCustomerGroupsTours)
#include "tst_customer_groups_tours.moc"
