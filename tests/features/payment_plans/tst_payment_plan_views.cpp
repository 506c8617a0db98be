// The payment plan wizard and detail on screen against the stand-in, driven by taps and typed keys: the kind and the
// counterparty, a wished-for instalment giving the total, the preview, the created plan, an instalment paid.

#include "features/payment_plans/payment_plan_wizard_state.h"
#include "features/payment_plans/payment_plans_page_state.h"
#include "qml_scene.h"
#include "signed_in_stand_in.h"
#include "test_env.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QJsonDocument>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPaymentPlanViews : public QObject {
    Q_OBJECT

    SignedInStandIn m_app;
    StandInBackend& m_backend = m_app.backend;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_app.start()); }
    void init() { m_backend.clearRequests(); }

    /** A supplier plan typed by hand: 150 a month over 12 months fills the total with 1800,00, the preview shows twelve
     *  rows of 150,00, and "Créer le plan" posts the typed values. */
    void wizardByTaps()
    {
        QmlScene scene(1280, 1400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.PaymentPlans\nPaymentPlanWizard { width: 1200 }"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();

        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"paymentPlanWizardNext"_s)));
        QTRY_VERIFY(findVisibleItem(root, u"paymentPlanWizardError"_s)); // no kind chosen
        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"paymentPlanWizardSupplierKind"_s)));
        QTRY_VERIFY(findVisibleItem(root, u"paymentPlanWizardSupplier"_s));
        QVERIFY(typeInto(scene.window(), findVisibleItem(root, u"paymentPlanWizardManualName"_s), u"SPF Finances"_s));
        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"paymentPlanWizardNext"_s)));
        QTRY_VERIFY(findVisibleItem(root, u"paymentPlanWizardTotal"_s));

        QCOMPARE(fieldText(findVisibleItem(root, u"paymentPlanWizardCount"_s)), u"12"_s);
        QVERIFY(typeInto(scene.window(), findVisibleItem(root, u"paymentPlanWizardDesired"_s), u"150"_s));
        QTRY_COMPARE(fieldText(findVisibleItem(root, u"paymentPlanWizardTotal"_s)), u"1800,00"_s);

        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"paymentPlanWizardNext"_s)));
        QTRY_VERIFY(findVisibleItem(root, u"schedPreviewTable"_s));
        QCOMPARE(findItems(root, u"schedPreviewRow"_s).size(), 12);
        const QList<QQuickItem*> totals = findItems(root, u"schedPreviewTotal"_s);
        QCOMPARE(totals.size(), 12);
        QCOMPARE(totals.first()->property("text").toString(), u"150,00"_s);
        QCOMPARE(totals.last()->property("text").toString(), u"150,00"_s);

        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"paymentPlanWizardSubmit"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, u"/api/mobile/payment-plans"_s).size(), 1, 10000);
        const QJsonObject body = QJsonDocument::fromJson(m_backend.requestsTo(u"POST"_s, u"/api/mobile/payment-plans"_s).first().body).object();
        QCOMPARE(body.value(u"type"_s).toString(), u"supplier"_s);
        QCOMPARE(body.value(u"manual_name"_s).toString(), u"SPF Finances"_s);
        QCOMPARE(body.value(u"total_amount"_s).toDouble(), 1800.0);
        QCOMPARE(body.value(u"installments_count"_s).toInt(), 12);
    }

    /** The first plan's detail: the next instalment's tick opens the form prefilled with its amount, its submit pays it
     *  and the reloaded schedule shows one payable instalment fewer; the web-only delete asks nothing of the backend. */
    void detailByTaps()
    {
        QmlScene scene(1280, 1100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.PaymentPlans\nItem {\n"
                            "  width: 1280; height: 1100\n"
                            "  PaymentPlanDetail { x: 24; y: 24; width: 1000; plan: ({ id: 1 }) }\n"
                            "  ZvOverlayHost { anchors.fill: parent }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(root, u"paymentPlanScheduleTable"_s), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItems(root, u"paymentPlanScheduleMarkPaid"_s).size(), 5, 10000); // the first of six is paid

        m_backend.clearRequests();
        QVERIFY(tapItem(scene.window(), findItem(root, u"paymentPlanDetailDelete"_s)));
        QTRY_VERIFY(!ZvToasts::instance()->toasts()->entries().isEmpty());
        QCOMPARE(m_backend.requests().size(), 0);

        QVERIFY(tapItem(scene.window(), findVisibleItems(root, u"paymentPlanScheduleMarkPaid"_s).first()));
        QTRY_VERIFY(findVisibleItem(scene.window().contentItem(), u"markPaidForm"_s));
        QQuickItem* form = findVisibleItem(scene.window().contentItem(), u"markPaidForm"_s);
        QCOMPARE(fieldText(findItem(form, u"markPaidAmount"_s)), u"600,00"_s);
        QVERIFY(tapItem(scene.window(), findVisibleItem(scene.window().contentItem(), u"markPaidSubmit"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, u"/api/mobile/payment-plans/installments/12/mark-paid"_s).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItems(root, u"paymentPlanScheduleMarkPaid"_s).size(), 4, 10000);
        QTRY_VERIFY(!findVisibleItem(scene.window().contentItem(), u"markPaidForm"_s));
    }
    /** A double-click on "Créer le plan" creates one plan, also when the answer comes between its two presses; the
     *  wizard stays inert until it is gone. */
    void createDoubleClickedPostsOnce()
    {
        QmlScene scene(1280, 1400);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.PaymentPlans\nPaymentPlanWizard { width: 1200 }"), qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        auto* wizard = root->findChild<PaymentPlanWizardState*>();
        QVERIFY(wizard);
        wizard->setKind(u"supplier"_s);
        wizard->setProperty("manualName", u"SPF Finances"_s);
        wizard->next();
        QTRY_COMPARE(wizard->step(), 2);
        wizard->setProperty("totalText", u"1200"_s);
        wizard->next();
        QTRY_COMPARE(wizard->step(), 3);
        QSignalSpy finished(wizard, &PaymentPlanWizardState::finished);
        const QString path = u"/api/mobile/payment-plans"_s;
        QQuickItem* submit = findVisibleItem(root, u"paymentPlanWizardSubmit"_s);
        const auto posts = [&] { return m_backend.requestsTo(u"POST"_s, path).size(); };
        QVERIFY(doubleClickAcross(scene.window(), submit, [&] { return finished.size() == 1; }));
        QVERIFY(!QTest::qWaitFor([&] { return posts() > 1; }, 1000));
        // A click of its own while the wizard closes posts nothing either.
        QVERIFY(tapItem(scene.window(), submit));
        QVERIFY(!QTest::qWaitFor([&] { return posts() > 1; }, 1000));
        QCOMPARE(posts(), 1);
    }

    void nextDoublePressedKeepsTheWizard_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QString>("wizard");
        QTest::addColumn<QString>("shownName"); // the wizard's object name
        QTest::addColumn<QByteArray>("size"); // the modal's, as its page opens it
        QTest::addColumn<QStringList>("firstStep"); // what step one asks of the state: "<property or method>=<text>"
        QTest::addColumn<QString>("next");
        QTest::newRow("payment plan") << QByteArray("Orvantis.PaymentPlans") << u"PaymentPlanWizard"_s << u"paymentPlanWizard"_s << QByteArray("Lg")
                                      << QStringList { u"kind=supplier"_s, u"manualName=SPF Finances"_s } << u"paymentPlanWizardNext"_s;
        QTest::newRow("social contribution") << QByteArray("Orvantis.SocialContributions") << u"CreationWizard"_s << u"scWizard"_s << QByteArray("Md")
                                             << QStringList { u"chooseType=provisional"_s } << u"scWizardNext"_s;
    }
    /** A hurried double press on "Suivant" in a wizard's modal goes one step on and keeps the wizard: the second press,
     *  which lands where the next step's smaller panel leaves backdrop, neither closes the wizard nor skips a step. */
    void nextDoublePressedKeepsTheWizard()
    {
        QFETCH(QByteArray, module);
        QFETCH(QString, wizard);
        QFETCH(QString, shownName);
        QFETCH(QByteArray, size);
        QFETCH(QStringList, firstStep);
        QFETCH(QString, next);
        // The page walk's window: at this size the second step's panel is shorter than the first's.
        QmlScene scene(1280, 800);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport " + module
                     + "\nItem {\n  width: 1280; height: 800\n"
                       "  function open() { return ZvOverlays.modal(body, { size: ZvModalSize."
                     + size
                     + " }) }\n"
                       "  Component { id: body; "
                     + wizard.toLatin1()
                     + " {} }\n"
                       "  ZvOverlayHost { anchors.fill: parent }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        QVariant opened;
        QVERIFY(QMetaObject::invokeMethod(scene.root(), "open", Q_RETURN_ARG(QVariant, opened)));
        const QPointer<ZvOverlayRequest> request = opened.value<ZvOverlayRequest*>();
        QVERIFY(request);
        QQuickItem* shown = nullptr;
        QTRY_VERIFY((shown = findVisibleItem(scene.window().contentItem(), shownName)) != nullptr);
        // The wizard's state: the object of the wizard that has a step and goes to the next one.
        QObject* state = nullptr;
        for (QObject* child : shown->children()) {
            if (child->metaObject()->indexOfProperty("step") >= 0 && child->metaObject()->indexOfMethod("next()") >= 0)
                state = child;
        }
        QVERIFY(state);
        for (const QString& made : firstStep) {
            const QByteArray member = made.section(u'=', 0, 0).toLatin1();
            const QString value = made.section(u'=', 1);
            if (state->metaObject()->indexOfProperty(member) >= 0)
                QVERIFY(state->setProperty(member, value));
            else
                QVERIFY(QMetaObject::invokeMethod(state, member, Q_ARG(QString, value)));
        }
        QQuickItem* button = nullptr;
        QPointF centre;
        // The wizard's buttons stay below its scrolled body: looked for in the whole dialog.
        QTRY_VERIFY((button = findVisibleItem(scene.window().contentItem(), next)) && (layOut(scene.window()), itemAtRest(button, centre)));
        const QPoint point = windowPoint(button);
        QTest::lastMouseTimestamp += 10 * ZvPressGate::interval(); // no earlier press is fresh
        const ulong first = QTest::lastMouseTimestamp + 1;
        QTest::mouseClick(&scene.window(), Qt::LeftButton, Qt::NoModifier, point);
        QTRY_COMPARE(state->property("step").toInt(), 2);
        layOut(scene.window()); // the next step is built and laid out within the double click's interval
        QTest::lastMouseTimestamp = first + 90 - 1; // a press adds one
        QTest::mouseClick(&scene.window(), Qt::LeftButton, Qt::NoModifier, point);
        QCoreApplication::processEvents();
        QVERIFY(request && !request->isDone());
        QCOMPARE(state->property("step").toInt(), 2);
    }

    /** An instalment paid in a plan's detail reloads the list and its key figures once the detail closes. */
    void paidInDetailReloadsTheListOnClose()
    {
        QmlScene scene(1280, 1100);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.PaymentPlans\nItem {\n"
                            "  width: 1280; height: 1100\n"
                            "  PaymentPlansPage { anchors.fill: parent }\n"
                            "  ZvOverlayHost { anchors.fill: parent }\n}"),
            qPrintable(scene.errors().join(u'\n')));
        QQuickItem* root = scene.root();
        auto* plans = root->findChild<PaymentPlansPageState*>();
        QVERIFY(plans);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(root, u"paymentPlansKpiRemaining"_s) && !plans->loading(), 10000);
        const QString remainingBefore = findVisibleItem(root, u"paymentPlansKpiRemaining"_s)->property("valueText").toString();
        plans->requestOpen(1);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItems(root, u"paymentPlanScheduleMarkPaid"_s).size() > 1, 10000);
        const qsizetype payable = findVisibleItems(root, u"paymentPlanScheduleMarkPaid"_s).size();
        QPointF centre;
        QTRY_VERIFY(itemAtRest(findVisibleItems(root, u"paymentPlanScheduleMarkPaid"_s).first(), centre));
        QVERIFY(tapItem(scene.window(), findVisibleItems(root, u"paymentPlanScheduleMarkPaid"_s).first()));
        QTRY_VERIFY(findVisibleItem(root, u"markPaidForm"_s));
        QTRY_VERIFY(itemAtRest(findVisibleItem(scene.window().contentItem(), u"markPaidSubmit"_s), centre));
        QVERIFY(tapItem(scene.window(), findVisibleItem(scene.window().contentItem(), u"markPaidSubmit"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(findVisibleItems(root, u"paymentPlanScheduleMarkPaid"_s).size(), payable - 1, 10000);
        QTRY_VERIFY(!findVisibleItem(root, u"markPaidForm"_s));

        m_backend.clearRequests();
        QTRY_VERIFY(findVisibleItem(root, u"paymentPlanDetailClose"_s));
        QVERIFY(tapItem(scene.window(), findVisibleItem(root, u"paymentPlanDetailClose"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, u"/api/mobile/payment-plans"_s).size() >= 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!plans->loading(), 10000);
        QTRY_VERIFY(findVisibleItem(root, u"paymentPlansKpiRemaining"_s)->property("valueText").toString() != remainingBefore);
    }
};

ORVANTIS_TEST_MAIN(TestPaymentPlanViews)
#include "tst_payment_plan_views.moc"
