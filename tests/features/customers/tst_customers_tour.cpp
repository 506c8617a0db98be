// The customer-creation tour over the real shell on the demo account against the stand-in backend: from the dashboard
// to the saved customer's page and the clean-up that deletes it, the steps the user did by hand, the free VAT number,
// the "(démo)" mark and the actions' failures.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "data/repositories/repositories.h"
#include "features/customers/customer_form_state.h"
#include "features/customers/demo/customers_tours.h"
#include "features/customers/shared/party_form_demo_handle.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace customers_tour_cases {

/** A handle over a company name only, as a form offers it. */
struct CustomersTourNameForm {
    PartyFormDemoHandle handle;
    QString name;
    CustomersTourNameForm()
    {
        handle.companyNameSlot = [this] { return name; };
        handle.setCompanyNameSlot = [this](const QString& text) { name = text; };
    }
};

} // namespace customers_tour_cases

using namespace customers_tour_cases;

class TestCustomersTour : public QObject, protected TourTestRig {
    Q_OBJECT

    [[nodiscard]] PartyFormDemoHandle* form() const { return qobject_cast<PartyFormDemoHandle*>(demo().handle(u"customers.form"_s)); }
    void startTour() { TourTestRig::startTour(CustomersTours::createCustomerTour()); }
    /** The tour walked from its start to the VAT step, the form open. */
    void walkToVatStep()
    {
        startTour();
        next(1);
        next(2);
        next(3);
        QTRY_VERIFY(form());
    }
    /** The ids of the customers the stand-in holds for the demo account whose VAT number is one of these. */
    QList<qint64> customersWithVat(const QStringList& numbers)
    {
        QList<qint64> ids;
        const Paginated<Customer> page = await(m_services->repositories().customers.list({ .perPage = 200 }));
        for (const Customer& customer : page.items) {
            if (numbers.contains(customer.companyIdentification.value_or(QString())))
                ids.append(customer.id);
        }
        return ids;
    }
    qint64 addCustomer(const QString& company, const QString& vat)
    {
        const ApiAck ack = await(m_services->repositories().customers.create(
            QJsonObject { { u"company"_s, company }, { u"company_identification"_s, vat }, { u"is_individual"_s, false } }));
        return ack.id().value_or(0);
    }
    void removeCustomers(const QList<qint64>& ids)
    {
        for (qint64 id : ids)
            (void)await(m_services->repositories().customers.remove(id));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A step without a route waits for its target as long as the application takes to show it: after "Enregistrer" the
        // customer page comes only once the save answered and the page loaded, which a loaded machine makes slow.
        QVERIFY(startServices({ .targetAfterRoute = 8000ms, .targetAfterEnter = 8000ms, .settle = 10ms, .handle = 3000ms, .handlePoll = 10ms }));
        QVERIFY(openDemoAccount());
    }
    void init()
    {
        goToDashboard();
        QTRY_VERIFY(!form());
        m_backend.clearRequests();
    }
    void cleanup()
    {
        await(demo().stopTourAsync());
        QTRY_COMPARE(demo().createdCount(), 0);
    }
    void cleanupTestCase() { closeApp(); }

    // The area's one tour is in the catalogue with its fields and its nine targets.
    void tourIsInTheCatalogue()
    {
        const DemoTour& tour = CustomersTours::createCustomerTour();
        QCOMPARE(CustomersTours::tours().size(), 1);
        QCOMPARE(&CustomersTours::tours().first(), &CustomersTours::tours().first());
        QCOMPARE(tour.id, u"create-customer"_s);
        QCOMPARE(tour.title, u"Créer un client"_s);
        QCOMPARE(tour.icon, u"fa-solid fa-user-plus"_s);
        QCOMPARE(tour.durationMinutes, 2);
        QCOMPARE(tour.group, u"Ventes"_s);
        QVERIFY(tour.writes);
        QStringList targets;
        for (const DemoStep& step : tour.steps)
            targets.append(step.target.value_or(QString()));
        QCOMPARE(targets,
            (QStringList { u"sidebar.customers"_s, u"customers.create"_s, u"customers.form.type"_s, u"customers.form.vat"_s, u"customers.form.company"_s,
                u"customers.form.address"_s, u"customers.form.save"_s, u"customers.show.header"_s, u"shell.demoBanner"_s }));
        QCOMPARE(tour.steps.at(6).nextLabel.value_or(QString()), u"Enregistrer"_s);
        QCOMPARE(tour.steps.last().nextLabel.value_or(QString()), u"Terminer et nettoyer"_s);
        bool listed = false;
        for (const DemoTour& offered : DemoTourRegistry::available())
            listed = listed || offered.id == tour.id;
        QVERIFY(listed);
    }

