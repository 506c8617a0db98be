// Signing the general terms through the real sheet: the gate opens it over the shell on the first signed-in location,
// the user ticks, keeps the name, draws on the pad and signs; the stand-in records it and the dashboard stays.
#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "app/router/splash_gate.h"
#include "await.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "data/repositories/legal_repository.h"
#include "data/repositories/repositories.h"
#include "features/legal_pages/legal_acceptance_gate.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QFile>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/** The router over the services, its dashboard a stand-in page, shown with the overlays in a scene of 1280 × 900. */
struct Shell {
    // Members are built in this order and destroyed in reverse. The router takes a reference to
    // the splash, so the splash comes first, and the scene comes last so that its QML is gone
    // before the router it binds to.
    SplashGate splash { nullptr, std::chrono::milliseconds(0) };
    AppRouter router;
    QmlScene scene { 1280, 900 };
    bool loaded = false;

    Shell(AppServices& services, const QUrl& dashboard)
        : router(services.session(), splash, nullptr, {}, [dashboard](const QString& location, const QVariant& extra) {
            // Only the exact location is replaced; anything else, even the same path with a query
            // added, goes to the application's own route table. The URL is captured by value, so
            // the resolver does not depend on the caller's variable.
            if (location == "/dashboard"_L1)
                return RouteMatch { u"/dashboard"_s, u"Tableau de bord"_s, true, PageSpec { dashboard, {}, {} }, {} };
            return AppRoutes::resolve(location, extra);
        })
    {
        router.setShellHooks(PageRegistry::application().shellHooksFor(services.pageContext(), &services.demo()));
        splash.start();
        // Set before the load because the QML resolves testRouter while its objects are created;
        // set later, the view's binding would fail on an undefined name.
        scene.engine().rootContext()->setContextProperty(u"testRouter"_s, &router);
        // The result is kept rather than checked here: a QVERIFY in the constructor would only
        // leave the constructor, and the test would run on. Each test checks it right after
        // building the shell.
        loaded = scene.load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.App\n"
                            "Item { ZvI18nScope {}\nAppRouterView { id: view; anchors.fill: parent; router: testRouter }\n"
                            "ZvOverlayHost { anchors.fill: parent; z: 1000; blurSource: view } }");
    }
};

