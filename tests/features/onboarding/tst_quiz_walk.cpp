#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "app/router/splash_gate.h"
#include "await.h"
#include "core/app_session.h"
#include "core/web_base.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace QuizWalkTest {
const QString kRegister = u"/api/mobile/register"_s;
const QString kShops = u"/api/mobile/shops"_s;
const QString kVies = u"/api/mobile/vies/check-vat"_s;
// A Belgian IBAN of ING (bank code 310), typed as a person would: lower case, a blank every four characters.
const QString kIngIbanTyped = u"be35 3101 2345 6737"_s;

} // namespace QuizWalkTest

/**
 * The whole questionnaire through its screens against the stand-in, as a new user goes through it:
 * every shown step is answered through its own controls (typing, choosing, continuing) until the
 * shop is created and the dashboard shows.
 */
class TestQuizWalk : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    QUrl m_dashboard;
    std::unique_ptr<SplashGate> m_gate;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<QmlScene> m_scene;
    QStringList m_seen;

    // ---- where things are ----
    [[nodiscard]] QQuickItem* page() const { return m_scene->root()->property("page").value<QQuickItem*>(); }
    [[nodiscard]] QObject* quiz() const
    {
        QQuickItem* p = page();
        return p ? p->property("controller").value<QObject*>() : nullptr;
    }
    [[nodiscard]] QString step() const
    {
        QObject* q = quiz();
        return q ? q->property("step").toString() : QString();
    }
    [[nodiscard]] QQuickItem* currentStep() const
    {
        QQuickItem* p = page();
        return p ? p->property("currentStep").value<QQuickItem*>() : nullptr;
    }
    // The visible item of that name in the step on screen (the step that leaves is not searched).
    [[nodiscard]] QQuickItem* inStep(const QString& name) const
    {
        QQuickItem* s = currentStep();
        return s ? findVisibleItem(s, name) : nullptr;
    }
    [[nodiscard]] QVariant answer(const char* field) const
    {
        const QVariant data = quiz()->property("data");
        const QMetaType type = data.metaType();
        const QMetaObject* meta = type.metaObject();
        const int index = meta ? meta->indexOfProperty(field) : -1;
        return index < 0 ? QVariant() : meta->property(index).readOnGadget(data.constData());
    }

    // ---- what a person does ----
    // Waits for the step and for its entrance to end (it slides and fades in over 500 ms).
    bool arriveAt(const QString& expected)
    {
        if (!QTest::qWaitFor([&] { return step() == expected; }, 5000)) {
            qWarning().noquote() << "expected the step" << expected << "but the questionnaire is on" << step();
            return false;
        }
        const bool settled = QTest::qWaitFor(
            [&] {
                QQuickItem* s = currentStep();
                return s && qFuzzyCompare(s->opacity(), 1.0) && qFuzzyCompare(s->scale(), 1.0) && qFuzzyIsNull(s->y());
            },
            3000);
        if (settled)
            m_seen << expected;
        return settled;
    }
    bool click(const QString& name)
    {
        QQuickItem* target = nullptr;
        if (!QTest::qWaitFor([&] { return (target = inStep(name)) != nullptr && target->isEnabled(); }, 3000)) {
            qWarning().noquote() << "no visible" << name << "on the step" << step();
            return false;
        }
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(target));
        return true;
    }
    // Clicks into the field and types; the field's own filter and the controller's normalisation apply.
    bool type(const QString& name, const QString& text)
    {
        QQuickItem* field = nullptr;
        if (!QTest::qWaitFor([&] { return (field = inStep(name)) != nullptr; }, 3000)) {
            qWarning().noquote() << "no visible field" << name << "on the step" << step();
            return false;
        }
        auto* input = field->property("input").value<QQuickItem*>();
        if (!input)
            return false;
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(input));
        if (!QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 1000)) {
            qWarning().noquote() << "a click did not focus" << name;
            return false;
        }
        // One key event per character, its text carried as typed (accents included).
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &m_scene->window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        return true;
    }
    // Continue: it must be enabled, and it must leave the step.
    bool next()
    {
        const QString from = step();
        const int transition = quiz()->property("transition").toInt();
        QQuickItem* button = inStep(u"quizContinue"_s);
        if (!button || !button->property("enabled_").toBool()) {
            qWarning().noquote() << "Continue is not enabled on" << from;
            return false;
        }
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(button));
        return QTest::qWaitFor([&] { return quiz() && quiz()->property("transition").toInt() != transition; }, 10000);
    }
    // Opens the dropdown and picks the row with that label.
    bool choose(const QString& dropdown, const QString& label)
    {
        if (!click(dropdown))
            return false;
        QQuickItem* row = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (QQuickItem* candidate : findItems(m_scene->window().contentItem(), u"glassMenuRow"_s)) {
                    QQuickItem* text = findItem(candidate, u"glassMenuRowLabel"_s);
                    if (candidate->isVisible() && text && text->property("text").toString() == label) {
                        row = candidate;
                        return true;
                    }
                }
                return false;
            },
            3000);
        if (!shown) {
            qWarning().noquote() << "no row" << label << "in" << dropdown;
            return false;
        }
        QTest::qWait(250); // the menu opens with a short fade
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(row));
        return true;
    }

    // ---- the visit ----
    bool open(int width)
    {
        await(m_services->session().expire());
        m_seen.clear();
        m_gate = std::make_unique<SplashGate>(nullptr, 0ms);
        const QUrl dashboard = m_dashboard;
        m_router = std::make_unique<AppRouter>(m_services->session(), *m_gate, nullptr, QString(), [dashboard](const QString& location, const QVariant& extra) {
            if (location == "/dashboard"_L1)
                return RouteMatch { u"/dashboard"_s, u"Tableau de bord"_s, true, PageSpec { dashboard, {}, {} }, {} };
            return AppRoutes::resolve(location, extra);
        });
        m_gate->start();
        m_router->go(u"/registration/quiz"_s);
        if (!QTest::qWaitFor([&] { return m_router->location() == "/registration/quiz"_L1; }, 3000))
            return false;
        // Tall enough that the card never needs scrolling; narrow or wide as asked.
        m_scene = std::make_unique<QmlScene>(width, 1500);
        m_scene->engine().rootContext()->setContextProperty(u"testRouter"_s, m_router.get());
        if (!m_scene->load("import QtQuick\nimport Orvantis.App\nAppRouterView { router: testRouter }")) {
            qWarning() << m_scene->errors();
            return false;
        }
        return QTest::qWaitFor([&] { return quiz() && quiz()->property("referenceLoaded").toBool(); }, 8000);
    }
    void close()
    {
        m_scene.reset();
        m_router.reset();
        m_gate.reset();
    }

    // The steps every path walks alike: welcome, personal, contact, greeting, country.
    bool walkToVat(const QString& email)
    {
        return arriveAt(u"welcome"_s) && click(u"lang-fr"_s) && click(u"quizStart"_s) && arriveAt(u"personal"_s) && type(u"quizFirstName"_s, u" Camille "_s)
            && type(u"quizLastName"_s, u"Dubois"_s) && next() && arriveAt(u"contact"_s) && type(u"quizEmail"_s, email)
            && type(u"quizPhone"_s, u"0475 12 34 56"_s) && type(u"quizPassword"_s, u"Printemps2025"_s) && type(u"quizConfirm"_s, u"Printemps2025"_s) && next()
            && arriveAt(u"greeting"_s) && next() && arriveAt(u"country"_s) && click(u"countryCard_BE"_s) && next() && arriveAt(u"vat"_s);
    }
    // The terms, the submission, and the way to the dashboard.
    bool submit()
    {
        return arriveAt(u"recap"_s) && click(u"recapTermsBox"_s) && click(u"recapSubmit"_s)
            && QTest::qWaitFor([&] { return m_router->location() == "/dashboard"_L1; }, 10000);
    }
    [[nodiscard]] QJsonObject lastBody(const QString& path) const
    {
        const QList<RecordedRequest> requests = m_backend.requestsTo(u"POST"_s, path);
        return requests.isEmpty() ? QJsonObject() : requests.last().json();
    }
    // Whether the stand-in now holds a shop of that name.
    [[nodiscard]] bool shopExists(const QString& name)
    {
        for (const QJsonValue& shop : m_backend.data().list(u"shops"_s)) {
            if (shop.toObject().value(u"name"_s).toString() == name)
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The web front end, which serves the counters' relative logos, is an origin of the test's own where nothing
        // answers: the build's (the run command's stand-in) would serve them.
        WebBase::overrideForTests(closedLocalOrigin());
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QFile dashboardPage(m_dir.filePath(u"Dashboard.qml"_s));
        QVERIFY(dashboardPage.open(QIODevice::WriteOnly));
        dashboardPage.write("import QtQuick\nItem { objectName: \"dashboardPage\"; signal action(string name, var data) }\n");
        dashboardPage.close();
        m_dashboard = QUrl::fromLocalFile(dashboardPage.fileName());
        QImage logo(24, 24, QImage::Format_ARGB32);
        logo.fill(QColor(0xF5, 0x9E, 0x0B));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        m_backend.serveFile(u"/images/counters/acerta.png"_s, png, "image/png");
    }
    // The web front end is not running here: the one logo under it fails to load, as a logo may.
    static QStringList unexpected(const QStringList& warnings)
    {
        QStringList kept;
        for (const QString& warning : warnings) {
            if (!(warning.contains("QQuickImage: "_L1) && isRefusedConnectionWarning(warning)))
                kept << warning;
        }
        return kept;
    }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        // The counters with each kind of logo: one the stand-in serves, one over plain http from
        // elsewhere (never fetched), one on the web front end that cannot be reached, and none.
        const QString origin = m_backend.origin();
        m_backend.setFault(u"GET"_s, u"/api/mobile/enterprise-counters"_s,
            Fault::json(200,
                QJsonObject { { u"enterprise_counters"_s,
                    QJsonArray {
                        QJsonObject { { u"id"_s, 1 }, { u"slug"_s, u"acerta"_s }, { u"name"_s, u"Acerta Guichet d'entreprises"_s },
                            { u"logo"_s, QString(origin + u"/images/counters/acerta.png"_s) } },
                        QJsonObject { { u"id"_s, 2 }, { u"slug"_s, u"liantis"_s }, { u"name"_s, u"Liantis Guichet d'entreprises"_s },
                            { u"logo"_s, u"http://logos.example.be/liantis.png"_s } },
                        QJsonObject { { u"id"_s, 3 }, { u"slug"_s, u"ucm"_s }, { u"name"_s, u"UCM Guichet d'entreprises"_s },
                            { u"logo"_s, u"/images/counters/ucm.png"_s } },
                        QJsonObject {
                            { u"id"_s, 4 }, { u"slug"_s, u"xerius"_s }, { u"name"_s, u"Xerius Guichet d'entreprises"_s }, { u"logo"_s, QJsonValue() } },
                    } } }));
    }
    void cleanup() { close(); }
    void cleanupTestCase()
    {
        m_services.reset();
        WebBase::overrideForTests(QString());
    }

    // A Belgian company with its VAT number: VIES fills the company and its office (so the address
    // step is skipped), an establishment at the head office, a specialty, a website, a bank found
    // from the IBAN, the VAT regime, a counter from the list, Peppol and an accountant from the search.
    void belgianCompany_data()
    {
        // Each row registers its own company: a number a shop already uses could not be taken again.
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QStringList>("office");
        QTest::newRow("desktop") << 1280 << u"be 0403.199.702"_s << u"BE0403199702"_s << u"SA BRASSERIE DU BOCQ"_s
                                 << QStringList { u"Rue de la Brasserie 4"_s, u"5530"_s, u"Yvoir"_s };
        QTest::newRow("phone") << 390 << u"BE0661.234.746"_s << u"BE0661234746"_s << u"SRL ATELIER BOIS & LUMIÈRE"_s
                               << QStringList { u"Chaussée de Louvain 210"_s, u"5020"_s, u"Namur"_s };
    }
    void belgianCompany()
    {
        QFETCH(int, width);
        QFETCH(QString, typed);
        QFETCH(QString, vat);
        QFETCH(QString, company);
        QFETCH(QStringList, office);
        const QString email = u"camille.walk%1@bocq.be"_s.arg(width);
        WarningCollector warnings;
        QVERIFY(open(width));
        QVERIFY(walkToVat(email));

        // The number typed with its prefix, dots and blanks: looked up once as BE and ten digits.
        QVERIFY(click(u"vatToggle"_s));
        QVERIFY(type(u"vatNumber"_s, typed));
        QTRY_VERIFY_WITH_TIMEOUT(inStep(u"vatCompanyCard"_s), 5000);
        QCOMPARE(inStep(u"vatCompanyCard"_s)->property("name").toString(), company);
        QCOMPARE(answer("vatInput").toString(), vat.mid(2));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, QuizWalkTest::kVies).size(), 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, QuizWalkTest::kVies).last().json().value(u"vat_number"_s).toString(), vat);
        QVERIFY(next());

        // The company as VIES gave it, locked; the legal form is still to choose.
        QVERIFY(arriveAt(u"company"_s));
        QCOMPARE(inStep(u"quizCompanyName"_s)->property("text").toString(), company);
        QVERIFY(inStep(u"quizCompanyName"_s)->property("locked").toBool());
        QVERIFY(choose(u"quizLegalForm"_s, u"Société anonyme"_s));
        QTRY_COMPARE(answer("selectedLegalFormId").toLongLong(), 3);
        QVERIFY(next());

        // The registered office came from VIES: the address step is skipped.
        QVERIFY(arriveAt(u"establishment"_s));
        QVERIFY(click(u"establishmentToggle"_s));
        QVERIFY(type(u"establishmentName"_s, u"Le comptoir"_s));
        QVERIFY(click(u"establishmentSameAddress"_s));
        QTRY_VERIFY(!inStep(u"establishmentStreet"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"sector"_s));
        QVERIFY(click(u"sector-3"_s));
        QVERIFY(next());
        QVERIFY(arriveAt(u"subsector"_s));
        QVERIFY(!inStep(u"quizContinue"_s)->property("enabled_").toBool());
        QVERIFY(click(u"subSectorCard_31"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"website"_s));
        QVERIFY(!inStep(u"quizContinue"_s)->property("enabled_").toBool());
        QVERIFY(click(u"websiteYes"_s));
        QVERIFY(type(u"websiteUrl"_s, u"www.bocq.be"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"size"_s));
        QVERIFY(!inStep(u"quizContinue"_s)->property("enabled_").toBool());
        QVERIFY(click(u"sizeCard_2"_s));
        QVERIFY(next());

        // The IBAN as typed, stored without blanks in capitals; the bank shows once found.
        QVERIFY(arriveAt(u"bank"_s));
        QVERIFY(type(u"bankIban"_s, QuizWalkTest::kIngIbanTyped));
        QTRY_VERIFY_WITH_TIMEOUT(inStep(u"bankCard"_s), 5000);
        QCOMPARE(inStep(u"bankName"_s)->property("text").toString(), u"ING Belgique"_s);
        QCOMPARE(inStep(u"bankBic"_s)->property("text").toString(), u"BIC: BBRUBEBB"_s);
        QCOMPARE(answer("iban").toString(), u"BE35310123456737"_s);
        QVERIFY(next());

        QVERIFY(arriveAt(u"vatregime"_s));
        QVERIFY(click(u"regimeCard_normal"_s));
        QVERIFY(next());

        // Logos: the served one shows; plain http from elsewhere is never asked for and shows the
        // bank icon; the one that fails shows the bank icon in its white tile.
        QVERIFY(arriveAt(u"counter"_s));
        QVERIFY(!inStep(u"quizContinue"_s)->property("enabled_").toBool());
        QTRY_COMPARE(findItem(inStep(u"counterCard_1"_s), u"counterLogo"_s)->property("status").toInt(), 1);
        QVERIFY(!findItem(inStep(u"counterCard_2"_s), u"counterLogoTile"_s));
        QVERIFY(!findItem(inStep(u"counterCard_4"_s), u"counterLogoTile"_s));
        QTRY_VERIFY(findItem(inStep(u"counterCard_3"_s), u"counterLogoFallback"_s)->isVisible());
        QVERIFY(click(u"counterCard_3"_s));
        QVERIFY(next());

        // The number was found: Peppol is asked.
        QVERIFY(arriveAt(u"peppol"_s));
        QVERIFY(click(u"peppolToggle"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"fiduciary"_s));
        QVERIFY(click(u"fiduciaryExisting"_s));
        QVERIFY(type(u"fiduciarySearch"_s, u"Meuse"_s));
        QVERIFY(click(u"fiduciaryResult"_s));
        QTRY_COMPARE(answer("fiduciaryId").toLongLong(), 1);
        QVERIFY(next());

        QVERIFY(arriveAt(u"volume"_s));
        QVERIFY(type(u"volumeSales"_s, u"12a"_s));
        QVERIFY(type(u"volumePurchases"_s, u"30"_s));
        QCOMPARE(inStep(u"volumeSales"_s)->property("text").toString(), u"12"_s);
        QVERIFY(next());

        QVERIFY(submit());
        QTRY_VERIFY(page() && (findItem(page(), u"dashboardPage"_s) || page()->objectName() == "dashboardPage"_L1));
        QCOMPARE(m_services->session().state(), SessionState::signedIn);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, QuizWalkTest::kShops).size(), 1);
        QVERIFY(shopExists(company));
        QCOMPARE(m_seen,
            QStringList({ u"welcome"_s, u"personal"_s, u"contact"_s, u"greeting"_s, u"country"_s, u"vat"_s, u"company"_s, u"establishment"_s, u"sector"_s,
                u"subsector"_s, u"website"_s, u"size"_s, u"bank"_s, u"vatregime"_s, u"counter"_s, u"peppol"_s, u"fiduciary"_s, u"volume"_s, u"recap"_s }));

        const QJsonObject user = lastBody(QuizWalkTest::kRegister);
        QCOMPARE(user.value(u"firstname"_s).toString(), u"Camille"_s);
        QCOMPARE(user.value(u"email"_s).toString(), email);
        QCOMPARE(user.value(u"phone"_s).toString(), u"+32475123456"_s);
        const QJsonObject shop = lastBody(QuizWalkTest::kShops);
        const QJsonObject expected {
            { u"name"_s, company },
            { u"legal_form_id"_s, 3 },
            { u"email"_s, email },
            { u"phone"_s, u"+32475123456"_s },
            { u"address"_s, office.at(0) },
            { u"postal_code"_s, office.at(1) },
            { u"city"_s, office.at(2) },
            { u"country_id"_s, 22 },
            { u"establishment_name"_s, u"Le comptoir"_s },
            { u"establishment_address"_s, office.at(0) },
            { u"establishment_postal_code"_s, office.at(1) },
            { u"establishment_city"_s, office.at(2) },
            { u"parent_category"_s, 3 },
            { u"shop_category_id"_s, 31 },
            { u"company_size_id"_s, 2 },
            { u"vat_regime_slug"_s, u"normal"_s },
            { u"bank_iban"_s, u"BE35310123456737"_s },
            { u"bank_bic"_s, u"BBRUBEBB"_s },
            { u"bank_name"_s, u"ING Belgique"_s },
            { u"enterprise_counter_id"_s, 3 },
            { u"peppol_requested"_s, u"1"_s },
            { u"fiduciary_mode"_s, u"existing"_s },
            { u"fiduciary_id"_s, 1 },
            { u"vat-number"_s, vat },
            { u"company_identification"_s, vat },
            { u"has_website"_s, u"1"_s },
            { u"website_url"_s, u"www.bocq.be"_s },
            { u"sales_invoices_per_month"_s, 12 },
            { u"purchase_invoices_per_month"_s, 30 },
        };
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(shop.value(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(!shop.contains(u"pending_enterprise_counter"_s));
        QVERIFY2(unexpected(warnings.warnings()).isEmpty(), qPrintable(unexpected(warnings.warnings()).join(u'\n')));
    }

    // A sole trader without VAT number: the company and its office typed by hand, no establishment,
    // a sector without specialties, no website, no IBAN, a counter not in the list, no accountant and
    // no volumes. Peppol is never asked; the declined answers send nothing.
    void soleTraderWithoutVat()
    {
        const QString email = u"lea.walk@atelier.be"_s;
        WarningCollector warnings;
        QVERIFY(open(1280));
        QVERIFY(walkToVat(email));

        // No number: the switch stays off, Continue goes on and nothing is looked up.
        QVERIFY(!inStep(u"vatNumber"_s));
        QVERIFY(next());
        QVERIFY(m_backend.requestsTo(u"POST"_s, QuizWalkTest::kVies).isEmpty());

        // The company typed by hand; its e-mail defaults to the contact's.
        QVERIFY(arriveAt(u"company"_s));
        QVERIFY(type(u"quizCompanyName"_s, u"Léa Martin"_s));
        QVERIFY(choose(u"quizLegalForm"_s, u"Personne physique (indépendant)"_s));
        QCOMPARE(inStep(u"quizCompanyEmail"_s)->property("text").toString(), email);
        QVERIFY(next());

        QVERIFY(arriveAt(u"address"_s));
        QVERIFY(type(u"quizStreet"_s, u"Rue Haute 12"_s));
        QVERIFY(type(u"quizPostal"_s, u"5000"_s));
        QVERIFY(type(u"quizCity"_s, u"Namur"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"establishment"_s));
        QVERIFY(next());

        // Horeca has no specialties: the sector itself is sent and the specialty step never shows.
        QVERIFY(arriveAt(u"sector"_s));
        QVERIFY(click(u"sector-4"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"website"_s));
        QVERIFY(click(u"websiteYes"_s));
        QVERIFY(type(u"websiteUrl"_s, u"www.plus-tard.be"_s));
        QVERIFY(click(u"websiteNo"_s));
        QTRY_VERIFY(!inStep(u"websiteUrl"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"size"_s));
        QVERIFY(click(u"sizeCard_1"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"bank"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"vatregime"_s));
        QVERIFY(click(u"regimeCard_franchise"_s));
        QVERIFY(next());

        // "Autre" needs a name before Continue or Enter go on.
        QVERIFY(arriveAt(u"counter"_s));
        QVERIFY(click(u"counterCard_other"_s));
        QVERIFY(type(u"counterOther"_s, u"   "_s));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTest::qWait(100);
        QCOMPARE(step(), u"counter"_s);
        QVERIFY(!inStep(u"quizContinue"_s)->property("enabled_").toBool());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&m_scene->window(), Qt::Key_Backspace);
        QVERIFY(type(u"counterOther"_s, u"Guichet de Namur"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"fiduciary"_s));
        QVERIFY(click(u"fiduciaryNone"_s));
        QVERIFY(next());

        QVERIFY(arriveAt(u"volume"_s));
        QVERIFY(next());

        QVERIFY(submit());
        QCOMPARE(m_services->session().state(), SessionState::signedIn);
        QCOMPARE(m_seen,
            QStringList({ u"welcome"_s, u"personal"_s, u"contact"_s, u"greeting"_s, u"country"_s, u"vat"_s, u"company"_s, u"address"_s, u"establishment"_s,
                u"sector"_s, u"website"_s, u"size"_s, u"bank"_s, u"vatregime"_s, u"counter"_s, u"fiduciary"_s, u"volume"_s, u"recap"_s }));

        const QJsonObject shop = lastBody(QuizWalkTest::kShops);
        QCOMPARE(shop.value(u"name"_s).toString(), u"Léa Martin"_s);
        QCOMPARE(shop.value(u"address"_s).toString(), u"Rue Haute 12"_s);
        QCOMPARE(shop.value(u"city"_s).toString(), u"Namur"_s);
        QCOMPARE(shop.value(u"legal_form_id"_s).toInt(), 1);
        QCOMPARE(shop.value(u"shop_category_id"_s).toInt(), 4);
        QCOMPARE(shop.value(u"company_size_id"_s).toInt(), 1);
        QCOMPARE(shop.value(u"vat_regime_slug"_s).toString(), u"franchise"_s);
        QCOMPARE(shop.value(u"pending_enterprise_counter"_s).toString(), u"Guichet de Namur"_s);
        QCOMPARE(shop.value(u"peppol_requested"_s).toString(), u"0"_s);
        QCOMPARE(shop.value(u"has_website"_s).toString(), u"0"_s);
        QCOMPARE(shop.value(u"sales_invoices_per_month"_s).toInt(), 0);
        QCOMPARE(shop.value(u"purchase_invoices_per_month"_s).toInt(), 0);
        for (const char* absent : { "vat-number", "company_identification", "website_url", "website", "bank_iban", "enterprise_counter_id",
                 "establishment_name", "establishment_address", "fiduciary_id" })
            QVERIFY2(!shop.contains(QString::fromLatin1(absent)), absent);
        QVERIFY2(unexpected(warnings.warnings()).isEmpty(), qPrintable(unexpected(warnings.warnings()).join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestQuizWalk)
#include "tst_quiz_walk.moc"