    // From the dashboard to the end: the list, the form filled from VIES with a free built-in number, the customer saved
    // as "(démo)", its page, and the clean-up deleting it.
    void runsEndToEnd()
    {
        startTour();
        QCOMPARE(demo().stepIndex(), 0);
        next(1);
        QCOMPARE(path(), u"/customers"_s);
        next(2);
        QCOMPARE(path(), u"/customers/create"_s);
        QTRY_VERIFY(form());
        next(3);
        QCOMPARE(demo().targetId(), u"customers.form.vat"_s);

        // Next on the VAT step types the first built-in number no customer has and lets VIES fill the company.
        next(4);
        const QString vat = CustomersTours::builtInVatNumbers().first();
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/vies/check-vat"_s).size(), 1);
        QCOMPARE(form()->viesStatus(), u"valid"_s);
        // Entering the company step marked the VIES name.
        QCOMPARE(form()->companyName(), u"SA BRASSERIE DU BOCQ (démo)"_s);
        next(5);
        next(6);
        QCOMPARE(demo().createdCount(), 0);

        // Saving through the bubble creates the customer, records it and leaves for its page.
        next(7);
        const QList<RecordedRequest> creates = m_backend.requestsTo(u"POST"_s, u"/api/mobile/customers"_s);
        QCOMPARE(creates.size(), 1);
        QCOMPARE(creates.first().json().value(u"company"_s).toString(), u"SA BRASSERIE DU BOCQ (démo)"_s);
        QCOMPARE(creates.first().json().value(u"company_identification"_s).toString(), vat);
        QCOMPARE(demo().createdCount(), 1);
        const qint64 id = demo().created().first().id;
        QCOMPARE(path(), u"/customers/%1"_s.arg(id));
        QCOMPARE(demo().targetId(), u"customers.show.header"_s);

        next(8);
        demo().next();
        QTRY_VERIFY(!demo().running());
        QTRY_COMPARE(demo().createdCount(), 0);
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, u"/api/mobile/customers/%1"_s.arg(id)).size(), 1);
        QVERIFY(demo().isSeen(u"create-customer"_s));
    }

    // A user who follows the hints is not navigated again, keeps a VAT number VIES accepted, and saving by hand leaves
    // nothing for the bubble's save to do (nor for the clean-up to delete).
    void whatTheUserDidIsKept()
    {
        startTour();
        m_services->router().go(u"/customers"_s);
        QTRY_COMPARE(path(), u"/customers"_s);
        const DemoTour& tour = CustomersTours::createCustomerTour();
        QVERIFY(tour.steps.at(0).isDone(context()));
        next(1);
        m_services->router().go(u"/customers/create"_s);
        QTRY_COMPARE(path(), u"/customers/create"_s);
        QVERIFY(tour.steps.at(1).isDone(context()));
        next(2);
        QTRY_VERIFY(form());
        next(3);

        // The user's own valid number stays.
        form()->setVat(u"BE0830452632"_s);
        await(form()->checkVies());
        QCOMPARE(form()->viesStatus(), u"valid"_s);
        m_backend.clearRequests();
        next(4);
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/vies/check-vat"_s).isEmpty());
        auto* state = qobject_cast<CustomerFormPageState*>(form()->parent());
        QVERIFY(state);
        QCOMPARE(state->vatNumber(), u"BE0830452632"_s);
        QCOMPARE(form()->companyName(), u"BV DRUKKERIJ VERHAEGHE (démo)"_s);
        next(5);
        next(6);

        // Saved by hand: Next moves on without a second create, and nothing is recorded.
        const std::optional<qint64> id = await(form()->save());
        QVERIFY(id);
        QTRY_COMPARE(path(), u"/customers/%1"_s.arg(*id));
        next(7);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/customers"_s).size(), 1);
        QCOMPARE(demo().createdCount(), 0);
        removeCustomers({ *id });
    }

    // The company name is marked once, whatever it held.
    void tagCompanyMarksOnce_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("a name") << u"Atelier Lemaire"_s << u"Atelier Lemaire (démo)"_s;
        QTest::newRow("already marked") << u"Atelier Lemaire (démo)"_s << u"Atelier Lemaire (démo)"_s;
        QTest::newRow("marked twice, blanks") << u"  (démo) Atelier (démo)  "_s << u"Atelier (démo)"_s;
        QTest::newRow("empty") << QString() << u"Client de démonstration (démo)"_s;
        QTest::newRow("blank") << u"   "_s << u"Client de démonstration (démo)"_s;
        QTest::newRow("only the mark") << u" (démo) "_s << u"Client de démonstration (démo)"_s;
    }
    void tagCompanyMarksOnce()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        CustomersTourNameForm form;
        form.name = before;
        CustomersTours::tagCompany(form.handle, CustomersTours::defaultCompanyName.toString());
        QCOMPARE(form.name, after);
        CustomersTours::tagCompany(form.handle, CustomersTours::defaultCompanyName.toString());
        QCOMPARE(form.name, after);
    }

    // The picked number skips those the account's customers have, in any spelling; all taken gives the first.
    void pickVatSkipsTakenNumbers()
    {
        const QStringList& numbers = CustomersTours::builtInVatNumbers();
        QCOMPARE(numbers.size(), 4);
        QCOMPARE(await(CustomersTours::pickVat(context())), numbers.at(0));
        QList<qint64> added { addCustomer(u"Pris 1"_s, u"be 0403.199.702"_s) };
        QCOMPARE(await(CustomersTours::pickVat(context())), numbers.at(1));
        added.append(addCustomer(u"Pris 2"_s, numbers.at(1)));
        added.append(addCustomer(u"Pris 3"_s, numbers.at(2)));
        QCOMPARE(await(CustomersTours::pickVat(context())), numbers.at(3));
        added.append(addCustomer(u"Pris 4"_s, numbers.at(3)));
        QCOMPARE(await(CustomersTours::pickVat(context())), numbers.at(0));
        removeCustomers(added);
        // Without repositories (nothing can be read) it is the first number too.
        QCOMPARE(await(CustomersTours::pickVat(DemoStepContext(&demo(), nullptr))), numbers.at(0));
    }

    // Every built-in number taken: the first is used, the duplicate check finds the hard match and the save fails with
    // the tour's message; nothing is recorded.
    void hardDuplicateFailsTheSave()
    {
        QList<qint64> added;
        for (const QString& number : CustomersTours::builtInVatNumbers())
            added.append(addCustomer(u"Déjà là "_s + number, number));
        walkToVatStep();
        QCOMPARE(failureOf(CustomersTours::fillVat, context()), QString());
        QCOMPARE(form()->viesStatus(), u"valid"_s);
        QCOMPARE(failureOf(CustomersTours::saveCustomer, context()), u"Le client n'a pas pu être enregistré."_s);
        QCOMPARE(path(), u"/customers/create"_s);
        QCOMPARE(demo().createdCount(), 0);
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/customers"_s).size() == 4);
        await(demo().stopTourAsync());
        removeCustomers(added);
    }

    // An emptied company field is saved under the default name.
    void emptiedCompanyGetsTheDefaultName()
    {
        walkToVatStep();
        QCOMPARE(failureOf(CustomersTours::fillVat, context()), QString());
        form()->setCompanyName(QString());
        m_backend.clearRequests();
        QCOMPARE(failureOf(CustomersTours::saveCustomer, context()), QString());
        const QList<RecordedRequest> creates = m_backend.requestsTo(u"POST"_s, u"/api/mobile/customers"_s);
        QCOMPARE(creates.size(), 1);
        QCOMPARE(creates.first().json().value(u"company"_s).toString(), u"Client de démonstration (démo)"_s);
        QCOMPARE(demo().createdCount(), 1);
    }

    // Away from the form the actions that need it fail with the tour's message.
    void actionsWithoutTheForm()
    {
        QVERIFY(!form());
        const QString expected = u"Le formulaire client n'est pas ouvert."_s;
        QCOMPARE(failureOf(CustomersTours::fillVat, context()), expected);
        QCOMPARE(failureOf(CustomersTours::saveCustomer, context()), expected);
        QCOMPARE(failureOf(CustomersTours::createCustomerTour().steps.at(4).onEnter, context()), expected);
        QVERIFY(m_backend.requestsTo(u"POST"_s, u"/api/mobile/customers"_s).isEmpty());
    }
};

ORVANTIS_TEST_MAIN(TestCustomersTour)
#include "tst_customers_tour.moc"
