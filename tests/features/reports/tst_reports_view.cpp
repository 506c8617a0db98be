// The reports page as drawn against the stand-in: the four KPI tiles with "..." while the details load, then the
// VAT tables with their footers and exports; a shop under the franchise with its card and no VAT grid; the stock
// notice in place of both stock tables on a 404; an error on first load with only the header and the error card.

#include "app/app_services.h"
#include "features/reports/reports_page_state.h"
#include "fixture_clock.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_reports_view {

QByteArray reportsPageScene(int width)
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Reports\nItem {\n    width: " + QByteArray::number(width)
        + "; height: 2400\n    ReportsPage { anchors.fill: parent; scrollable: false }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

// Null counts as not shown, so the result of a lookup that found nothing can be passed straight
// in. The height rules out an item that is visible but laid out with no room.
bool shown(QQuickItem* item)
{
    return item && item->isVisible() && item->height() > 0;
}

class TestReportsView : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Members are destroyed in reverse order: the scene goes before the services it draws from,
    // and the services before this directory, which holds their preferences file.
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    // Looked up again at each call, because open() replaces the scene and a pointer kept from the
    // last one would dangle. Null until the page exists, which open() polls for.
    [[nodiscard]] ReportsPageState* pageState() const
    {
        QQuickItem* page = m_scene ? findItem(m_scene->root(), u"reportsPage"_s) : nullptr;
        return page ? page->property("pageState").value<ReportsPageState*>() : nullptr;
    }
    void open(int width)
    {
        // Freed before the next line builds the new scene; the assignment alone would keep both
        // pages alive during the construction.
        m_scene.reset();
        m_scene = std::make_unique<QmlScene>(width, 2400);
        QVERIFY2(m_scene->load(reportsPageScene(width)), qPrintable(m_scene->errors().join(u'\n')));
        // This ends when the lists are in. The details may still be on their way, which
        // vatTilesWaitForTheDetails() relies on.
        QTRY_VERIFY_WITH_TIMEOUT(pageState() && !pageState()->loading(), 30000);
    }
    [[nodiscard]] QQuickItem* item(const QString& name) const { return findItem(m_scene->root(), name); }
    [[nodiscard]] QString text(QQuickItem* within, const QString& name) const
    {
        // A hidden text reads as empty, like a missing one, so a match with a text that is not
        // empty also proves that it is visible.
        QQuickItem* found = within ? findVisibleItem(within, name) : nullptr;
        return found ? found->property("text").toString() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanup()
    {
        m_scene.reset();
        m_backend.clearFaults();
    }
    void cleanupTestCase() { m_services.reset(); }

    void vatTilesWaitForTheDetails()
    {
        // The first detail answers late: the VAT tiles read "..." and the VAT CSV exports are dimmed meanwhile. Its
        // invoice is of the month the page opens on, the clock's.
        const DemoData::Snapshot written = m_backend.data().snapshot();
        // Puts the document's date back on every way out, a failed check included.
        const auto restore = qScopeGuard([&] { m_backend.data().restore(written); });
        QVERIFY(m_backend.data().update(u"documents"_s, 1, QJsonObject { { u"date"_s, FixtureClock::today().toString(Qt::ISODate) } }));
        // The delay has to outlast the checks on the waiting state below, which run once open()
        // has returned.
        Fault late = Fault::delay(1500);
        m_backend.setFault(u"GET"_s, u"/api/mobile/documents/1"_s, late);
        open(1280);
        ReportsPageState* st = pageState();
        QVERIFY(st->detailsLoading());
        QCOMPARE(text(item(u"reportsKpiCollected"_s), u"reportKpiText"_s), u"..."_s);
        QCOMPARE(text(item(u"reportsKpiNet"_s), u"reportKpiText"_s), u"..."_s);
        QQuickItem* salesCsv = findItem(item(u"reportsSalesVat"_s), u"reportExportCsv"_s);
        QVERIFY(salesCsv);
        QVERIFY(salesCsv->opacity() < 0.5);
        // The footer's HT and VAT totals add the details: none is a total before they are all in. The TTC is the list's.
        const auto footer = [this] {
            QStringList texts;
            if (QQuickItem* line = findVisibleItem(item(u"reportsSalesVat"_s), u"reportTableFooter"_s)) {
                for (QQuickItem* cell : line->childItems()) {
                    // Children of the line that are not texts are left out, so that the indexes
                    // below count cells only.
                    if (cell->inherits("QQuickText"))
                        texts.append(cell->property("text").toString());
                }
            }
            return texts;
        };
        // The five cells are waited for before any is read by index: at() must not be called past
        // the end of the list.
        QTRY_COMPARE(footer().size(), 5);
        QCOMPARE(footer().at(2), u"..."_s); // HT
        QCOMPARE(footer().at(3), u"..."_s); // TVA
        QVERIFY(footer().at(4).contains(u'€')); // TTC
        QTRY_VERIFY_WITH_TIMEOUT(!st->detailsLoading(), 30000);
        QTRY_VERIFY(shown(findVisibleItem(item(u"reportsKpiCollected"_s), u"reportKpiValue"_s)));
        QTRY_COMPARE(salesCsv->opacity(), 1.0);
        QVERIFY(shown(findVisibleItem(item(u"reportsSalesVat"_s), u"reportTableFooter"_s)));
        QVERIFY(footer().at(2).contains(u'€'));
        QVERIFY(footer().at(3).contains(u'€'));
        QVERIFY(item(u"reportsPurchasesVat"_s)->isVisible());
    }

    void franchiseCardReplacesTheVat()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/dashboard"_s,
            Fault::json(200,
                QJsonObject {
                    { u"vat"_s, QJsonObject { { u"franchise"_s, true }, { u"franchise_threshold"_s, 25000 }, { u"franchise_year_ht"_s, 30000 } } } }));
        open(1280);
        QTRY_VERIFY(shown(item(u"reportsFranchise"_s)));
        // This tile is not created at all under the franchise, while the VAT table below is looked
        // up and found hidden.
        QVERIFY(!item(u"reportsKpiCollected"_s));
        QVERIFY(!item(u"reportsSalesVat"_s)->isVisible() || !item(u"reportsSalesVat"_s)->parentItem()->parentItem()->isVisible());
        QCOMPARE(text(item(u"reportsFranchise"_s), u"reportsFranchiseNote"_s), u"Vous approchez du seuil de la franchise."_s);
        QQuickItem* fill = findItem(item(u"reportsFranchise"_s), u"reportsFranchiseFill"_s);
        // 30000 against a threshold of 25000 is 120 %, yet the bar stops at the full width of its
        // track.
        QTRY_COMPARE(fill->width(), fill->parentItem()->width());
    }

    void stockNoticeOn404()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/stock/movements"_s, Fault::json(404, QJsonObject {}));
        m_backend.setFault(u"GET"_s, u"/api/mobile/stock/snapshot"_s, Fault::json(404, QJsonObject {}));
        open(1280);
        QTRY_VERIFY(pageState()->stockApiMissing());
        QTRY_VERIFY(shown(findVisibleItem(item(u"reportsStockMoves"_s), u"reportsStockApiMissing"_s)));
        QVERIFY(shown(findVisibleItem(item(u"reportsStockSnapshot"_s), u"reportsStockApiMissing"_s)));
        // Only a visible table would be found here: one that exists but is hidden passes.
        QVERIFY(!findVisibleItem(item(u"reportsStockMoves"_s), u"reportsMovesTable"_s));
    }

    void errorShowsOnlyTheCard()
    {
        m_backend.setFault(u"GET"_s, u"/api/mobile/transactions"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        open(1280);
        QVERIFY(pageState()->hasError());
        QVERIFY(shown(item(u"reportsError"_s)));
        QVERIFY(!item(u"reportsTurnover"_s)->isVisible() || !item(u"reportsTurnover"_s)->parentItem()->isVisible());
        QVERIFY(!item(u"reportsKpiTransactions"_s));
    }
};

ORVANTIS_TEST_MAIN(TestReportsView)
} // namespace tst_reports_view
#include "tst_reports_view.moc"
