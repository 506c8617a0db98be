#include "app/app_services.h"
#include "app/router/app_router.h"
#include "frame_watch.h"
#include "generated_data.h"
#include "host/host_window.h"
#include "shell_pages.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "wait_for.h"

#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/** The widths a window goes through: up from the default one, down to a phone's, and back. */
const QList<int> kWidths { 1330, 1440, 1920, 1440, 1330, 1280, 800, 390, 800, 1280 };
constexpr int kHeight = 900;
/** Frames a layout may take to settle after a resize or a scroll step (entrance animations included). */
constexpr int kFrames = 300;
/** How long a page may load its answers (the long lists of the run command's data) before it is looked at as it is. */
constexpr int kLoadingMs = 30000;
/** The page table is walked in this many parts, each a CTest test of its own, side by side. */
constexpr int kParts = 4;

/** The visible items of a QML type below root. */
QList<QQuickItem*> shownOfType(QQuickItem* root, QLatin1StringView type)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> queue { root };
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!item->isVisible())
            continue;
        if (item->inherits(type.data()) || ShellPages::typeNameOf(item) == type)
            found.append(item);
        queue.append(item->childItems());
    }
    return found;
}

} // namespace

/**
 * Every page of the page table in the whole application, against the stand-in with the run command's data (5,000 bank
 * lines and the other long lists): resizing the window across the widths a user meets, and scrolling every table at
 * every page size its page offers, the layout settles within a bounded number of frames after each step and the
 * window keeps drawing. A layout that never returns (the GUI thread stuck in a polish pass) ends the process, naming
 * the page and step.
 */
