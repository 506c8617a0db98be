#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "await.h"
#include "host/host_window.h"
#include "shell_pages.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/theme/zv_theme_controller.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using ShellPages::typeOf;

/** The kit's cards that show a figure: none of their texts may be cut. */
bool isFigureCard(const QString& type)
{
    static const QRegularExpression cards(
        u"^(Zv(Stat\\w*|KpiCard|CountedFigure|GradientCard|BankCard|DateRangeButton)|\\w*(Stat|Kpi|Figure)(Card|Cell|Block|Value|Tile)?|Dashboard\\w*Stat\\w*)$"_s);
    return cards.match(type).hasMatch();
}

/**
 * Whether a text is drawn cut: elided or past its line count. One line that Qt reports elided by less than a pixel (a
 * rounding of its width) still shows whole.
 */
bool isCut(QQuickItem* text)
{
    if (!text->property("truncated").toBool())
        return false;
    if (text->property("wrapMode").toInt() != 0)
        return true;
    return text->implicitWidth() > text->width() + 1;
}

bool isInteractive(QQuickItem* item)
{
    if (!item->isEnabled())
        return false;
    if (item->inherits("QQuickMouseArea"))
        return item->property("enabled").toBool();
    if (item->inherits("ZvHover"))
        return item->property("tappable").toBool();
    if (item->inherits("QQuickAbstractButton"))
        return true;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool();
    return false;
}

bool isContent(QQuickItem* item)
{
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("text").toString().trimmed().isEmpty();
    if (item->inherits("QQuickImage"))
        return !item->property("source").toUrl().isEmpty();
    return false;
}

struct Hit {
    QQuickItem* item;
    QQuickItem* owner; // the component the item is part of (a button's tap area: the button)
    QRectF box; // in the window, clipped by the item's clipping ancestors
    QString path; // the chain of named items and types that leads to it
};

/** What one look at the window found, each line already worded, by whose area it is. */
struct Findings {
    QStringList lines;
    void add(const QString& owner, const QString& what) { lines.append(u"["_s + owner + u"] "_s + what); }
};

/** The area an item belongs to, for the report: a data table's, a dashboard card's, or the page's own. */
QString areaOf(const QString& path)
{
    if (path.contains("DataTable"_L1))
        return u"table"_s;
    if (path.contains("Dashboard"_L1))
        return u"dashboard"_s;
    return u"page"_s;
}

/** The nearest enclosing instance of a QML component (the item itself excluded). */
QQuickItem* ownerOf(QQuickItem* item)
{
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (QByteArray(up->metaObject()->className()).contains("_QML"))
            return up;
    }
    return nullptr;
}

class Walker {
public:
    Walker(qreal width, Findings& findings)
        : m_width(width)
        , m_findings(findings)
    {
    }

    void walk(QQuickItem* item, QRectF clip, const QString& path, bool inFigure)
    {
        if (!item || !item->isVisible() || item->opacity() <= 0.01)
            return;
        const QString type = typeOf(item);
        // Paths start at the page (or at the shell for its own pieces).
        QString here = item->objectName() == "routerPageLoader"_L1 ? QString() : path;
        if (!item->objectName().isEmpty() || !type.startsWith("QQuick"_L1))
            here += u'/' + (item->objectName().isEmpty() ? type : type + u'#' + item->objectName());
        inFigure = inFigure || isFigureCard(type);
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF shown = box.intersected(clip);
        if (item->width() > 0 && item->height() > 0 && !shown.isEmpty()) {
            if (isContent(item) && (shown.left() < -1 || shown.right() > m_width + 1)) {
                m_findings.add(areaOf(here),
                    u"outside the window (%1 … %2 of %3): %4 \"%5\""_s.arg(qRound(shown.left()))
                        .arg(qRound(shown.right()))
                        .arg(qRound(m_width))
                        .arg(here, item->property("text").toString().left(40)));
            }
            if (inFigure && item->inherits("QQuickText") && isCut(item))
                m_findings.add(areaOf(here), u"cut in a card: %1 \"%2\""_s.arg(here, item->property("text").toString()));
            if (isInteractive(item))
                m_interactive.append({ item, ownerOf(item), shown, here });
        }
        if (item->clip())
            clip = clip.intersected(box);
        for (QQuickItem* child : item->childItems())
            walk(child, clip, here, inFigure);
    }

    /**
     * Interactive items that partly cover each other. Not clashes: one lying wholly inside another (a button on a card),
     * two parts of one component (a field's box and its editor), and what an open overlay covers (only the overlay's
     * own items are compared then).
     */
    void overlaps()
    {
        const auto inOverlay = [](const Hit& hit) { return hit.path.contains("overlayLayers"_L1); };
        const bool overlayOpen = std::any_of(m_interactive.cbegin(), m_interactive.cend(), inOverlay);
        const auto partOf = [](QQuickItem* owner, QQuickItem* item) { return owner && (owner == item || owner->isAncestorOf(item)); };
        for (qsizetype i = 0; i < m_interactive.size(); ++i) {
            for (qsizetype j = i + 1; j < m_interactive.size(); ++j) {
                const Hit& a = m_interactive.at(i);
                const Hit& b = m_interactive.at(j);
                if (overlayOpen && !(inOverlay(a) && inOverlay(b)))
                    continue;
                if (partOf(a.owner, b.item) || partOf(b.owner, a.item))
                    continue;
                const QRectF both = a.box.intersected(b.box);
                if (both.width() <= 2 || both.height() <= 2)
                    continue;
                if (a.box.adjusted(-1, -1, 1, 1).contains(b.box) || b.box.adjusted(-1, -1, 1, 1).contains(a.box))
                    continue;
                if (a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item))
                    continue;
                const QString owner = areaOf(a.path) == u"page"_s ? areaOf(b.path) : areaOf(a.path);
                m_findings.add(owner, u"overlap of %1×%2: %3 and %4"_s.arg(qRound(both.width())).arg(qRound(both.height())).arg(a.path, b.path));
            }
        }
    }

