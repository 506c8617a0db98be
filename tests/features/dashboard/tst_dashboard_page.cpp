// The dashboard page signed in against the stand-in: the real grid with the layout of the user and shop, the
// customise panel docked or over the page by window width, the phone's list editor and the edit toolbars of
// the four key-figure tiles.

#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/dashboard/dashboard_data_controller.h"
#include "features/dashboard/dashboard_layout_controller.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "test_services.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace tst_dashboard_page {

QByteArray pageSceneOf(int width, int height)
{
    const QByteArray w = QByteArray::number(width);
    const QByteArray h = QByteArray::number(height);
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Dashboard\nItem {\n    width: " + w + "; height: " + h
        + "\n    DashboardPage { anchors.fill: parent }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

QStringList idsOf(const QVariantList& entries)
{
    QStringList ids;
    for (const QVariant& entry : entries)
        ids.append(entry.value<DashboardLayoutEntry>().id);
    return ids;
}

} // namespace tst_dashboard_page

namespace dp = tst_dashboard_page;

class TestDashboardPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    [[nodiscard]] QQuickItem* page() const { return findItem(m_scene->root(), u"dashboardPage"_s); }
    [[nodiscard]] DashboardLayoutController* layout() const
    {
        return page() ? page()->property("layoutController").value<DashboardLayoutController*>() : nullptr;
    }

    // The page at a window size, its first load done and its grid on screen.
    void open(int width, int height = 900)
    {
        m_scene.reset();
        m_scene = std::make_unique<QmlScene>(width, height);
        QVERIFY2(m_scene->load(dp::pageSceneOf(width, height)), qPrintable(m_scene->errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(layout() && layout()->isLoaded(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->root(), u"dashboardGrid"_s), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!page()->property("controller").value<DashboardController*>()->loading(), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanup() { m_scene.reset(); }
    void cleanupTestCase() { m_services.reset(); }

    // The page shows the layout controller's tiles in the real grid, on the store of the signed-in user; a change is
    // written to that user's key and read back by the next page.
    void gridFollowsTheStoredLayout()
    {
        open(1280);
        DashboardLayoutController* controller = layout();
        QVERIFY(controller->store().has_value());
        const qint64 userId = qint64(m_services->session().user().value(u"id"_s).toDouble());
        QVERIFY(userId > 0);
        QCOMPARE(controller->store()->userId(), std::optional<qint64>(userId));
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"dash-charts"_s));
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"dashboardSalesChartCard"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"dashboardPlaceholder"_s));

        controller->setEditing(true);
        controller->setSpan(u"charts"_s, 6);
        controller->setEditing(false);
        QTRY_VERIFY(!controller->isDirty());
        open(1280);
        QVERIFY(layout()->layout().entry(u"charts"_s).has_value());
        QCOMPARE(layout()->layout().entry(u"charts"_s)->span, 6);
        layout()->reset();
    }

    // A card whose feed could not be read stays in the grid and says so, with a retry: never its "nothing there"
    // text, nor gone without a word.
    void failedFeedsShowOnTheirCards_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("emptyText");
        const Fault serverError = Fault::json(500, QJsonObject {});
        QTest::newRow("unpaid invoices, cut-off answer")
            << u"/dashboard/unpaid-invoices"_s << Fault::raw(200, "{\"success\":true,\"data\":[{\"id\":1") << u"unpaidInvoicesCard"_s << u"unpaidEmpty"_s;
        QTest::newRow("agenda, 500") << u"/agenda/events"_s << serverError << u"agendaEventsCard"_s << u"agendaEmpty"_s;
        QTest::newRow("VAT declarations, 500") << u"/vat-declarations"_s << serverError << u"todayTasksCard"_s << QString();
        QTest::newRow("tasks, 500") << u"/todo-tasks"_s << serverError << u"todayTasksCard"_s << QString();
        QTest::newRow("payment plans, 500") << u"/payment-plans"_s << serverError << u"paymentPlansCard"_s << QString();
        QTest::newRow("credits, 500") << u"/credits"_s << serverError << u"creditsCard"_s << QString();
        QTest::newRow("fixed charges, 500") << u"/fixed-charges"_s << serverError << u"monthlyExpensesCard"_s << QString();
        QTest::newRow("bank status, 500") << u"/bank-sync/status"_s << serverError << u"bankLinkCard"_s << u"bankConnectLine"_s;
        QTest::newRow("financials, dropped") << u"/dashboard/financials"_s << Fault::drop() << u"dashboardSalesChartCard"_s << QString();
        QTest::newRow("analysed documents, 500") << u"/documents"_s << serverError << u"bestSellersCard"_s << u"bestSellersEmpty"_s;
    }
    void failedFeedsShowOnTheirCards()
    {
        QFETCH(QString, path);
        QFETCH(Fault, fault);
        QFETCH(QString, card);
        QFETCH(QString, emptyText);
        m_backend.setFault(u"GET"_s, u"/api/mobile"_s + path, fault);
        const auto clear = qScopeGuard([this] { m_backend.clearFaults(); });
        DashboardController::clearCaches(); // what an earlier page read is not read again for a while
        // The bank status an earlier page read is kept for a while, until a write goes: one goes.
        (void)await(m_services->client().post(u"/bank-sync/mark-read"_s, QJsonObject { { u"all"_s, 1 } }));
        open(1280, 2400);
        // The grid may build a tile again as the answers come: the card is looked up afresh each time.
        const auto failedOnCard = [&]() -> QQuickItem* {
            QQuickItem* shown = findVisibleItem(m_scene->root(), card);
            return shown ? findVisibleItem(shown, u"dashboardCardFailed"_s) : nullptr;
        };
        QTRY_VERIFY(failedOnCard());
        QQuickItem* shown = findVisibleItem(m_scene->root(), card);
        QVERIFY(findVisibleItem(shown, u"dashboardCardRetry"_s));
        // The today card's count is no total without the block that failed.
        if (QQuickItem* count = findVisibleItem(shown, u"todayCount"_s))
            QCOMPARE(count->property("text").toString(), u"—"_s);
        if (!emptyText.isEmpty())
            QVERIFY(!findVisibleItem(shown, emptyText));
        // "Réessayer" with the feed back reads it: the card shows its rows.
        m_backend.clearFaults();
        QVERIFY(QMetaObject::invokeMethod(findVisibleItem(shown, u"dashboardCardRetry"_s), "clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(!findVisibleItem(m_scene->root(), u"dashboardCardFailed"_s), 10000);
    }

    // A figure whose read failed, on the first load or on a reload over figures read before, is "—" beside the card's
    // retry: never a default that hides its row, nor the earlier answer's figure beside a total refused.
    void aFigureNotReadIsShownNotRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QStringList>("notRead");
        QTest::addColumn<QString>("retry");
        const Fault serverError = Fault::json(500, QJsonObject {});
        const Fault cut = Fault::raw(200, "{\"success\":true,\"data\":{\"periods\":[{\"id\":1");
        const QStringList vat { u"vatDeclarationsRow"_s };
        QTest::newRow("VAT declarations, 500") << u"/vat-declarations"_s << serverError << false << u"statVatCard"_s << vat << u"statVatRetry"_s;
        QTest::newRow("VAT declarations, cut body") << u"/vat-declarations"_s << cut << false << u"statVatCard"_s << vat << u"statVatRetry"_s;
        QTest::newRow("VAT declarations, 500 on a reload") << u"/vat-declarations"_s << serverError << true << u"statVatCard"_s << vat << u"statVatRetry"_s;
        QTest::newRow("fixed charges, 500 on a reload") << u"/fixed-charges"_s << serverError << true << u"monthlyExpensesCard"_s
                                                        << QStringList { u"Charges fixes"_s, u"Total mensuel"_s } << u"dashboardCardRetry"_s;
        QTest::newRow("credits, 500 on a reload") << u"/credits"_s << serverError << true << u"monthlyExpensesCard"_s
                                                  << QStringList { u"Crédits"_s, u"Total mensuel"_s } << u"dashboardCardRetry"_s;
        QTest::newRow("payment plans, 500 on a reload") << u"/payment-plans"_s << serverError << true << u"monthlyExpensesCard"_s
                                                        << QStringList { u"Plans de paiement"_s, u"Total mensuel"_s } << u"dashboardCardRetry"_s;
    }
    void aFigureNotReadIsShownNotRead()
    {
        QFETCH(QString, path);
        QFETCH(Fault, fault);
        QFETCH(bool, reload);
        QFETCH(QString, card);
        QFETCH(QStringList, notRead);
        QFETCH(QString, retry);
        const auto clear = qScopeGuard([this] {
            m_backend.clearFaults();
            layout()->reset();
        });
        DashboardController::clearCaches();
        if (!reload)
            m_backend.setFault(u"GET"_s, u"/api/mobile"_s + path, fault);
        open(1280, 2400);
        layout()->setStatsMode(u"cards"_s);
        auto* controller = page()->property("controller").value<DashboardController*>();
        if (reload) {
            QTRY_VERIFY(findVisibleItem(m_scene->root(), card));
            m_backend.setFault(u"GET"_s, u"/api/mobile"_s + path, fault);
            controller->reload();
            QTRY_VERIFY_WITH_TIMEOUT(!controller->loading(), 10000);
        }
        QTRY_VERIFY(!controller->failedList().isEmpty());
        QTRY_VERIFY(findVisibleItem(m_scene->root(), card));
        QQuickItem* shown = findVisibleItem(m_scene->root(), card);
        // Each figure of the feed that failed: "—", never its earlier or a default figure.
        for (const QString& figure : notRead) {
            if (figure == u"vatDeclarationsRow"_s) {
                QQuickItem* row = findVisibleItem(shown, figure);
                QVERIFY2(row, "the row of a figure not read is shown");
                QCOMPARE(row->property("valueText").toString(), u"—"_s);
                continue;
            }
            QQuickItem* tile = nullptr;
            for (QQuickItem* label : findItems(shown, u"tileLabel"_s)) {
                if (label->isVisible() && label->property("text").toString().compare(figure, Qt::CaseInsensitive) == 0)
                    tile = label->parentItem();
            }
            QVERIFY2(tile, qPrintable(figure));
            while (tile && !findItem(tile, u"tileValue"_s))
                tile = tile->parentItem();
            QVERIFY(tile);
            QVERIFY2(findItem(tile, u"tileValue"_s)->property("notRead").toBool(), qPrintable(figure));
        }
        QVERIFY(findVisibleItem(shown, retry));
        // Read again with the feed back: figures again.
        m_backend.clearFaults();
        controller->reload();
        QTRY_VERIFY_WITH_TIMEOUT(controller->failedList().isEmpty() && !controller->loading(), 10000);
        QVERIFY(!findVisibleItem(findVisibleItem(m_scene->root(), card), retry));
    }

    // Edit mode's panel: docked beside the grid from 1024 (the pill and the chip move 320 left), over the page's
    // right edge below it, and none on a phone, which leaves edit mode right after the frame.
    void drawerPlacement_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("docked");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<bool>("staysEditing");
        QTest::newRow("desktop 1280") << 1280 << true << false << true;
        QTest::newRow("1024") << 1024 << true << false << true;
        QTest::newRow("1023") << 1023 << false << true << true;
        QTest::newRow("tablet 800") << 800 << false << true << true;
        QTest::newRow("768") << 768 << false << true << true;
        QTest::newRow("phone 767") << 767 << false << false << false;
    }
    void drawerPlacement()
    {
        QFETCH(int, width);
        QFETCH(bool, docked);
        QFETCH(bool, overlay);
        QFETCH(bool, staysEditing);
        open(width);
        QQuickItem* dock = findItem(m_scene->root(), u"dashboardDrawerDock"_s);
        QQuickItem* chip = findItem(m_scene->root(), u"dashboardSavedChip"_s);
        const qreal chipCentreBefore = chip->x() + chip->width() / 2;
        layout()->setEditing(true);
        if (!staysEditing) {
            QTRY_VERIFY(!layout()->isEditing());
            QCOMPARE(dock->width(), 0.0);
            QVERIFY(!findVisibleItem(m_scene->root(), u"dashboardCustomiseDrawer"_s));
            return;
        }
        QTRY_COMPARE(dock->width(), docked ? 320.0 : 0.0);
        QTest::qWait(50);
        QVERIFY(layout()->isEditing());
        QQuickItem* drawer = findVisibleItem(m_scene->root(), u"dashboardCustomiseDrawer"_s);
        QVERIFY(drawer);
        const QRectF box = drawer->mapRectToScene(QRectF(0, 0, drawer->width(), drawer->height()));
        QCOMPARE(box.right(), qreal(width));
        QCOMPARE(box.height(), 900.0);
        QQuickItem* scroll = findItem(m_scene->root(), u"dashboardScroll"_s);
        QCOMPARE(scroll->width(), qreal(width) - (docked ? 320 : 0));
        QCOMPARE(chip->x() + chip->width() / 2, chipCentreBefore - (docked ? 160 : 0));
        QCOMPARE(findItem(m_scene->root(), u"dashboardDrawerOverlay"_s)->property("active").toBool(), overlay);
        layout()->setEditing(false);
        QTRY_COMPARE(dock->width(), 0.0);
    }

    // Four key figures side by side (span 3 each) in edit mode: every toolbar stays inside its own tile.
    void statToolbarsStayInTheirTiles_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1024") << 1024;
        QTest::newRow("1280") << 1280;
        QTest::newRow("1600") << 1600;
    }
    void statToolbarsStayInTheirTiles()
    {
        QFETCH(int, width);
        open(width);
        layout()->setStatsMode(u"cards"_s);
        layout()->setEditing(true);
        QTRY_COMPARE(findItem(m_scene->root(), u"dashboardDrawerDock"_s)->width(), 320.0);
        for (const QString& id : { u"stat-ca"_s, u"stat-vat"_s, u"stat-tx"_s, u"stat-profit"_s }) {
            QQuickItem* tile = findVisibleItem(m_scene->root(), u"dash-"_s + id);
            QVERIFY2(tile, qPrintable(id));
            QQuickItem* bar = findVisibleItem(tile, u"dashboardToolbar"_s);
            QVERIFY(bar);
            const auto right = [](QQuickItem* item, qreal width) { return item->mapToScene(QPointF(width, 0)).x(); };
            QTRY_VERIFY2(right(bar, bar->implicitWidth()) <= right(tile, tile->width()),
                qPrintable(u"%1: %2 > %3"_s.arg(id).arg(right(bar, bar->implicitWidth())).arg(right(tile, tile->width()))));
            QVERIFY(findVisibleItem(bar, u"dashboardToolbarHide"_s));
        }
        layout()->setEditing(false);
        layout()->reset();
    }

    // On a phone "Personnaliser" opens the list editor: a row dragged to a drop position reorders the layout (the
    // tiles it does not list go to the end), and a switch hides its tile at once while the row stays.
    void phoneListEditor()
    {
        open(390, 844);
        // The compact header's "Personnaliser" asks for the list editor.
        QQuickItem* header = findVisibleItem(m_scene->root(), u"dashboardHeader"_s);
        QVERIFY(header && header->property("compact").toBool());
        QVERIFY(QMetaObject::invokeMethod(header, "listEditorRequested"));
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"dashboardListEditor"_s));
        QVERIFY(!layout()->isEditing());
        QQuickItem* editor = findVisibleItem(m_scene->root(), u"dashboardListEditor"_s);

        const QStringList before = dp::idsOf(layout()->editableValue());
        QVERIFY(before.size() >= 5);
        QVERIFY(!before.contains(u"stats-overview"_s) || !before.contains(u"stat-ca"_s));
        QVERIFY(QMetaObject::invokeMethod(editor, "moveRow", Q_ARG(QVariant, 0), Q_ARG(QVariant, 4)));
        QStringList expected = before;
        expected.move(0, 3);
        QCOMPARE(dp::idsOf(layout()->editableValue()), expected);
        // Entries not listed there (the other statistics mode) follow the listed ones.
        const QStringList all = dp::idsOf(layout()->entriesValue());
        QCOMPARE(all.mid(0, expected.size()), expected);

        const QString first = expected.first();
        QTRY_VERIFY(findVisibleItem(editor, u"ed-"_s + first));
        QQuickItem* row = findVisibleItem(editor, u"ed-"_s + first);
        QQuickItem* toggle = findItem(row, u"dashboardListEditorSwitch"_s);
        QVERIFY(QMetaObject::invokeMethod(toggle, "changed", Q_ARG(bool, false)));
        QVERIFY(!layout()->visibleIds().contains(first));
        QCOMPARE(dp::idsOf(layout()->editableValue()), expected);
        QTRY_VERIFY(!findVisibleItem(m_scene->root(), u"dash-"_s + first));
        layout()->reset();
    }
};

ORVANTIS_TEST_MAIN(TestDashboardPage)
#include "tst_dashboard_page.moc"
