#include "app/app_services.h"
#include "app/router/app_router.h"
#include "app/router/app_routes.h"
#include "await.h"
#include "host/host_window.h"
#include "shell_pages.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/data_table/zv_column.h"
#include "ui/components/data_table/zv_data_table_base.h"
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

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using ShellPages::typeOf;

/** The minimum width a page asks of each of its tables, by the table's name ("" for any other). */
using Least = QHash<QString, int>;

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

/** The shown data tables below an item. */
QList<ZvDataTableBase*> shownTables(QQuickItem* root)
{
    QList<ZvDataTableBase*> found;
    QList<QQuickItem*> queue { root };
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0.01)
            continue;
        if (auto* table = qobject_cast<ZvDataTableBase*>(item))
            found.append(table);
        queue.append(item->childItems());
    }
    return found;
}

/** The visible part of an item in the window: its box clipped by every clipping item above it and by the window. */
QRectF visiblePart(QQuickItem* item)
{
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            shown = shown.intersected(up->mapRectToScene(QRectF(0, 0, up->width(), up->height())));
    }
    if (QQuickWindow* window = item->window())
        shown = shown.intersected(QRectF(0, 0, window->width(), window->height()));
    return shown;
}

/** The controls a row offers (buttons, tap areas) below an item, shown. */
void collectControls(QQuickItem* item, QList<QQuickItem*>& found)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    if (item->width() > 0 && item->height() > 0 && isInteractive(item) && !item->inherits("ZvTableRow"))
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collectControls(child, found);
}

/**
 * What is wrong with one table in the room it is given: a column left out, a minimum width below the one its page
 * asks (`least`), content narrower than that minimum, a table narrower than its minimum that does not scroll under a
 * bar whose thumb shows at rest, or a table that fits (does not scroll) yet is drawn cut: its own box by the card or
 * page around it, or one of its rows' controls by the table.
 */