private:
    qreal m_width;
    Findings& m_findings;
    QList<Hit> m_interactive;
};

} // namespace

/**
 * Every page of the page table, signed in against the stand-in, in the shell at a phone's, a tablet's and a desktop's
 * width and in both themes: no content lies outside the window sideways, no two interactive items partly cover each
 * other, and no text of a figure card is cut. Findings are tagged with the area they belong to ([table], [dashboard],
 * [page]). With ORVANTIS_WIDTH_SHOTS set to a folder, each look is saved there as a PNG.
 */
class TestPageWidths : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;

    static void setTheme(ZvThemeController& controller, bool dark)
    {
        await(controller.setMode(dark ? ZvThemeController::Mode::dark : ZvThemeController::Mode::light));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_backend.data().acceptCurrentTerms();
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken()));
        m_services->start();
    }
    void cleanupTestCase()
    {
        setTheme(m_services->themeController(), false);
        m_services.reset();
    }

    void everyPageFitsItsWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone 390") << QSize(390, 844);
        QTest::newRow("tablet 800") << QSize(800, 1000);
        QTest::newRow("desktop 1280") << QSize(1280, 900);
    }
    void everyPageFitsItsWidth()
    {
        QFETCH(QSize, size);
        const QString shots = qEnvironmentVariable("ORVANTIS_WIDTH_SHOTS");
        if (!shots.isEmpty())
            QDir().mkpath(shots);
        // One window for the width, walked through every page in turn.
        AppRouter& router = m_services->router();
        QStringList failures;
        {
            const int width = size.width();
            QElapsedTimer clock;
            clock.start();
            HostWindow host(qmlImportDir());
            QVERIFY2(host.load(), qPrintable(host.errors().join(u'\n')));
            host.window().resize(size);
            host.showWhenDrawn();
            router.go(u"/dashboard"_s);
            QTRY_COMPARE_WITH_TIMEOUT(router.path(), u"/dashboard"_s, 10000);
            qint64 settling = 0;
            qint64 looking = 0;
            for (const QString& path : ShellPages::paths()) {
                // What a page left open (a modal it opened by itself) goes with it.
                for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
                    request->dismiss();
                if (!QTest::qWaitFor([] { return ZvOverlays::instance()->openCount() == 0; }, 2000))
                    failures.append(path + u": the overlays of the page before did not close"_s);
                QElapsedTimer step;
                step.start();
                router.go(path);
                QCOMPARE(router.path(), path);
                ShellPages::skipWait(host.root());
                if (!ShellPages::settle(host.root())) {
                    failures.append(path + u": the page did not come in at "_s + QString::number(width));
                    continue;
                }
                const qint64 settled = step.restart();
                settling += settled;
                for (const bool dark : { false, true }) {
                    setTheme(m_services->themeController(), dark);
                    // A drawn frame: the page laid out as it is shown in this theme.
                    const QImage image = host.window().grabWindow();
                    if (!shots.isEmpty()) {
                        QString name = path.mid(1);
                        name.replace(u'/', u'_');
                        image.save(u"%1/%2-%3-%4.png"_s.arg(shots, name.isEmpty() ? u"root"_s : name, QString::number(width), dark ? u"dark"_s : u"light"_s));
                    }
                    Findings findings;
                    Walker walker(width, findings);
                    walker.walk(host.window().contentItem(), QRectF(-1e6, -1e6, 2e6, 2e6), QString(), false);
                    walker.overlaps();
                    findings.lines.removeDuplicates();
                    for (const QString& line : std::as_const(findings.lines))
                        failures.append(u"%1 at %2 %3: %4"_s.arg(path, QString::number(width), dark ? u"dark"_s : u"light"_s, line));
                }
                setTheme(m_services->themeController(), false);
                looking += step.elapsed();
            }
            qInfo("%d: %lld ms (settling %lld, looking %lld)", width, clock.elapsed(), settling, looking);
        }
        failures.removeDuplicates();
        // Every finding on its own line (a failure message is cut short), then the count by area.
        QHash<QString, int> byArea;
        const QString reportPath = QDir(shots.isEmpty() ? QDir::tempPath() : shots).filePath(u"page-widths-%1.txt"_s.arg(size.width()));
        QFile report(reportPath);
        if (report.open(QIODevice::WriteOnly | QIODevice::Truncate))
            report.write(failures.join(u'\n').toUtf8() + '\n');
        for (qsizetype i = 0; i < failures.size(); ++i) {
            const QString& line = failures.at(i);
            if (i < 200)
                qInfo().noquote() << line;
            static const QRegularExpression area(u": \\[(\\w+)\\] "_s);
            const auto match = area.match(line);
            byArea[match.hasMatch() ? match.captured(1) : u"page"_s] += 1;
        }
        QStringList counts;
        for (auto it = byArea.cbegin(); it != byArea.cend(); ++it)
            counts.append(u"%1 %2"_s.arg(it.value()).arg(it.key()));
        counts.sort();
        // Any finding fails, whatever its area: the counts say where to look, the report lists them all.
        const QString summary = u"findings: "_s + counts.join(u", "_s) + u"; all of them in "_s + reportPath;
        QVERIFY2(failures.isEmpty(), qPrintable(summary));
    }
};

ORVANTIS_TEST_MAIN(TestPageWidths)
#include "tst_page_widths.moc"
