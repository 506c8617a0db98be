#include "app/app_services.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace bench_customers_first_page {

const QByteArray kScene = "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Customers\nItem {\n    width: 1280; height: 1000\n"
                          "    CustomersListPage { anchors.fill: parent }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";

/**
 * The customers list opened over 5,000 customers of the stand-in: the time from the page's creation to the first frame
 * that shows rows, and to the end of the reading of every page. The first round includes the first load of the page's
 * QML; the others are what a second opening costs. The aim is at most 1 s to the first rows; the figures are reported.
 */
class BenchCustomersFirstPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

private Q_SLOTS:
    void initTestCase()
    {
        m_backend.data().addGeneratedCustomers(1, 5000);
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanupTestCase() { m_services.reset(); }

    void firstRowsDrawn()
    {
        for (int round = 1; round <= 3; ++round) {
            QmlScene scene(1280, 1000);
            QElapsedTimer clock;
            qint64 drawn = -1;
            QObject::connect(&scene.window(), &QQuickWindow::frameSwapped, &scene.window(), [&] {
                if (drawn < 0 && scene.root() && findVisibleItem(scene.root(), u"partyNameCell"_s))
                    drawn = clock.elapsed();
            });
            clock.start();
            QVERIFY2(scene.load(kScene), qPrintable(scene.errors().join(u'\n')));
            QTRY_VERIFY_WITH_TIMEOUT(drawn >= 0, 30000);
            QQuickItem* page = findItem(scene.root(), u"customersListPage"_s);
            QObject* state = page ? page->property("pageState").value<QObject*>() : nullptr;
            QVERIFY(state);
            QTRY_VERIFY_WITH_TIMEOUT(!state->property("loading").toBool() && state->property("rowCount").toInt() >= 5000, 60000);
            qInfo("5,000 customers, round %d: first rows drawn after %lld ms, every page read after %lld ms", round, drawn, clock.elapsed());
        }
    }
};

} // namespace bench_customers_first_page

using bench_customers_first_page::BenchCustomersFirstPage;
ORVANTIS_TEST_MAIN(BenchCustomersFirstPage)
#include "bench_customers_first_page.moc"