class TestLegalSigning : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    QUrl m_dashboard;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // Preferences are written inside the temporary directory, so a run neither reads nor
        // changes those of the machine.
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QFile page(m_dir.filePath(u"Dashboard.qml"_s));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("import QtQuick\nItem { objectName: \"dashboardPage\"; signal action(string name, var data) }\n");
        // Closing flushes the page to disk before a QML engine reads it. The file name stays valid
        // afterwards for the URL below.
        page.close();
        m_dashboard = QUrl::fromLocalFile(page.fileName());
        // The gate is a single instance shared by the tests, so its state has to be put back by
        // hand.
        LegalAcceptanceGate::instance()->resetForTest();
        LegalAcceptanceGate::instance()->setServices({});
    }
    void cleanupTestCase() { m_services.reset(); }

    /**
     * The gate reads the terms in the language of the sign-in; the profile's language applied after it asks for them
     * again: the sheet reads in one language, its frame's, and writes each document's title once.
     */
    void theSheetReadsInTheLanguageItShowsIn()
    {
        WarningCollector warnings;
        // Declared before the shell, so it runs once the shell is destroyed, and also when a
        // failed check returns early. The signing test that follows then starts signed out, in
        // French, with a fresh gate.
        const auto after = qScopeGuard([this] {
            await(m_services->session().logout());
            await(ZvI18n::instance()->setLanguage(u"fr"_s));
            LegalAcceptanceGate::instance()->resetForTest();
        });
        Shell shell(*m_services, m_dashboard);
        QVERIFY2(shell.loaded, qPrintable(shell.scene.errors().join(u'\n')));
        QmlScene& scene = shell.scene;

        // Loading the Dutch texts ahead does not switch to them: the sheet is still expected in
        // French below.
        await(ZvI18n::instance()->ensureLoaded(u"nl"_s));
        const QJsonObject camille { { u"id"_s, 1 }, { u"first_name"_s, u"Camille"_s }, { u"last_name"_s, u"Dubois"_s },
            { u"email"_s, u"camille.dubois@orvantis.test"_s }, { u"default_shop_id"_s, 1 } };
        await(m_services->session().adoptToken(m_backend.issueToken(1), camille));
        QQuickItem* sheet = nullptr;
        // The macro evaluates the condition again until it holds, so the assignment inside it
        // leaves the found sheet in the variable.
        QTRY_VERIFY_WITH_TIMEOUT((sheet = findItem(scene.root(), u"legalAcceptanceSheet"_s)), 10000);
        QObject* state = sheet->findChild<QObject*>(u"legalAcceptanceSheetState"_s);
        QVERIFY(state);
        auto* documents = state->property("documents").value<ZvRowsModel*>();
        QVERIFY(documents);
        // The texts drawn in the sheet that read the title: the sheet's labels and the rendered document's blocks.
        const auto titleShown = [sheet](const QString& title) {
            int times = 0;
            QList<QQuickItem*> items { sheet };
            while (!items.isEmpty()) {
                QQuickItem* item = items.takeFirst();
                // A hidden item hides its children too, so the whole branch can be skipped.
                // Visibility says nothing of scrolling: a title scrolled out of view still counts.
                if (!item->isVisible())
                    continue;
                items.append(item->childItems());
                QString text;
                // The text property of a TextEdit can hold markup, so its plain characters are
                // read through getText; a Text item's property is compared as it stands.
                if (item->inherits("QQuickText"))
                    text = item->property("text").toString();
                else if (item->inherits("QQuickTextEdit"))
                    QMetaObject::invokeMethod(item, "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0), Q_ARG(int, item->property("length").toInt()));
                // The whole trimmed text must equal the title, so a sentence that merely quotes it
                // adds nothing.
                times += text.trimmed() == title ? 1 : 0;
            }
            return times;
        };
        const QString french = u"Conditions générales d'utilisation"_s;
        QCOMPARE(documents->get(0).toMap().value(u"title"_s).toString(), french);
        // Exactly one: a title written by both the sheet and the document body would give 2.
        QTRY_COMPARE(titleShown(french), 1);

        // The profile's language comes after the sign-in: the terms follow the frame.
        await(ZvI18n::instance()->setLanguage(u"nl"_s));
        const QString dutch = u"Algemene gebruiksvoorwaarden"_s;
        // Waiting for the language change does not cover the terms being read again, hence the
        // polling.
        QTRY_COMPARE_WITH_TIMEOUT(documents->get(0).toMap().value(u"title"_s).toString(), dutch, 10000);
        // The body is checked as well, since a Dutch title over a French text would pass the title
        // check.
        QVERIFY2(documents->get(0).toMap().value(u"content"_s).toString().contains(u"Het gebruik van het platform"_s),
            qPrintable(documents->get(0).toMap().value(u"content"_s).toString().left(300)));
        QTRY_COMPARE(titleShown(dutch), 1);
        QCOMPARE(titleShown(french), 0);
        QVERIFY(findItem(scene.root(), u"legalAcceptanceSheet"_s));
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }

    void signOnThePadAndLandOnTheDashboard()
    {
        WarningCollector warnings;
        Shell shell(*m_services, m_dashboard);
        QVERIFY2(shell.loaded, qPrintable(shell.scene.errors().join(u'\n')));
        QmlScene& scene = shell.scene;
        AppRouter& router = shell.router;

        const QJsonObject lucas { { u"id"_s, 2 }, { u"first_name"_s, u"Lucas"_s }, { u"last_name"_s, u"Peeters"_s },
            { u"email"_s, u"lucas.peeters@orvantis.test"_s }, { u"default_shop_id"_s, 1 } };
        await(m_services->session().adoptToken(m_backend.issueToken(2), lucas));
        QTRY_COMPARE(router.location(), u"/dashboard"_s);

        // The gate opens the blocking sheet over the dashboard.
        QQuickItem* sheet = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sheet = findItem(scene.root(), u"legalAcceptanceSheet"_s)), 10000);
        QVERIFY(LegalAcceptanceGate::instance()->showing());
        QObject* state = sheet->findChild<QObject*>(u"legalAcceptanceSheetState"_s);
        QVERIFY(state);
        QCOMPARE(state->property("fullName").toString(), u"Lucas Peeters"_s);
        // The name is already filled in, and that alone must not be enough to sign.
        QVERIFY(!state->property("canSubmit").toBool());

        // Read to the end, tick, draw a stroke on the pad.
        auto* reader = qobject_cast<QQuickItem*>(findItem(sheet, u"legalSheetReader"_s));
        QVERIFY(reader);
        // The furthest scroll position is the content height less the visible height: 1500 in a
        // 400 high reader gives 1100. A text shorter than the reader would give a negative value,
        // held at 0.
        reader->setProperty("contentY", std::max(0.0, reader->property("contentHeight").toReal() - reader->height()));
        QTRY_VERIFY(state->property("reachedEnd").toBool());
        auto* agree = findItem(sheet, u"legalSheetAgree"_s);
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(agree, 0.02, 0.5));
        QTRY_VERIFY(state->property("agreed").toBool());
        auto* canvas = findItem(sheet, u"signatureCanvas"_s);
        QVERIFY(canvas);
        QTRY_VERIFY(findVisibleItem(sheet, u"signatureHint"_s));
        QTest::mousePress(&scene.window(), Qt::LeftButton, {}, windowPoint(canvas, 0.2, 0.5));
        // The stroke zigzags to the right: the first move is at 0.25 across and 0.6 down, the
        // second at 0.3 and 0.4, the last at 0.6 and 0.4.
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(&scene.window(), windowPoint(canvas, 0.2 + 0.05 * i, 0.5 + (i % 2 ? 0.1 : -0.1)));
        QTest::mouseRelease(&scene.window(), Qt::LeftButton, {}, windowPoint(canvas, 0.65, 0.5));
        QTRY_VERIFY(findVisibleItem(sheet, u"signatureClear"_s));
        QVERIFY(!findVisibleItem(sheet, u"signatureHint"_s));
        QTRY_VERIFY(state->property("canSubmit").toBool());

        // Read before the click, so that the later check measures the increase and not a total
        // that depends on earlier tests.
        const int changes = LegalAcceptanceGate::instance()->changes();
        // Forgets the requests of the sign-in and of reading the terms, leaving those that follow
        // the click.
        m_backend.clearRequests();
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItem(sheet, u"legalSheetSubmit"_s)));

        // The sheet closes on the dashboard; the backend has the acceptance with the drawing.
        QTRY_VERIFY_WITH_TIMEOUT(!findItem(scene.root(), u"legalAcceptanceSheet"_s), 10000);
        QVERIFY(!LegalAcceptanceGate::instance()->showing());
        QCOMPARE(LegalAcceptanceGate::instance()->changes(), changes + 1);
        QCOMPARE(router.location(), u"/dashboard"_s);
        QVERIFY(findItem(scene.root(), u"dashboardPage"_s));
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, u"/api/mobile/legal/accept"_s);
        // One request exactly: a click that submitted twice would fail here.
        QCOMPARE(posts.size(), 1);
        const QJsonObject body = posts.first().json();
        QCOMPARE(body.value(u"full_name"_s).toString(), u"Lucas Peeters"_s);
        const QByteArray png = QByteArray::fromBase64(body.value(u"signature_png_base64"_s).toString().toLatin1());
        QVERIFY(png.startsWith("\x89PNG"));

        // Kept on this machine as confirmed, the drawing left to the backend's signed copy.
        const std::optional<LegalAcceptance> kept = m_services->repositories().legal.localAcceptance(2);
        QVERIFY(kept);
        QVERIFY(!kept->pendingSync);
        // The optional is tested before it is read; the prefix accepts both http and https.
        QVERIFY(kept->signedCopyUrl && kept->signedCopyUrl->startsWith("http"_L1));
        QVERIFY(!kept->signaturePngBase64);
        QVERIFY2(warnings.warnings().isEmpty(), qPrintable(warnings.warnings().join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestLegalSigning)
#include "tst_legal_signing.moc"
