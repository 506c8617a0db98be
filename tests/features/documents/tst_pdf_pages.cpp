/*
 * Drives a PdfPagesView and its PdfZoomState, first the state alone and then both together over
 * PDFs generated in memory. The state holds the fit mode, zoom and load result and signals each
 * change; the view runs a loader coroutine, reports the outcome into the state and renders the
 * pages near its viewport. Loading and rendering finish later on the event loop, so the tests wait
 * with QTRY macros before reading results. In each test the zoom state is declared before the view
 * that points to it, so it is destroyed after the view.
 */
#include "await.h"
#include "core/api_client.h"
#include "core/api_exception.h"
#include "core/platform/prefs.h"
#include "data/repositories/repositories.h"
#include "features/documents/preview/pdf_pages_view.h"
#include "features/documents/preview/pdf_preview_state.h"
#include "features/documents/preview/pdf_zoom_state.h"
#include "generated_pdf.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <qcorotimer.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

/** A view over the bytes (a PDF or not), at the viewport size, started. */
std::unique_ptr<PdfPagesView> openView(PdfZoomState& zoom, QByteArray bytes, QSizeF viewport)
{
    // The zoom state, loader and size are all set before start(), so the first load already knows
    // its viewport. The bytes are captured by value because the view may call the loader after
    // this function has returned.
    auto view = std::make_unique<PdfPagesView>();
    view->setZoom(&zoom);
    view->setLoaderFunction([bytes]() -> QCoro::Task<QByteArray> { co_return bytes; });
    view->setSize(viewport);
    view->start();
    return view;
}

} // namespace