class TestPageResize : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

    static void parts()
    {
        QTest::addColumn<int>("part");
        for (int part = 0; part < kParts; ++part)
            QTest::newRow(qPrintable(u"part %1"_s.arg(part + 1))) << part;
    }

    /** Opens each page of the part in a window of its own, and runs the step on it; the findings, one a line. */
    template <typename Step> QStringList walk(int part, Step step)
    {
        QStringList failures;
        HostWindow host(qmlImportDir());
        if (!host.load())
            return host.errors();
        host.window().resize(1280, kHeight);
        host.showWhenDrawn();
        AppRouter& router = m_services->router();
        router.go(u"/dashboard"_s);
        if (!QTest::qWaitFor([&] { return router.path() == "/dashboard"_L1; }, 10000))
            return { u"the dashboard did not open"_s };
        FrameWatch watch(host.window());
        const QStringList paths = ShellPages::paths();
        for (int i = part; i < paths.size(); i += kParts) {
            const QString& path = paths.at(i);
            for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
                request->dismiss();
            host.window().resize(1280, kHeight);
            watch.setStep(path + u" opening"_s);
            router.go(path);
            ShellPages::skipWait(host.root());
            if (!ShellPages::settle(host.root(), kLoadingMs)) {
                failures.append(path + u": the page did not come in"_s);
                continue;
            }
            QString why;
            if (!watch.settle(kFrames, &why)) {
                failures.append(path + u" opened: "_s + why);
                continue;
            }
            step(host, watch, path, failures);
        }
        return failures;
    }

    static void resizeAcross(HostWindow& host, FrameWatch& watch, const QString& path, QStringList& failures)
    {
        for (int width : kWidths) {
            watch.setStep(u"%1 at %2 px"_s.arg(path).arg(width));
            host.window().resize(width, kHeight);
            QString why;
            if (!watch.settle(kFrames, &why)) {
                failures.append(u"%1 at %2 px: %3"_s.arg(path).arg(width).arg(why));
                return;
            }
            if (qAbs(host.window().contentItem()->width() - width) > 0.5) {
                failures.append(u"%1 at %2 px: the content is %3 px wide"_s.arg(path).arg(width).arg(host.window().contentItem()->width()));
                return;
            }
        }
    }

    /** Scrolls each table of the page from its top to its end, a step at a time; false with the finding on a fault. */
    static bool scrollTables(HostWindow& host, FrameWatch& watch, const QString& step, QStringList& failures)
    {
        for (QQuickItem* table : shownOfType(host.root(), "ZvDataTableBase"_L1)) {
            // Up to the top first, then down in steps of about two thirds of a window.
            QMetaObject::invokeMethod(table, "scrollRows", Q_ARG(qreal, -1e9));
            for (int moves = 0; moves < 400; ++moves) {
                bool moved = false;
                watch.setStep(step + u" scrolling"_s);
                QMetaObject::invokeMethod(table, "scrollRows", Q_RETURN_ARG(bool, moved), Q_ARG(qreal, 600));
                QString why;
                if (!watch.settle(kFrames, &why)) {
                    failures.append(step + u", scrolled: "_s + why);
                    return false;
                }
                if (!moved)
                    break;
            }
        }
        return true;
    }

    /**
     * What a table shows once its rows changed: every row of the part of it in view is built and lies there and, with
     * fromTop, that part begins at its first row under its header; empty when so, else what is wrong.
     */
    static QString rowsShown(QQuickItem* table, bool fromTop)
    {
        auto* list = table->property("rowsView").value<QQuickItem*>();
        const int count = table->property("rowCount").toInt();
        if (!list || !list->isVisible() || count == 0 || table->property("loading").toBool())
            return {};
        const qreal height = table->property("uniformRowHeight").toReal();
        const qreal top = table->property("viewTop").toReal();
        const qreal bottom = table->property("viewBottom").toReal();
        const QString name = table->objectName().isEmpty() ? u"a table"_s : table->objectName();
        if (fromTop) {
            const qreal header = table->mapToScene(QPointF(0, 0)).y();
            if (top > 0.5 || header < -0.5 || header >= table->window()->height())
                return u"%1 does not show its rows from the top (its header at %2, rows from %3)"_s.arg(name).arg(header).arg(top);
        }
        if (bottom - top < 2 || height <= 0)
            return {};
        auto* content = list->property("contentItem").value<QQuickItem*>();
        const int first = int(top / height);
        const int last = std::min(count - 1, int((bottom - 1) / height));
        for (int row = first; row <= last; ++row) {
            QQuickItem* built = nullptr;
            for (QQuickItem* child : content->childItems()) {
                if (child->isVisible() && child->objectName() == u"row"_s + QString::number(row))
                    built = child;
            }
            // Under the header, less what the rows scrolled inside the table.
            const qreal rowsTop = table->mapToScene(QPointF(0, table->property("headerHeight").toReal())).y();
            const qreal expected = row * height - (table->property("rowsScrollInside").toBool() ? top : 0);
            if (!built || std::abs(built->mapToScene(QPointF(0, 0)).y() - rowsTop - expected) > 1)
                return u"%1 of %2 rows shows no row %3 where it is in view (rows %4 to %5)"_s.arg(name).arg(count).arg(row).arg(first).arg(last);
        }
        return {};
    }

    /** Each table's first row in view. */
    static QHash<QQuickItem*, int> firstRowsInView(HostWindow& host)
    {
        QHash<QQuickItem*, int> rows;
        for (QQuickItem* table : shownOfType(host.root(), "ZvDataTableBase"_L1)) {
            const qreal height = table->property("uniformRowHeight").toReal();
            rows.insert(table, height > 0 ? int(table->property("viewTop").toReal() / height) : 0);
        }
        return rows;
    }

    /**
     * Scrolled to the end of its rows, each page size in turn, then back to the first: the rows that come show where
     * the table is in view, and from the top when the rows that were in view have gone.
     */
    static void scrollAtEveryPageSize(HostWindow& host, FrameWatch& watch, const QString& path, QStringList& failures)
    {
        if (!scrollTables(host, watch, path, failures))
            return;
        const QList<QQuickItem*> bars = shownOfType(host.root(), "ZvPagination"_L1);
        for (QQuickItem* bar : bars) {
            QVariantList sizes = bar->property("pageSizeChoices").toList();
            if (sizes.size() > 1)
                sizes.append(sizes.first());
            for (qsizetype i = 0; i < sizes.size(); ++i) {
                const int size = sizes.at(i).toInt();
                const bool back = i == sizes.size() - 1 && sizes.size() > 1;
                const QString step = u"%1 at %2 a page%3"_s.arg(path).arg(size).arg(back ? u", back from the end"_s : QString());
                const QHash<QQuickItem*, int> before = firstRowsInView(host);
                watch.setStep(step);
                QMetaObject::invokeMethod(bar, "pageSizeRequested", Q_ARG(int, size));
                // The page's next answer, then its rows.
                [[maybe_unused]] const bool loaded
                    = waitForLook([&] { return !ShellPages::loading(host.root()->findChild<QQuickItem*>(u"shellPageSlot"_s)); }, kLoadingMs);
                QString why;
                if (!watch.settle(kFrames, &why)) {
                    failures.append(step + u": "_s + why);
                    return;
                }
                for (QQuickItem* table : shownOfType(host.root(), "ZvDataTableBase"_L1)) {
                    const bool gone = before.contains(table) && table->property("rowCount").toInt() <= before.value(table);
                    if (const QString wrong = rowsShown(table, gone); !wrong.isEmpty()) {
                        failures.append(step + u": "_s + wrong);
                        return;
                    }
                }
                if (!scrollTables(host, watch, step, failures))
                    return;
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        addRunCommandData(m_backend.data());
        m_backend.data().acceptCurrentTerms();
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
    }
    void cleanupTestCase() { m_services.reset(); }

    void everyPageFollowsTheWindow_data() { parts(); }
    void everyPageFollowsTheWindow()
    {
        QFETCH(int, part);
        const QStringList failures = walk(part, &TestPageResize::resizeAcross);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    void everyTableScrollsAtEveryPageSize_data() { parts(); }
    void everyTableScrollsAtEveryPageSize()
    {
        QFETCH(int, part);
        const QStringList failures = walk(part, &TestPageResize::scrollAtEveryPageSize);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestPageResize)
#include "tst_page_resize.moc"
