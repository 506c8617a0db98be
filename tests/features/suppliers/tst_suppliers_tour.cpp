// The suppliers tour over the real shell on the demo account against the stand-in backend: from the dashboard to the
// suppliers list, the form filled through VIES with a number no supplier uses, the company marked, the IBAN, the save,
// the supplier's page and the clean-up that deletes what the tour created.

#include "app/demo/tour_registry.h"
#include "await.h"
#include "features/customers/shared/party_form_demo_handle.h"
#include "features/customers/shared/party_form_tour.h"
#include "features/suppliers/suppliers_tours.h"
#include "test_env.h"
#include "tour_test_rig.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestSuppliersTour : public QObject, protected TourTestRig {
    Q_OBJECT

    QList<qint64> m_taken;

    [[nodiscard]] PartyFormDemoHandle* form() const { return qobject_cast<PartyFormDemoHandle*>(demo().handle(u"suppliers.form"_s)); }
    void startTour() { TourTestRig::startTour(SuppliersTours::createSupplierTour()); }

private Q_SLOTS:
    void initTestCase()
    {
        // The stand-in's VIES knows the tour's numbers; two of them are already used by suppliers of the demo shop.
        const QStringList numbers = SuppliersTours::sampleVatNumbers();
        for (int i = 0; i < numbers.size(); ++i) {
            m_backend.data().insert(u"vies_companies"_s,
                QJsonObject { { u"vat_number"_s, numbers.at(i) }, { u"name"_s, u"SA ENTREPRISE %1"_s.arg(i + 1) },
                    { u"street"_s, u"Rue du Test %1"_s.arg(i + 1) }, { u"postcode"_s, u"1000"_s }, { u"city"_s, u"Bruxelles"_s },
                    { u"country_code"_s, u"BE"_s } });
        }
        m_taken.append(m_backend.data().insert(
            u"suppliers"_s, QJsonObject { { u"shop_id"_s, 1 }, { u"company"_s, u"Déjà un"_s }, { u"vat_number"_s, u"be 0202.239.951"_s } }));
        m_taken.append(m_backend.data().insert(
            u"suppliers"_s, QJsonObject { { u"shop_id"_s, 1 }, { u"company"_s, u"Déjà deux"_s }, { u"vat_number"_s, u"BE-0214 596 464"_s } }));
        // A step without a route waits for its target as long as the application takes to show it: after "Enregistrer" the
        // supplier page comes only once the save answered and the page loaded, which a loaded machine makes slow.
        QVERIFY(startServices({ .targetAfterRoute = 8000ms, .targetAfterEnter = 8000ms, .settle = 10ms, .handle = 3000ms, .handlePoll = 10ms }));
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
        QTRY_VERIFY(!form());
    }
    void cleanupTestCase() { closeApp(); }

    void tourIsInTheCatalogue()
    {
        const DemoTour& tour = SuppliersTours::createSupplierTour();
        QCOMPARE(SuppliersTours::tours().size(), 1);
        QCOMPARE(tour.id, u"create-supplier"_s);
        QCOMPARE(tour.durationMinutes, 2);
        QCOMPARE(tour.group, u"Achats"_s);
        QVERIFY(tour.writes);
        QVERIFY(!tour.cleanup);
        QStringList targets;
        for (const DemoStep& step : tour.steps)
            targets.append(step.target.value_or(QString()));
        QCOMPARE(targets,
            (QStringList { u"sidebar.suppliers"_s, u"suppliers.create"_s, u"suppliers.form.vat"_s, u"suppliers.form.company"_s, u"suppliers.form.bank"_s,
                u"suppliers.form.save"_s, u"suppliers.show.header"_s, u"shell.demoBanner"_s }));
        QCOMPARE(tour.steps.at(5).fallbackTargets, QStringList { u"suppliers.form.header"_s });
        QCOMPARE(tour.steps.at(6).delay, 700ms);
        bool listed = false;
        for (const DemoTour& offered : DemoTourRegistry::available())
            listed = listed || offered.id == tour.id;
        QVERIFY(listed);
    }

    void companyMarker_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("marked");
        QTest::newRow("a VIES name") << u"SA ENTREPRISE 3"_s << u"SA ENTREPRISE 3 (démo)"_s;
        QTest::newRow("already marked") << u"SA ENTREPRISE 3 (démo)"_s << u"SA ENTREPRISE 3 (démo)"_s;
        QTest::newRow("marker inside, spaces around") << u"  (démo) Atelier  "_s << u"Atelier (démo)"_s;
        QTest::newRow("empty") << u"   "_s << u"Fournisseur de démonstration (démo)"_s;
    }
    void companyMarker()
    {
        QFETCH(QString, current);
        QFETCH(QString, marked);
        QCOMPARE(PartyFormTour::markedCompany(current, SuppliersTours::defaultCompany.toString()), marked);
    }

    void pickVatSkipsUsedNumbers()
    {
        const QStringList numbers = SuppliersTours::sampleVatNumbers();
        QCOMPARE(SuppliersTours::firstFreeVat({}), numbers.at(0));
        QCOMPARE(SuppliersTours::firstFreeVat(numbers), numbers.at(0)); // all taken: the first
        // The stand-in's demo shop already uses the first two, written otherwise.
        QCOMPARE(await(SuppliersTours::pickVat(context())), numbers.at(2));
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, u"/api/mobile/suppliers"_s);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.last().queryValue(u"per_page"), u"200"_s);
        // A failing list falls back to the first number.
        m_backend.setFault(u"GET"_s, u"/api/mobile/suppliers"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        QCOMPARE(await(SuppliersTours::pickVat(context())), numbers.at(0));
        m_backend.clearFaults();
    }

    void runsEndToEnd()
    {
        startTour();
        QCOMPARE(demo().targetId(), u"sidebar.suppliers"_s);
        next(1);
        QCOMPARE(path(), u"/suppliers"_s);
        QCOMPARE(demo().targetId(), u"suppliers.create"_s);
        next(2);
        QCOMPARE(path(), u"/suppliers/create"_s);
        QTRY_VERIFY(form());

        // Next fills the third number (the first two are used) and lets VIES fill the company.
        next(3);
        QCOMPARE(form()->viesStatus(), u"valid"_s);
        QCOMPARE(form()->companyName(), u"SA ENTREPRISE 3 (démo)"_s); // marked on entering step 4
        next(4);
        auto* formPage = findVisibleItem(m_scene->root(), u"supplierFormPage"_s);
        QVERIFY(formPage);
        QObject* state = formPage->property("formState").value<QObject*>();
        QVERIFY(state);
        QCOMPARE(state->property("iban").toString(), SuppliersTours::sampleIban.toString());
        QCOMPARE(state->property("vatNumber").toString(), SuppliersTours::sampleVatNumbers().at(2));

        // Back to step 4 and forward: the marking does not run twice.
        form()->setCompanyName(u"Renommé"_s);
        await(demo().previousAsync());
        QTRY_VERIFY(demo().stepIndex() == 3 && !demo().busy());
        QCOMPARE(form()->companyName(), u"Renommé"_s);
        form()->setCompanyName(u"SA ENTREPRISE 3 (démo)"_s);
        next(4);
        next(5);

        // "Enregistrer" saves, records the supplier and the form opens its page.
        next(6);
        QTRY_VERIFY_WITH_TIMEOUT(path().startsWith(u"/suppliers/"_s) && path() != u"/suppliers/create"_s, 8000);
        const qint64 id = path().section(u'/', 2, 2).toLongLong();
        QVERIFY(id > 0);
        QCOMPARE(m_backend.data().record(u"suppliers"_s, id).value(u"company"_s).toString(), u"SA ENTREPRISE 3 (démo)"_s);
        QCOMPARE(demo().targetId(), u"suppliers.show.header"_s);
        next(7);

        // Finishing deletes the recorded supplier.
        demo().next();
        QTRY_VERIFY_WITH_TIMEOUT(!demo().running(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_backend.requestsTo(u"DELETE"_s, u"/api/mobile/suppliers/%1"_s.arg(id)).isEmpty(), 8000);
        QTRY_VERIFY(m_backend.data().record(u"suppliers"_s, id).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(path(), u"/demo"_s, 8000);
    }

    void saveWithEmptyCompanyUsesTheDefault()
    {
        m_services->router().go(u"/suppliers/create"_s);
        // Found again at each try: a page still leaving must not be read.
        const auto formLoaded = [this] {
            QQuickItem* page = findVisibleItem(m_scene->root(), u"supplierFormPage"_s);
            QObject* state = page ? page->property("formState").value<QObject*>() : nullptr;
            return state && !state->property("loading").toBool() && form();
        };
        QTRY_VERIFY_WITH_TIMEOUT(formLoaded(), 8000);
        form()->setVat(u"BE"_s);
        form()->setCompanyName(QString());
        QCOMPARE(failureOf(SuppliersTours::saveAndRecord, context()), QString());
        QTRY_VERIFY_WITH_TIMEOUT(path() != u"/suppliers/create"_s, 8000);
        const qint64 id = path().section(u'/', 2, 2).toLongLong();
        QCOMPARE(m_backend.data().record(u"suppliers"_s, id).value(u"company"_s).toString(), u"Fournisseur de démonstration (démo)"_s);
        m_backend.data().remove(u"suppliers"_s, id);
    }

    void actionsAwayFromTheForm()
    {
        QTRY_VERIFY(!form());
        const QString expected = u"Le formulaire fournisseur n'est pas ouvert."_s;
        QCOMPARE(failureOf(SuppliersTours::tagCompany, context()), expected);
        QCOMPARE(failureOf(SuppliersTours::saveAndRecord, context()), expected);
    }
};

ORVANTIS_TEST_MAIN(TestSuppliersTour)
#include "tst_suppliers_tour.moc"
