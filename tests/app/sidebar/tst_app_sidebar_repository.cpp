#include "core/api_client.h"
#include "core/api_exception.h"
#include "data/repositories/sidebar_repository.h"

#include "await.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

using Call = std::function<void(SidebarRepository&)>;
// Lets a std::function travel through a QVariant, which QTest's data columns and QFETCH rely on.
Q_DECLARE_METATYPE(Call)

/** The sidebar editor's repository: every operation fails with the fixed 404 and sends nothing. */
class TestSidebarRepository : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyOperationFails_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<bool>("signedIn");
        const QList<std::pair<const char*, Call>> calls {
            { "override",
                [](SidebarRepository& r) {
                    await(r.override(u"dashboard"_s, { { u"label"_s, u"Accueil"_s } }));
                } },
            { "deleteSection", [](SidebarRepository& r) { await(r.deleteSection(3)); } },
            { "resetAll", [](SidebarRepository& r) { await(r.resetAll()); } },
            { "createSection", [](SidebarRepository& r) { (void)await(r.createSection(u"Favoris"_s)); } },
            { "reorder",
                [](SidebarRepository& r) {
                    await(r.reorder({ u"a"_s, u"b"_s }));
                } },
            { "sectionToggle", [](SidebarRepository& r) { await(r.sectionToggle(u"treasury"_s, true)); } },
        };
        // Two rows per operation, so six operations give twelve; "reorder" becomes "reorder signed
        // in" and "reorder signed out".
        for (const auto& [name, call] : calls) {
            QTest::addRow("%s signed in", name) << call << true;
            QTest::addRow("%s signed out", name) << call << false;
        }
    }
    void everyOperationFails()
    {
        QFETCH(Call, call);
        QFETCH(bool, signedIn);
        StandInBackend backend;
        QVERIFY(backend.start() > 0);
        QNetworkAccessManager network;
        ApiClient client(&network, backend.apiBaseUrl());
        if (signedIn)
            client.setToken(backend.issueToken(1));
        SidebarRepository repository(client);
        try {
            call(repository);
            // Reached when the call returns normally; without it, an operation that succeeds would
            // pass unnoticed.
            QFAIL("no failure");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 404);
            QCOMPARE(error.message(), u"La personnalisation du sidebar n'est pas encore disponible dans l'API mobile."_s);
            QCOMPARE(error.code(), std::nullopt);
        }
        QVERIFY(backend.requests().isEmpty());
    }
};

ORVANTIS_TEST_MAIN_CORE(TestSidebarRepository)
#include "tst_app_sidebar_repository.moc"