/** The PDF viewer: the zoom rules, which pages it renders and drops while scrolling, and its failures. */
class TestPdfPages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zoomStartsAtPageFit()
    {
        PdfZoomState zoom;
        QCOMPARE(zoom.fitMode(), PdfFitMode::Page);
        QCOMPARE(zoom.effectiveZoom(), 100.0);
        // The status reads in order: zoom, page count, loaded, failed, and a last flag that is
        // true from the start and false once a load has failed.
        QCOMPARE(zoom.status(), (PdfViewerStatus { 100, 0, false, false, true }));
    }

    void zoomSteps_data()
    {
        // Stepping goes to the next step in the given direction, but a step less than about half a
        // percent away counts as already reached. From 96.8 up gives 100, while 99.7 up skips 100
        // and gives 110; likewise 90.4 down skips 90 and gives 75.
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("expected");
        QTest::newRow("up from 100") << 100.0 << 1 << 110.0;
        QTest::newRow("down from 100") << 100.0 << -1 << 90.0;
        QTest::newRow("up from between steps") << 96.8 << 1 << 100.0;
        QTest::newRow("down from between steps") << 96.8 << -1 << 90.0;
        QTest::newRow("up within half a step") << 99.7 << 1 << 110.0;
        QTest::newRow("down within half a step") << 90.4 << -1 << 75.0;
        QTest::newRow("up at the top stays") << 300.0 << 1 << 300.0;
        QTest::newRow("down at the bottom stays") << 25.0 << -1 << 25.0;
        QTest::newRow("up near the top") << 260.0 << 1 << 300.0;
        QTest::newRow("down near the bottom") << 30.0 << -1 << 25.0;
    }
    void zoomSteps()
    {
        QFETCH(double, from);
        QFETCH(int, direction);
        QFETCH(double, expected);
        PdfZoomState zoom;
        zoom.setZoom(from);
        // The spy is created after setZoom(), so it counts zoomBy() alone. One signal is expected
        // even in the rows where the zoom is already at 25 or 300 and does not move.
        QSignalSpy changed(&zoom, &PdfPagesController::changed);
        zoom.zoomBy(direction);
        QCOMPARE(zoom.fitMode(), PdfFitMode::Custom);
        QCOMPARE(zoom.effectiveZoom(), expected);
        QCOMPARE(changed.size(), 1);
    }

    void setZoomClamps_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("expected");
        QTest::newRow("below") << 10.0 << 25.0;
        QTest::newRow("inside") << 125.0 << 125.0;
        QTest::newRow("above") << 500.0 << 300.0;
    }
    void setZoomClamps()
    {
        QFETCH(double, percent);
        QFETCH(double, expected);
        PdfZoomState zoom;
        zoom.setZoom(percent);
        // The stored custom zoom is itself clamped to 25..300, not just the value shown: 500 is
        // kept as 300, so a later step starts from 300.
        QCOMPARE(zoom.customZoom(), expected);
        QCOMPARE(zoom.status().zoom, expected);
    }

    void updateMarksLoadedAndKeepsWhatIsNotGiven()
    {
        PdfZoomState zoom;
        QSignalSpy changed(&zoom, &PdfPagesController::changed);
        zoom.update(4);
        // A call without arguments still signals and still marks the document loaded, but the page
        // count of 4 survives. Passing std::nullopt below keeps it in the same way while the flags
        // change.
        zoom.update();
        QCOMPARE(changed.size(), 2);
        QCOMPARE(zoom.status(), (PdfViewerStatus { 100, 4, true, false, true }));
        zoom.update(std::nullopt, true, false);
        QCOMPARE(zoom.status(), (PdfViewerStatus { 100, 4, true, true, false }));
    }

    void fit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSizeF>("viewport");
        QTest::addColumn<double>("expected");
        const auto mode = [](PdfFitMode m) { return int(m); };
        // A page of 595 × 842 points is 793.3 × 1122.7 px at 100 %, and 32 px are taken off the
        // viewport first. At 800 × 600, width fit gives 768 / 793.3 ≈ 96.8 % and page fit gives
        // 568 / 1122.7 ≈ 50.6 %.
        QTest::newRow("A4 width fit") << mode(PdfFitMode::Width) << QSizeF(800, 600) << (800.0 - 32) / (595 * 4.0 / 3) * 100;
        QTest::newRow("A4 page fit") << mode(PdfFitMode::Page) << QSizeF(800, 600) << (600.0 - 32) / (842 * 4.0 / 3) * 100;
        // Fits obey the same limits as a typed zoom: 3968 / 793.3 would be about 500 %, and in the
        // next row 58 / 1122.7 about 5 %.
        QTest::newRow("wide viewport stops at 300") << mode(PdfFitMode::Width) << QSizeF(4000, 600) << 300.0;
        QTest::newRow("tiny viewport stops at 25") << mode(PdfFitMode::Page) << QSizeF(120, 90) << 25.0;
        // An empty viewport would give a negative fit, so the zoom stays at 100 until there is a
        // size.
        QTest::newRow("before the first layout") << mode(PdfFitMode::Width) << QSizeF(0, 0) << 100.0;
        QTest::newRow("custom follows its zoom") << mode(PdfFitMode::Custom) << QSizeF(800, 600) << 150.0;
    }
    void fit()
    {
        QFETCH(int, mode);
        QFETCH(QSizeF, viewport);
        QFETCH(double, expected);
        PdfZoomState zoom;
        // Custom mode is entered through setZoom(), which supplies the percentage that the mode
        // needs.
        if (PdfFitMode(mode) == PdfFitMode::Custom)
            zoom.setZoom(150);
        else
            zoom.fit(PdfFitMode(mode));
        auto view = openView(zoom, generatedPdf(1), viewport);
        QTRY_VERIFY(zoom.loaded());
        QTRY_COMPARE(view->rendering(), false);
        QVERIFY(!zoom.isFailed());
        QCOMPARE(zoom.pageCount(), 1);
        QCOMPARE(view->pageSize(0), QSizeF(595, 842));
        QVERIFY2(qAbs(zoom.fitZoom() - expected) < 0.01, qPrintable(QString::number(zoom.fitZoom())));
    }

    void switchingBackFromCustomRecomputesTheFit()
    {
        PdfZoomState zoom;
        zoom.fit(PdfFitMode::Width);
        // What a toolbar's label reads each time it is told: it listens before the view does.
        double told = 0;
        // Qt calls directly connected slots in connection order, so this one runs before any slot
        // the view connects in openView(). The final check on told therefore fails if the last
        // signal leaves this listener with a stale zoom, such as the earlier 150.
        connect(&zoom, &PdfPagesController::changed, this, [&] { told = zoom.effectiveZoom(); });
        auto view = openView(zoom, generatedPdf(1), QSizeF(800, 600));
        QTRY_VERIFY(zoom.loaded());
        zoom.setZoom(150);
        QCOMPARE(zoom.fitZoom(), 150.0);
        QCOMPARE(told, 150.0);
        zoom.fit(PdfFitMode::Width);
        QVERIFY(qAbs(zoom.fitZoom() - (800.0 - 32) / (595 * 4.0 / 3) * 100) < 0.01);
        QCOMPARE(told, zoom.effectiveZoom());
    }

    void resizingTellsTheToolbarAfterTheFrame()
    {
        PdfZoomState zoom;
        auto view = openView(zoom, generatedPdf(1), QSizeF(800, 600));
        QTRY_VERIFY(zoom.loaded());
        QSignalSpy changed(&zoom, &PdfPagesController::changed);
        view->setSize(QSizeF(800, 1200));
        // The resize must not signal synchronously, and exactly one signal follows from the event
        // loop. Page fit takes the smaller ratio: at 800 × 1200 the height allows 1168 / 1122.7 ≈
        // 104 %, so the width decides with 96.8 %.
        QCOMPARE(changed.size(), 0);
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(qAbs(zoom.effectiveZoom() - (800.0 - 32) / (595 * 4.0 / 3) * 100) < 0.01);
    }

    void failures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("no loader") << 0;
        QTest::newRow("not a PDF") << 1;
        QTest::newRow("download failed") << 2;
    }
    void failures()
    {
        QFETCH(int, kind);
        PdfZoomState zoom;
        PdfPagesView view;
        view.setZoom(&zoom);
        view.setSize(QSizeF(800, 600));
        if (kind == 1)
            view.setLoaderFunction([]() -> QCoro::Task<QByteArray> { co_return QByteArray("<html>not found</html>"); });
        if (kind == 2)
            view.setLoaderFunction([]() -> QCoro::Task<QByteArray> {
                // The co_return after the throw is never reached, but it makes the lambda a
                // coroutine. Without it the exception would leave the call itself instead of
                // travelling through the awaited task.
                throw ApiException(500, u"Téléchargement impossible."_s);
                co_return QByteArray();
            });
        // ignoreMessage() also fails the test when the message does not appear, so this checks
        // that a failure is logged. A missing loader fails without a warning, hence the exception
        // for kind 0.
        if (kind != 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^PdfPagesView: preview failed: .+"_s));
        view.start();
        QTRY_VERIFY(zoom.loaded());
        // A failure counts as loaded too: the attempt is over, with no pages and the failed flag
        // set.
        QCOMPARE(zoom.status(), (PdfViewerStatus { 100, 0, true, true, false }));
        QVERIFY(!view.hasPages());
        QCOMPARE(view.contentHeight(), 0.0);
    }

    void aFailedLoadCanBeRetried()
    {
        PdfZoomState zoom;
        PdfPagesView view;
        view.setZoom(&zoom);
        view.setSize(QSizeF(800, 600));
        // The counter is shared between the test and the loader, which throws on call 1 and
        // delivers three pages on call 2.
        auto calls = std::make_shared<int>(0);
        view.setLoaderFunction([calls]() -> QCoro::Task<QByteArray> {
            if (++*calls == 1)
                throw ApiException(502, u"Téléchargement impossible."_s);
            co_return generatedPdf(3);
        });
        QTest::ignoreMessage(QtWarningMsg, "PdfPagesView: preview failed: Téléchargement impossible.");
        view.start();
        QTRY_VERIFY(zoom.isFailed());
        // Since a failed load also reports loaded, the state is restarted before the reload; the
        // wait below is then meant for the second attempt and not the first.
        zoom.restart();
        view.reload();
        QTRY_VERIFY(zoom.loaded());
        QCOMPARE(zoom.status(), (PdfViewerStatus { zoom.effectiveZoom(), 3, true, false, true }));
        QCOMPARE(*calls, 2);
        QTRY_VERIFY(!view.renderedPages().isEmpty());
    }

    void onlyPagesNearTheViewportKeepPictures()
    {
        PdfZoomState zoom;
        zoom.setZoom(100);
        auto view = openView(zoom, generatedPdf(30), QSizeF(800, 600));
        QTRY_VERIFY(zoom.loaded());
        QTRY_VERIFY(!view->rendering() && !view->renderedPages().isEmpty());
        // A page is 842 × 4/3 ≈ 1123 px high: the first viewport and one viewport below reach page 1 only.
        QCOMPARE(view->renderedPages(), (QList<int> { 0, 1 }));
        const double scale = 4.0 / 3.0;
        QCOMPARE(view->renderedScale(0), scale);

        view->scrollToPage(15);
        QTRY_VERIFY(!view->rendering() && view->renderedPages() == view->wantedPages());
        // Page 14 ends just above the viewport, page 16 starts within one viewport height below.
        QCOMPARE(view->renderedPages(), (QList<int> { 14, 15, 16 }));
        // A scale of -1 means that the page holds no picture: page 0 was dropped after the jump.
        QCOMPARE(view->renderedScale(0), -1.0);

        view->scrollToPage(29);
        QTRY_VERIFY(!view->rendering() && view->renderedPages() == view->wantedPages());
        QCOMPARE(view->renderedPages(), (QList<int> { 28, 29 }));
        // At 100 % a picture is 793 × 1123 pixels of 4 bytes, or 3,562,156 bytes. The jump from
        // pages 14–16 to 28–29 shares no page, so a peak of three pictures shows that old ones are
        // released before the new set is complete.
        const qint64 pageBytes = qint64(std::lround(595 * scale)) * std::lround(842 * scale) * 4;
        QVERIFY(view->peakRetainedBytes() <= 3 * pageBytes);
        QCOMPARE(view->retainedBytes(), 2 * pageBytes);
    }

    void aPageIsRenderedAgainOnlyForAnotherScale()
    {
        PdfZoomState zoom;
        zoom.setZoom(100);
        auto view = openView(zoom, generatedPdf(4), QSizeF(800, 600));
        QTRY_VERIFY(zoom.loaded());
        QTRY_VERIFY(!view->rendering() && !view->renderedPages().isEmpty());
        const int renders = view->renderCount();
        // Scrolling by 10 px leaves the same pages wanted, and the extra notification changes no
        // zoom. The short wait gives a deferred pass time to start, so an unneeded render would
        // show in the count.
        view->setContentY(10);
        zoom.notifyListeners();
        QTest::qWait(20);
        QCOMPARE(view->renderCount(), renders);
        zoom.setZoom(50);
        QTRY_VERIFY(!view->rendering() && view->renderedPages() == view->wantedPages());
        for (const int page : view->renderedPages())
            QCOMPARE(view->renderedScale(page), 0.5 * 4.0 / 3.0);
    }

    void zoomingDuringAPassEndsWithOnePassAtTheLastZoom()
    {
        PdfZoomState zoom;
        zoom.setZoom(100);
        // The tall viewport wants several pages, so the first pass is still on its first render
        // when the zoom changes.
        auto view = openView(zoom, generatedPdf(6), QSizeF(800, 2400));
        QSignalSpy passes(view.get(), &PdfPagesView::passFinished);
        QTRY_VERIFY(view->rendering());
        QCOMPARE(view->renderCount(), 1);
        zoom.zoomBy(1);
        zoom.zoomBy(1);
        zoom.zoomBy(1);
        QCOMPARE(zoom.effectiveZoom(), 150.0);
        // Three steps take the zoom from 100 to 150, yet only two passes finish: the one under way
        // and one at the last zoom. The wait after it would reveal a third pass for an
        // intermediate step.
        QTRY_COMPARE(passes.size(), 2);
        QTRY_VERIFY(!view->rendering());
        QTest::qWait(20);
        QCOMPARE(passes.size(), 2);
        const QList<int> wanted = view->wantedPages();
        QCOMPARE(view->renderedPages(), wanted);
        for (const int page : wanted)
            QCOMPARE(view->renderedScale(page), 1.5 * 4.0 / 3.0);
    }

    void theViewGoingAwayWhileOpeningReportsNothing()
    {
        PdfZoomState zoom;
        QSignalSpy changed(&zoom, &PdfPagesController::changed);
        {
            auto view = std::make_unique<PdfPagesView>();
            view->setZoom(&zoom);
            view->setLoaderFunction([]() -> QCoro::Task<QByteArray> {
                // The loader is still sleeping when the block below ends and destroys the view.
                // The later wait of 80 ms outlasts these 30 ms, so a result reported after
                // destruction would reach the spy, which watches the surviving zoom state.
                co_await QCoro::sleepFor(std::chrono::milliseconds(30));
                co_return generatedPdf(2);
            });
            view->start();
        }
        QTest::qWait(80);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!zoom.loaded());
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output is included after the class
// definition.
ORVANTIS_TEST_MAIN(TestPdfPages)
#include "tst_pdf_pages.moc"