QStringList tableFaults(ZvDataTableBase* table, qreal least)
{
    QStringList faults;
    const QString name = table->objectName().isEmpty() ? ShellPages::typeOf(table) : table->objectName();
    const QList<QObject*> shown = table->shownColumns();
    for (const ZvColumn* column : table->columnList()) {
        if (!shown.contains(const_cast<ZvColumn*>(column)))
            faults.append(u"%1: column \"%2\" left out"_s.arg(name, column->label()));
    }
    if (table->minWidth() + 0.5 < least)
        faults.append(u"%1: minimum width %2, not at least %3"_s.arg(name).arg(table->minWidth()).arg(least));
    const qreal room = table->width();
    const bool narrower = table->minWidth() > room + 0.5;
    if (table->contentWidth() + 0.5 < table->minWidth())
        faults.append(u"%1: content %2 px, narrower than its minimum %3"_s.arg(name).arg(table->contentWidth()).arg(table->minWidth()));
    if (table->scrolls() != narrower)
        faults.append(u"%1: scrolls %2 with %3 px of room for a minimum of %4"_s.arg(name).arg(table->scrolls()).arg(room).arg(table->minWidth()));
    auto* bar = table->findChild<QQuickItem*>(u"horizontalScrollBar"_s);
    auto* thumb = bar ? bar->findChild<QQuickItem*>(u"zvScrollBarThumb"_s) : nullptr;
    const bool thumbShown = bar && bar->isVisible() && bar->height() > 0 && thumb && thumb->opacity() > 0.99;
    if (narrower && !thumbShown)
        faults.append(u"%1: scrolls sideways without a visible thumb"_s.arg(name));
    // In view with the table's rows (a row or more shown), not under the page's fold with the bottom of a long table.
    const bool rowsInView = visiblePart(table).height() > table->headerHeight() + table->uniformRowHeight();
    if (narrower && thumbShown && rowsInView && visiblePart(thumb).height() + 0.5 < thumb->height())
        faults.append(u"%1: the scroll bar's thumb lies out of view"_s.arg(name));
    // The table's own box, whether it scrolls or not: what lies past the page's edge has no bar to bring it in.
    const QRectF box = table->mapRectToScene(QRectF(0, 0, table->width(), table->height()));
    const QRectF seen = visiblePart(table);
    if (seen.width() > 0 && seen.right() + 0.5 < box.right())
        faults.append(u"%1: %2 px of its %3 cut at the right"_s.arg(name).arg(box.right() - seen.right()).arg(box.width()));
    if (!table->scrolls()) {
        QList<QQuickItem*> controls;
        if (auto* rows = table->findChild<QQuickItem*>(u"rows"_s))
            collectControls(rows, controls);
        for (QQuickItem* control : std::as_const(controls)) {
            const QRectF whole = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
            const QRectF part = visiblePart(control);
            // Rows below the fold are cut by the page, not across: only sideways cuts count.
            if (part.height() > 0 && part.width() + 1 < whole.width())
                faults.append(u"%1: a row's %2 drawn in part (%3 of %4 px), with no scroll bar"_s.arg(name, ShellPages::typeOf(control))
                                  .arg(qRound(part.width()))
                                  .arg(qRound(whole.width())));
        }
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

/**
 * Every page of the page table, signed in against the stand-in, in the shell at a phone's, a tablet's and a desktop's
 * width and in both themes: no content lies outside the window sideways, no two interactive items partly cover each
 * other, and no text of a figure card is cut. Findings are tagged with the area they belong to ([table], [dashboard],
 * [page]), and all of them are written to page-widths-<width>.txt beside the test's executable. With ORVANTIS_WIDTH_SHOTS
 * set to a folder, each look is saved there as a PNG, and the findings with them.
 */
class TestPageWidths : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<HostWindow> m_tableHost; // one window for the tables' rows, made by the first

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
        m_tableHost.reset();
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
        // Beside the test's executable (or among the pictures): the system's temporary folder is shared by every checkout
        // whose tests run at the same time.
        const QString reportPath = QDir(shots.isEmpty() ? QCoreApplication::applicationDirPath() : shots).filePath(u"page-widths-%1.txt"_s.arg(size.width()));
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

    void tablesKeepTheirColumnsAndScroll_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        // The minimum width the page asks of its table (0: what its columns need).
        // The minimum width each page asks of its tables, by their name ("" for any other; none: what the columns need).
        QTest::addColumn<Least>("least");
        const QList<std::tuple<const char*, QString, Least>> tables {
            { "bank lines", u"/integrations/bank-sync"_s, { { u""_s, 1080 } } },
            { "treasury moves", u"/integrations/bank-sync/treasury"_s, {} },
            { "API keys", u"/api-keys"_s, { { u""_s, 960 } } },
            { "vehicles", u"/vehicles"_s, { { u""_s, 960 } } },
            { "route sheets", u"/route-sheets"_s, { { u"routeSheetsTripsTable"_s, 920 }, { u"routeSheetsDocumentsTable"_s, 820 } } },
            { "cash receipts", u"/cash-receipts"_s, { { u""_s, 1040 } } },
            { "invoices", u"/documents/invoices"_s, {} },
            { "purchases", u"/documents/purchases"_s, {} },
            { "Peppol box", u"/peppol/inbox"_s, { { u""_s, 1080 } } },
            { "transactions", u"/transactions/listing"_s, { { u""_s, 1100 } } },
            { "supporting documents", u"/supporting-documents"_s, { { u""_s, 980 } } },
            { "VAT period documents", u"/vat-declarations/2026-t3"_s, { { u""_s, 760 } } },
            { "customers", u"/customers"_s, {} },
            { "suppliers", u"/suppliers"_s, {} },
            { "customer groups", u"/customer-groups"_s, {} },
            { "products", u"/products"_s, {} },
            { "inventory", u"/inventory"_s, { { u""_s, 1280 } } },
            { "tags", u"/tags"_s, { { u""_s, 1040 } } },
            { "credits", u"/credits"_s, { { u""_s, 1080 } } },
            { "payment plans", u"/payment-plans"_s, { { u""_s, 1080 } } },
            { "fixed charges", u"/fixed-charges"_s, { { u""_s, 1040 } } },
            { "depreciations", u"/depreciations"_s, { { u""_s, 1020 } } },
            { "social contributions", u"/social-contributions"_s, {} },
            { "tax estimations", u"/tax-estimation"_s, { { u""_s, 1080 } } },
            { "dashboard's unpaid invoices", u"/dashboard"_s, {} },
        };
        for (const auto& [name, path, least] : tables) {
            for (const int width : { 1280, 1000, 800 })
                QTest::addRow("%s %d", name, width) << path << width << least;
        }
    }
    /**
     * Each table of the shell's pages at a desktop's 1280 px (beside the sidebar), 1000 px and a tablet's 800 px: every
     * column shows, the table keeps the minimum width its page asks, and in less room it scrolls sideways under a bar
     * whose thumb shows at rest; a table that fits is drawn whole, its rows' controls included.
     */
    void tablesKeepTheirColumnsAndScroll()
    {
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(Least, least);
        if (!m_tableHost) {
            m_tableHost = std::make_unique<HostWindow>(qmlImportDir());
            QVERIFY2(m_tableHost->load(), qPrintable(m_tableHost->errors().join(u'\n')));
            m_tableHost->window().resize(1280, 900);
            m_tableHost->showWhenDrawn();
        }
        HostWindow& host = *m_tableHost;
        AppRouter& router = m_services->router();
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        host.window().resize(width, 900);
        router.go(u"/dashboard"_s);
        QTRY_COMPARE_WITH_TIMEOUT(router.path(), u"/dashboard"_s, 10000);
        router.go(path);
        QCOMPARE(router.path(), path);
        ShellPages::skipWait(host.root());
        QVERIFY2(ShellPages::settle(host.root(), 10000), qPrintable(path + u" did not come in"_s));
        QTRY_COMPARE(host.window().contentItem()->width(), qreal(width));
        const QList<ZvDataTableBase*> tables = shownTables(host.root());
        QVERIFY2(!tables.isEmpty(), qPrintable(path + u" shows no table"_s));
        // Each table as laid out for the page's last rows and columns (a column that comes with the rows' tags is laid
        // out at the next frame).
        const auto faultsNow = [&] {
            QStringList faults;
            for (ZvDataTableBase* table : tables)
                faults.append(tableFaults(table, least.value(table->objectName(), least.value(QString()))));
            return faults;
        };
        for (ZvDataTableBase* table : tables) {
            // The scroll bar's thumb shows once the bar is laid out for the table's width.
            static_cast<void>(QTest::qWaitFor([table] {
                auto* bar = table->findChild<QQuickItem*>(u"horizontalScrollBar"_s);
                auto* thumb = bar ? bar->findChild<QQuickItem*>(u"zvScrollBarThumb"_s) : nullptr;
                return !table->scrolls() || (thumb && thumb->opacity() > 0.99);
            }));
        }
        static_cast<void>(QTest::qWaitFor([&] { return faultsNow().isEmpty(); }));
        const QStringList faults = faultsNow();
        const QString shots = qEnvironmentVariable("ORVANTIS_TABLE_SHOTS");
        if (!shots.isEmpty()) {
            // For the pictures only: taken once the rows' entrance has ended, when two frames in a row draw the same.
            QImage last;
            static_cast<void>(QTest::qWaitFor([&] {
                const QImage now = host.window().grabWindow();
                const bool still = !last.isNull() && now == last;
                last = now;
                return still;
            }));
            QDir().mkpath(shots);
            QString name = path.mid(1);
            name.replace(u'/', u'_');
            for (const bool dark : { false, true }) {
                setTheme(m_services->themeController(), dark);
                host.window().grabWindow().save(u"%1/%2-%3-%4.png"_s.arg(shots, name).arg(width).arg(dark ? u"dark"_s : u"light"_s));
            }
            setTheme(m_services->themeController(), false);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

ORVANTIS_TEST_MAIN(TestPageWidths)
#include "tst_page_widths.moc"
