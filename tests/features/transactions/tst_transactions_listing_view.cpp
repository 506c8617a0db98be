// The transactions listing as drawn against the stand-in: the treasury pill below 1536 px (its tap stacks the
// badges in a popover that an account's badge closes), the badges in a row from 1536 px, and a source badge and a
// payment type cell on every row once the rows have entered.

#include "app/app_services.h"
#include "core/app_session.h"
#include "features/transactions/transactions_listing_state.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTransactionsListingView : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    QObject m_toastHost;

    std::unique_ptr<QmlScene> open(int width)
    {
        auto scene = std::make_unique<QmlScene>(width, 1000);
        if (!scene->load("import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Transactions\nItem {\n"
                         "    TransactionsListingPage { objectName: \"page\"; anchors.fill: parent }\n"
                         "    ZvOverlayHost { anchors.fill: parent }\n}\n"))
            qWarning() << scene->errors();
        return scene;
    }
    static TransactionsListingPageState* stateOf(QmlScene& scene)
    {
        QObject* page = scene.find(u"page"_s);
        return page ? qobject_cast<TransactionsListingPageState*>(page->property("pageState").value<QObject*>()) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase()
    {
        ZvToasts::instance()->detachHost(&m_toastHost);
        m_services.reset();
    }

    void treasuryControl_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("badges");
        QTest::newRow("1535 px: the pill") << 1535 << false;
        QTest::newRow("1536 px: the badges") << 1536 << true;
    }
    void treasuryControl()
    {
        QFETCH(int, width);
        QFETCH(bool, badges);
        auto scene = open(width);
        TransactionsListingPageState* state = stateOf(*scene);
        QVERIFY(state);
        QTRY_VERIFY_WITH_TIMEOUT(state->hasResult() && !state->treasuryBadges().isEmpty(), 10000);
        QQuickItem* row = findItem(scene->root(), u"transactionsTreasuryBadges"_s);
        QQuickItem* pill = findItem(scene->root(), u"transactionsTreasury"_s);
        QVERIFY(row && pill);
        QTRY_COMPARE(row->isVisible(), badges);
        QCOMPARE(pill->isVisible(), !badges);
        if (badges) {
            QTRY_COMPARE(findVisibleItems(row, u"txTreasuryBadge_total"_s).size(), 1);
            return;
        }
        QVERIFY(tapItem(scene->window(), pill));
        QTRY_VERIFY(findVisibleItem(scene->root(), u"transactionsTreasuryPopover"_s));
        QQuickItem* popover = findVisibleItem(scene->root(), u"transactionsTreasuryPopover"_s);
        QTRY_VERIFY(!findVisibleItems(popover, u"txTreasuryBadge_account"_s).isEmpty());
        QCOMPARE(findVisibleItems(popover, u"txTreasuryBadge_total"_s).size(), 1);
        QVERIFY(tapItem(scene->window(), findVisibleItems(popover, u"txTreasuryBadge_account"_s).first()));
        QTRY_VERIFY(ZvOverlays::instance()->openRequests().isEmpty());
    }

    void everyRowHasItsCells()
    {
        auto scene = open(1280);
        TransactionsListingPageState* state = stateOf(*scene);
        QVERIFY(state);
        QTRY_VERIFY_WITH_TIMEOUT(state->hasResult(), 10000);
        const qsizetype rows = state->rows()->count();
        QVERIFY(rows > 0);
        // The table builds the rows in view: each of those has its cells.
        QQuickItem* list = findVisibleItem(scene->root(), u"rows"_s);
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), int(rows));
        const auto built = [&] {
            qsizetype n = 0;
            for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems())
                n += child->objectName().startsWith(u"row"_s) && child->isVisible();
            return n;
        };
        QTRY_VERIFY(built() > 0);
        QTRY_COMPARE(findVisibleItems(scene->root(), u"txSourceBadge"_s).size(), built());
        QTRY_COMPARE(findVisibleItems(scene->root(), u"txPaymentTypeCell"_s).size(), built());
        // A load plays the rows' entrance again: each cell's entrance is made anew.
        QList<QQuickItem*> before = findItems(scene->root(), u"opsRowRevealEntrance"_s);
        QVERIFY(!before.isEmpty());
        QPointer<QQuickItem> first = before.first();
        state->load();
        QTRY_VERIFY(first.isNull());
        QTRY_COMPARE(findVisibleItems(scene->root(), u"txSourceBadge"_s).size(), built());
    }
};

ORVANTIS_TEST_MAIN(TestTransactionsListingView)
#include "tst_transactions_listing_view.moc"
