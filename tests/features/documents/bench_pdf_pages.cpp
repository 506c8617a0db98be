#include "features/documents/preview/pdf_pages_view.h"
#include "features/documents/preview/pdf_zoom_state.h"
#include "generated_pdf.h"
#include "process_memory.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/** The process's resident memory in kB, from /proc (0 elsewhere). */
qint64 residentKb()
{
    return std::max<qint64>(0, processStatusKb("VmRSS:"));
}

struct ScrollRun {
    double totalMs = 0;
    qint64 peakPictureBytes = 0;
    qint64 residentGrowthKb = 0;
    int renders = 0;
};

/** Opens a PDF of the page count in an 800 × 900 viewport at the zoom and scrolls it from top to bottom, half a viewport at a time. */
ScrollRun scrollThrough(int pages, double percent)
{
    const QByteArray bytes = generatedPdf(pages, 12);
    PdfZoomState zoom;
    zoom.setZoom(percent);
    PdfPagesView view;
    view.setZoom(&zoom);
    view.setLoaderFunction([bytes]() -> QCoro::Task<QByteArray> { co_return bytes; });
    view.setSize(QSizeF(800, 900));
    const qint64 residentBefore = residentKb();
    qint64 residentPeak = residentBefore;
    QElapsedTimer timer;
    timer.start();
    view.start();
    const auto settled = [&view] { return view.hasPages() && !view.rendering() && view.renderedPages() == view.wantedPages(); };
    if (!QTest::qWaitFor(settled, 60000))
        return {};
    const qreal bottom = view.contentHeight() - view.height();
    for (qreal y = 0; y < bottom;) {
        y = std::min(bottom, y + view.height() / 2);
        view.setContentY(y);
        if (!QTest::qWaitFor(settled, 60000))
            return {};
        residentPeak = std::max(residentPeak, residentKb());
    }
    ScrollRun run;
    run.totalMs = double(timer.nsecsElapsed()) / 1e6;
    run.peakPictureBytes = view.peakRetainedBytes();
    run.residentGrowthKb = residentPeak - residentBefore;
    run.renders = view.renderCount();
    return run;
}

} // namespace

/**
 * The PDF viewer on long documents: a PDF opened and scrolled end to end at 200 % (and 300 %), with the time per page and
 * the memory its pictures take. The pictures' peak must be the same for 25 and 100 pages: only the pages near the
 * viewport keep one. Run the Release build for figures.
 */
class BenchPdfPages : public QObject {
    Q_OBJECT

private:
    QHash<QString, ScrollRun> m_runs;

private Q_SLOTS:
    void scrollEndToEnd_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<double>("zoom");
        QTest::newRow("25 pages at 200 %") << 25 << 200.0;
        QTest::newRow("100 pages at 200 %") << 100 << 200.0;
        QTest::newRow("100 pages at 300 %") << 100 << 300.0;
    }
    void scrollEndToEnd()
    {
        QFETCH(int, pages);
        QFETCH(double, zoom);
        ScrollRun run;
        QBENCHMARK_ONCE
        {
            run = scrollThrough(pages, zoom);
        }
        QVERIFY2(run.renders > 0, "the view did not settle");
        QVERIFY(run.renders >= pages);
        m_runs.insert(QString::fromUtf8(QTest::currentDataTag()), run);
        qInfo().noquote() << u"%1: %2 ms in all, %3 ms per page, %4 renders, pictures peak %5 MB, resident growth %6 MB"_s
                                 .arg(QString::fromUtf8(QTest::currentDataTag()))
                                 .arg(run.totalMs, 0, 'f', 0)
                                 .arg(run.totalMs / pages, 0, 'f', 1)
                                 .arg(run.renders)
                                 .arg(double(run.peakPictureBytes) / (1024 * 1024), 0, 'f', 1)
                                 .arg(double(run.residentGrowthKb) / 1024, 0, 'f', 1);
    }

    void memoryDoesNotGrowWithThePageCount()
    {
        const ScrollRun few = m_runs.value(u"25 pages at 200 %"_s);
        const ScrollRun many = m_runs.value(u"100 pages at 200 %"_s);
        QVERIFY(few.peakPictureBytes > 0);
        QCOMPARE(many.peakPictureBytes, few.peakPictureBytes);
    }
};

ORVANTIS_TEST_MAIN(BenchPdfPages)
#include "bench_pdf_pages.moc"
